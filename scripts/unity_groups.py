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
that has room and holds none of its names.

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


def top_scope(tag):
    """'' at file scope, 'anon' directly in an unnamed namespace, else None."""
    scope = tag.get("scope")
    if not scope:
        return ""
    if tag.get("scopeKind") == "namespace" and "::" not in scope and scope.startswith("__anon"):
        return "anon"
    return None


def enum_at_file_scope(tag):
    """An enumerator of an enumeration declared at file scope or in an unnamed
    namespace: an unscoped one puts its names beside the file's own."""
    scope = tag.get("scope", "")
    parts = scope.split("::")
    if len(parts) == 1:
        return True
    return len(parts) == 2 and parts[0].startswith("__anon")


def file_local_names(tag):
    kind = tag.get("kind")
    if kind == "macro":
        return True
    # ctags takes a macro used at file scope (TEST_F(...)) for a function.
    if kind == "function" and MACRO_LIKE.match(tag["name"]):
        return False
    if kind == "enumerator":
        return enum_at_file_scope(tag)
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


def ctags(paths, kinds):
    out = subprocess.run(
        ["ctags", "--output-format=json", "--fields=+KsZf", "--extras=+F",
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
    for tag in ctags(sorted(headers), "+NAp"):
        if tag.get("scopeKind") == "namespace" and tag.get("scope"):
            spaces[tag["scope"]].add(tag["name"])
        elif not tag.get("scope") and tag.get("kind") in TYPE_KINDS | {"function", "prototype"}:
            globals_[os.path.basename(tag["path"])].add((tag["name"], tag["path"]))
    return spaces, globals_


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
    for tag in ctags(paths, "+eNAU"):
        if tag.get("kind") == "using":
            # "using namespace X" at file scope puts X's names beside the
            # file's own in every later source of the batch.
            if top_scope(tag) is not None:
                used[tag["path"]].add(tag["name"])
        elif file_local_names(tag):
            names[tag["path"]].add((tag["name"], tag["path"]))
    declared, globals_ = header_names(top)
    for path, spaces in used.items():
        for space in spaces:
            names[path] |= {(n, space) for n in declared.get(space, ())}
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
    # As many batches as the size or the most widely defined name asks,
    # filled evenly, so that none is left with a single source.
    wanted = max(-(-len(paths) // size), max(count.values(), default=1))
    room = min(size, -(-len(paths) // wanted))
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
