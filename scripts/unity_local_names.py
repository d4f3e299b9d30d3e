#!/usr/bin/env python3
"""Finds file-local functions of one name defined by two sources of one batch.

A batched (unity) build compiles several sources as one translation unit, so a
file-local helper of one source can quietly become an overload of another
source's helper with the same name, and a call may then reach the wrong one.
Same-named helpers with the same signature, or same-named classes and
constants, fail to compile; different signatures do not. This reads every
batch object's local function symbols with their source lines (the line
tables) and fails when one name is defined in more than one source file.
The batches are made to keep such sources apart (scripts/unity_groups.py):
a name found here was missed there; give the helper its own name, or list
the source in cmake/UnityApart.txt.

Usage: unity_local_names.py <build dir>
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

# Symbols the compiler makes for every translation unit.
SKIP = re.compile(r"^(_|\.|__static_initialization|asan\.|ubsan|GCC_except_table)")


def base_name(demangled):
    """The name up to its parameter list, templates and scopes kept."""
    depth = 0
    for i, ch in enumerate(demangled):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "(" and depth == 0 and not demangled.startswith("(anonymous namespace)", i):
            return demangled[:i]
    return demangled


def plain_name(name):
    """The base name without template arguments: one name for every instance."""
    base, depth, out = base_name(name), 0, []
    for ch in base:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def helper_name(line):
    """The demangled name of a file-local function symbol; None for others."""
    parts = line.split(" ", 2)
    if len(parts) < 3 or parts[1] != "t":
        return None
    name = parts[2].partition("\t")[0]
    if SKIP.match(name) or "{lambda" in name or "{unnamed" in name or "::operator" in name:
        return None
    # Free functions only: a global static one, or one in an unnamed
    # namespace. Members of file-local classes need no look: two sources'
    # classes of one name already fail to compile.
    scopes = split_scopes(base_name(name))
    if len(scopes) == 1 or scopes[-2] == "(anonymous namespace)":
        return name
    return None


def split_scopes(name):
    """The name's scopes, split at the "::" outside template arguments."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(name):
        ch = name[i]
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif depth == 0 and name.startswith("::", i):
            parts.append(name[start:i])
            start = i + 2
            i += 1
        i += 1
    parts.append(name[start:])
    return parts


def local_functions(obj, lines):
    """The object's local function symbols as nm lists them ("addr t name"),
    demangled; with lines, each followed by its source line."""
    if lines:
        args = ["nm", "-C", "--defined-only", "-l", obj]
        return subprocess.run(args, capture_output=True, text=True, check=True).stdout
    # readelf reads the symbol table alone, and only the local functions are
    # demangled: several times faster than nm -C on sanitizer objects.
    table = subprocess.run(["readelf", "-sW", obj], capture_output=True, text=True, check=True).stdout
    symbols = []
    for row in table.splitlines():
        cols = row.split()
        if len(cols) == 8 and cols[3] == "FUNC" and cols[4] == "LOCAL" and cols[6] != "UND":
            symbols.append((cols[1], cols[7]))
    if not symbols:
        return ""
    names = subprocess.run(["c++filt"], input="\n".join(s for _, s in symbols) + "\n",
                           capture_output=True, text=True, check=True).stdout.splitlines()
    return "".join("%s t %s\n" % (addr, name) for (addr, _), name in zip(symbols, names))


def clashes(obj):
    # Source lines are slow to read: only a batch where one name has more than
    # one definition needs them.
    seen = defaultdict(int)
    for line in local_functions(obj, False).splitlines():
        name = helper_name(line)
        if name:
            seen[plain_name(name)] += 1
    if all(n < 2 for n in seen.values()):
        return {}
    files = defaultdict(set)
    for line in local_functions(obj, True).splitlines():
        name = helper_name(line)
        where = line.partition("\t")[2]
        if not name or not where:
            continue
        source = where.rsplit(":", 1)[0]
        # Helpers from a header are one definition, whichever source included it.
        if not source.endswith((".cpp", ".c", ".cxx")):
            continue
        files[plain_name(name)].add(source)
    return {name: sorted(srcs) for name, srcs in files.items() if len(srcs) > 1}


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    batches = []
    for root, _, names in os.walk(sys.argv[1]):
        if os.path.basename(root) == "Unity":
            batches += [os.path.join(root, n) for n in names if n.startswith("unity_") and n.endswith(".o")]
    if not batches:
        print("no batch objects under " + sys.argv[1] + " (not a batched build?)")
        return 0
    bad = 0
    for obj in sorted(batches):
        for name, sources in sorted(clashes(obj).items()):
            bad += 1
            print("%s: %s is defined in %s" % (obj, name, ", ".join(sources)))
    print("%d batch objects read, %d shared file-local names" % (len(batches), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
