#!/usr/bin/env python3
"""Puts each target's sources into batches whose sources share no file-local name.

A batched (unity) build compiles several sources as one translation unit. Two
sources of one batch that each define a file-local helper, constant, type or
macro of one name then clash, or, for functions of different signatures,
quietly overload each other. This reads the names every source defines at
file scope (its unnamed namespaces, static functions, variables, types,
enumerators, macros, the names it takes in with using, the names of the
project's namespaces it opens with "using namespace", and the global names of
the project headers it includes) with universal-ctags, and fills the batches of each target, a source going into the first batch
that has room and holds none of its names. Names that stand for one entity
do not clash: one entity taken in by two sources ("using a::X;"), one alias
of one type or namespace declared alike by two sources, one function
declared alike in two headers, and the overloads that each belong to a class
their own header declares (see header_origins).

Usage: unity_groups.py <batch size> <sources file> <groups file> <source top>
The sources file holds lines "target<TAB>absolute path"; the groups file gets
lines "target<TAB>batch<TAB>absolute path" for every source that joins a
batch (a source that would sit alone in its batch is left out and compiles on
its own).
"""
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

# Kinds whose name a batch shares between its sources.
TYPE_KINDS = {"class", "struct", "union", "enum", "typedef", "variable", "name", "alias"}
MACRO_LIKE = re.compile(r"^[A-Z][A-Z0-9_]*$")
# "template class X<A, B>;": ctags reads an explicit instantiation of a
# header's template as a variable named X, but it names no new entity, and
# each source instantiates its own arguments.
INSTANTIATION = re.compile(r"^/\^\s*(extern\s+)?template\s+(class|struct)\s")


def top_scope(tag):
    """'' at file scope, 'anon' directly in an unnamed namespace, else None."""
    scope = tag.get("scope")
    if not scope:
        return ""
    if tag.get("scopeKind") == "namespace" and "::" not in scope and scope.startswith("__anon"):
        return "anon"
    return None


def enum_at_file_scope(tag, scoped):
    """An enumerator of an unscoped enumeration declared at file scope or in
    an unnamed namespace: it puts its names beside the file's own (those of
    an "enum class", the scoped ones, stay inside it)."""
    scope = tag.get("scope", "")
    if (tag["path"], scope) in scoped:
        return False
    parts = scope.split("::")
    if len(parts) == 1:
        return True
    return len(parts) == 2 and parts[0].startswith("__anon")


def file_local_names(tag, scoped):
    kind = tag.get("kind")
    if kind == "macro":
        return True
    if INSTANTIATION.match(tag.get("pattern", "")):
        return False
    # ctags takes a macro used at file scope (TEST_F(...)) for a function.
    if kind == "function" and MACRO_LIKE.match(tag["name"]):
        return False
    if kind == "enumerator":
        return enum_at_file_scope(tag, scoped)
    where = top_scope(tag)
    if where is None:
        return False
    if where == "anon":
        return kind in TYPE_KINDS or kind == "function"
    # At file scope a function is file-local only when static; another
    # source's function of that name is an overload declared in a header.
    if kind == "function":
        return bool(tag.get("file"))
    return kind in TYPE_KINDS


def ctags(paths, kinds, fields=""):
    out = subprocess.run(
        ["ctags", "--output-format=json", "--fields=+KsZf" + fields, "--fields-C++=+{properties}", "--extras=+F",
         "--kinds-C++=" + kinds, "--language-force=C++", "-f", "-", "-L", "-"],
        input="\n".join(paths), capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        try:
            tag = json.loads(line)
        except ValueError:
            continue
        if tag.get("_type") == "tag" and not tag["name"].startswith("__anon"):
            yield tag


def header_names(top):
    """The names each namespace of the project's headers declares directly,
    and the names each header declares at global scope, by file name."""
    headers = []
    for root, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        headers += [os.path.join(root, f) for f in files if f.endswith((".h", ".hpp"))]
    spaces = defaultdict(set)
    globals_ = defaultdict(set)
    tags = list(ctags(sorted(headers), "+NAp", "S"))
    classes = defaultdict(set)
    for tag in tags:
        if not tag.get("scope") and tag.get("kind") in ("class", "struct", "union", "enum"):
            classes[tag["path"]].add(tag["name"])
    found = []
    for tag in tags:
        if tag.get("scopeKind") == "namespace" and tag.get("scope"):
            spaces[tag["scope"]].add(tag["name"])
        elif not tag.get("scope") and tag.get("kind") in TYPE_KINDS | {"function", "prototype"}:
            # A macro used at file scope (QD_SB_TEMPLATES(extern, ...);)
            # reads as a prototype; it declares no name of its own.
            if tag.get("kind") in ("function", "prototype") and MACRO_LIKE.match(tag["name"]):
                continue
            found.append(tag)
    origin = header_origins(found, classes)
    for tag in found:
        globals_[os.path.basename(tag["path"])].add((tag["name"], origin[tag["name"], tag["path"]]))
    return spaces, globals_


PARAM_NAME = re.compile(r"(?<=[\w&*>\s])\s*\b([A-Za-z_]\w*)\s*(\[[^\]]*\])?$")
BUILTIN = {"int", "char", "short", "long", "double", "float", "bool", "unsigned",
           "signed", "const", "volatile", "void", "wchar_t", "size_t"}
QUALIFIERS = {"const", "volatile", "struct", "class", "enum", "typename"}


def parameter_types(signature):
    """A signature's parameter types, without the parameters' names and
    default values: one function declared in two headers reads the same."""
    params, depth, cur = [], 0, ""
    for ch in signature.strip()[1:-1]:
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        if ch == "," and depth == 0:
            params.append(cur)
            cur = ""
        else:
            cur += ch
    params.append(cur)
    out = []
    for param in params:
        param = re.sub(r"\s*([&*])\s*", r"\1 ", " ".join(param.partition("=")[0].split())).strip()
        m = PARAM_NAME.search(param)
        # Strip a trailing name, but not the type of an unnamed parameter.
        if m and m.group(1) not in BUILTIN and set(param[:m.start()].split()) - QUALIFIERS:
            param = param[:m.start()].strip()
        out.append(param)
    return ",".join(out)


def header_origins(tags, classes):
    """Where each header's global name comes from, by (name, header). A name
    comes from its header, but one function declared alike in two headers is
    one declaration, and functions that each take a class their own header
    declares (CStream& operator<<(CStream&, const CPt2D&)) are one family:
    an argument of such a class is complete only where its header is
    included, and there it finds its own overload exactly, which no overload
    of another class can outdo."""
    parent = {}

    def root(node):
        while parent.setdefault(node, node) != node:
            node = parent[node]
        return node

    def join(a, b):
        parent[root(a)] = root(b)

    by_types = {}
    owned = defaultdict(lambda: True)
    for tag in tags:
        node = (tag["name"], tag["path"])
        root(node)
        if aliased(tag):
            # One alias of one type declared alike in two headers.
            join(node, by_types.setdefault((tag["name"], "alias " + aliased(tag)), node))
        if tag.get("kind") not in ("function", "prototype") or not tag.get("signature"):
            owned[node] = False
            continue
        types = parameter_types(tag["signature"])
        join(node, by_types.setdefault((tag["name"], types), node))
        words = set(re.findall(r"[A-Za-z_]\w*", types))
        owned[node] = owned[node] and bool(words & classes[tag["path"]])
    family = {}
    for node in list(parent):
        if owned[node]:
            join(node, family.setdefault(node[0], node))
    return {node: "%s@%s" % root(node) for node in parent}


USING = re.compile(r"^/\^\s*using\s+(?:typename\s+)?(?:::)?([\w:]+::\w+)\s*;")


ALIAS = re.compile(r"^/\^\s*(?:using\s+\w+\s*=\s*(?:::)?([\w:<>,\s]+?)|typedef\s+(?:::)?([\w:<>,\s]+?)\s+\w+)\s*;")
NAMESPACE_ALIAS = re.compile(r"^/\^\s*namespace\s+(\w+)\s*=\s*(?:::)?([\w:]+)\s*;")


def aliased(tag):
    """The type a plain alias ("using D = X;", "typedef unsigned int U;")
    names, else None."""
    if tag.get("kind") != "typedef":
        return None
    m = ALIAS.match(tag.get("pattern", ""))
    if not m:
        return None
    return "".join((m.group(1) or m.group(2)).split())


def taken_from(tag):
    """A name's origin: the entity "using a::X;" names, so that two sources
    taking in one entity do not clash; the type of an alias ("using D = X;",
    "typedef std::vector<uint8_t> Bytes;") at its scope and the namespace of
    a namespace alias, which C++ lets two sources declare alike (should the
    one spelling name two types, the batch fails to compile: it never
    changes a meaning); else the source that defines it."""
    if tag.get("kind") == "name":
        m = USING.match(tag.get("pattern", ""))
        if m:
            return m.group(1)
    if aliased(tag):
        return "alias %s at %s" % (aliased(tag), top_scope(tag))
    if tag.get("kind") == "alias" and NAMESPACE_ALIAS.match(tag.get("pattern", "")):
        return "namespace " + NAMESPACE_ALIAS.match(tag["pattern"]).group(2)
    return tag["path"]


def local_name(tag):
    """The name a source defines: ctags gives a namespace alias
    ("namespace fs = std::filesystem;") the name of its namespace."""
    m = NAMESPACE_ALIAS.match(tag.get("pattern", "")) if tag.get("kind") == "alias" else None
    return m.group(1) if m else tag["name"]


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_names(paths, top):
    """Each source's names, each with where it comes from: the source itself,
    the namespace it opens or the header it includes. One namespace's or one
    header's names brought in by two sources are one declaration and do not
    clash."""
    names = defaultdict(set)
    if not paths:
        return names
    used = defaultdict(set)
    tags = list(ctags(paths, "+eNAU"))
    # The scoped enumerations, by source and the scope their enumerators name.
    scoped = {(t["path"], t["scope"] + "::" + t["name"] if t.get("scope") else t["name"])
              for t in tags if t.get("kind") == "enum" and "scopedenum" in t.get("properties", "")}
    for tag in tags:
        if tag.get("kind") == "using":
            # "using namespace X" at file scope puts X's names beside the
            # file's own in every later source of the batch.
            if top_scope(tag) is not None:
                used[tag["path"]].add(tag["name"])
        elif file_local_names(tag, scoped):
            names[tag["path"]].add((local_name(tag), taken_from(tag)))
    declared, globals_ = header_names(top)
    for path, spaces in used.items():
        for space in spaces:
            names[path] |= {(n, space + "::" + n) for n in declared.get(space, ())}
    # A header's global names meet the next sources of the batch too.
    for path in paths:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                included = INCLUDE.findall(f.read())
        except OSError:
            continue
        for header in included:
            names[path] |= globals_.get(os.path.basename(header), set())
    return names


def batches_of(paths, names, size):
    # A name many sources define needs as many batches: those sources go
    # first, one to a batch, and the rest fill the batches in source order.
    origins = defaultdict(set)
    for path in paths:
        for name, origin in names.get(path, ()):
            origins[name].add(origin)
    count = {name: len(o) for name, o in origins.items()}

    def spread(path):
        return max((count[n] for n, _ in names.get(path, ())), default=1)

    def clashes(batch, mine):
        return any(batch.get(n, {o}) != {o} for n, o in mine)

    order = sorted(paths, key=lambda p: -spread(p) if spread(p) > 2 else 0)

    def fill(room):
        batches = []  # [name -> origins, [paths]]
        for path in order:
            mine = names.get(path, set())
            for batch in batches:
                if len(batch[1]) < room and not clashes(batch[0], mine):
                    break
            else:
                batch = [defaultdict(set), []]
                batches.append(batch)
            for n, o in mine:
                batch[0][n].add(o)
            batch[1].append(path)
        return [b[1] for b in batches]

    # As many batches as the size or the most widely defined name asks,
    # filled evenly, so that none is left with a single source; when the
    # clashes leave more batches than that, fuller ones may need fewer, and
    # every batch costs one more pass over the headers.
    wanted = max(-(-len(paths) // size), max(count.values(), default=1))
    even = min(size, -(-len(paths) // wanted))
    first = min((fill(room) for room in range(even, max(even, size) + 1)), key=len)
    if len(first) <= wanted:
        return first
    # Taking the sources in order can leave a batch or two of a few sources
    # where fewer batches would hold them all, each costing another pass
    # over the headers and their inline code (the joint design tests' batch
    # of two and their source left alone took 18 CPU s under the sanitizers;
    # in the larger batches they add 12). Placing first the source with the
    # fewest batches left open to it finds them; the batches found in order
    # stay wherever this finds no fewer.
    for k in range(wanted, len(first)):
        spread_out = fewest_first(paths, names, size, k, clashes)
        if spread_out:
            return spread_out
    return first


def fewest_first(paths, names, size, k, clashes):
    """k batches of at most size sources, none holding two origins of one
    name, filled by placing next the source that fits the fewest batches
    (into the emptiest of them), or None when a source fits none."""
    # Of sources that fit equally few batches, the one that clashes with the
    # most others goes first.
    own = {p: {n: {o} for n, o in names.get(p, ())} for p in paths}
    degree = {p: sum(1 for q in paths if q != p and clashes(own[q], names.get(p, ()))) for p in paths}
    batches = [[defaultdict(set), []] for _ in range(k)]
    left = list(paths)
    while left:
        best = None
        for path in left:
            mine = names.get(path, set())
            fits = [b for b in batches if len(b[1]) < size and not clashes(b[0], mine)]
            if not fits:
                return None
            if best is None or (len(fits), -degree[path]) < (len(best[1]), -degree[best[0]]):
                best = (path, fits)
        path, fits = best
        batch = min(fits, key=lambda b: len(b[1]))
        for n, o in names.get(path, set()):
            batch[0][n].add(o)
        batch[1].append(path)
        left.remove(path)
    # The sources keep their order within a batch.
    rank = {p: i for i, p in enumerate(paths)}
    return [sorted(b[1], key=rank.get) for b in batches if b[1]]


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    size = max(1, int(sys.argv[1]))
    targets = defaultdict(list)
    with open(sys.argv[2], encoding="utf-8") as f:
        for line in f:
            target, _, path = line.rstrip("\n").partition("\t")
            if path:
                targets[target].append(path)
    # A source that two targets compile takes one batch property for both:
    # it compiles on its own.
    uses = defaultdict(int)
    for paths in targets.values():
        for path in set(paths):
            uses[path] += 1
    for target in targets:
        targets[target] = [p for p in targets[target] if uses[p] == 1]
    names = read_names(sorted({p for ps in targets.values() for p in ps}), sys.argv[4])
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        for target, paths in targets.items():
            for i, batch in enumerate(batches_of(paths, names, size)):
                if len(batch) < 2:
                    continue
                for path in batch:
                    out.write("%s\t%d\t%s\n" % (target, i, path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
