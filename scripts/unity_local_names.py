#!/usr/bin/env python3
"""Finds file-local functions of one name defined by two sources of one batch.

A batched (unity) build compiles several sources as one translation unit, so a
file-local helper of one source can quietly become an overload of another
source's helper with the same name, and a call may then reach the wrong one.
Same-named helpers with the same signature, or same-named classes and
constants, fail to compile; different signatures do not. This reads every
batch object's local function symbols and, for a name defined more than once,
the source file of each definition (the line tables), and fails when one name
is defined in more than one source file.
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


def nm_lines(obj):
    """The object's local function symbols as nm lists them ("addr t name"),
    demangled, each followed by its source line."""
    args = ["nm", "-C", "--defined-only", "-l", obj]
    return subprocess.run(args, capture_output=True, text=True, check=True).stdout


def local_functions(obj):
    """The object's local function symbols, demangled, as (line, section
    index, address), the line as nm lists it ("addr t name")."""
    # readelf reads the symbol table alone, and only the local functions are
    # demangled: several times faster than nm -C on sanitizer objects.
    table = subprocess.run(["readelf", "-sW", obj], capture_output=True, text=True, check=True).stdout
    symbols = []
    for row in table.splitlines():
        if " FUNC " not in row or " LOCAL " not in row:
            continue
        cols = row.split()
        if len(cols) == 8 and cols[3] == "FUNC" and cols[4] == "LOCAL" and cols[6] != "UND":
            symbols.append((cols[1], cols[6], cols[7]))
    if not symbols:
        return []
    names = subprocess.run(["c++filt"], input="\n".join(s for _, _, s in symbols) + "\n",
                           capture_output=True, text=True, check=True).stdout.splitlines()
    return [("%s t %s" % (addr, name), ndx, addr) for (addr, ndx, _), name in zip(symbols, names)]


def section_names(obj):
    """The name of each section by its index; None for a name that another
    section has too (it cannot be asked for by name)."""
    table = subprocess.run(["readelf", "-SW", obj], capture_output=True, text=True, check=True).stdout
    names = dict(SECTION.findall(table))
    count = defaultdict(int)
    for name in names.values():
        count[name] += 1
    return {ndx: (name if count[name] == 1 else None) for ndx, name in names.items()}


SECTION = re.compile(r"^\s*\[\s*(\d+)\]\s+(\S+)", re.M)


def source_files(obj, wanted):
    """The source file of each of the wanted symbols (section, address), by
    the line tables: one look-up per section, so only the candidates are
    read, not every symbol of the object as nm -l does."""
    by_section = defaultdict(list)
    for section, addr in wanted:
        by_section[section].append(addr)
    # The batch file holds nothing but the #include lines of its sources, yet
    # addr2line names it for the lines of the first source (the line
    # program's default file in DWARF 5): those lines are the first source's.
    batch = os.path.realpath(obj[:-2] if obj.endswith(".o") else obj)
    first = None
    files = {}
    for section, addrs in by_section.items():
        args = ["addr2line", "-e", obj, "-j", section] + ["0x" + a for a in addrs]
        out = subprocess.run(args, capture_output=True, text=True, check=True).stdout.splitlines()
        for addr, where in zip(addrs, out):
            source = where.split(" (discriminator")[0].rsplit(":", 1)[0]
            if os.path.realpath(source) == batch:
                if first is None:
                    with open(batch) as f:
                        first = INCLUDE.search(f.read()).group(1)
                source = first
            files[section, addr] = source
    return files


INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def clashes(obj):
    # Source lines are slow to read: only the names with more than one
    # definition in a batch need them.
    symbols = []
    seen = defaultdict(int)
    for line, ndx, addr in local_functions(obj):
        name = helper_name(line)
        if name:
            symbols.append((plain_name(name), ndx, addr))
            seen[plain_name(name)] += 1
    candidates = [s for s in symbols if seen[s[0]] > 1]
    if not candidates:
        return {}
    files = defaultdict(set)
    sections = section_names(obj)
    candidates = [(name, sections.get(ndx), addr) for name, ndx, addr in candidates]
    if all(section for _, section, _ in candidates):
        where = source_files(obj, [(section, addr) for _, section, addr in candidates])
        placed = [(name, where[section, addr]) for name, section, addr in candidates]
    else:
        # A section name that is not unique cannot be asked for by name: nm
        # reads the lines of the whole object.
        placed = []
        for line in nm_lines(obj).splitlines():
            name = helper_name(line)
            if name and line.partition("\t")[2]:
                placed.append((plain_name(name), line.partition("\t")[2].rsplit(":", 1)[0]))
    for name, source in placed:
        # Helpers from a header are one definition, whichever source included it.
        if source.endswith((".cpp", ".c", ".cxx")):
            files[name].add(source)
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
