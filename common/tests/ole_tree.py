#!/usr/bin/python3
"""Reads a compound file with python3-olefile at its default recursion limit
and checks each storage's tree of children against the file format: a
red-black tree in name order (shorter names first, then by upper-cased
name), every path from its top holding as many black entries, no red entry
below a red one.

Prints "elements <n>" (what olefile lists), then a line a storage that has
children: "<path> <children> <height> ok", or its first fault in place of
"ok". Exits with 2 when olefile cannot read the file."""
import sys

import olefile

NOSTREAM = 0xFFFFFFFF


def key(name):
    return (len(name.encode("utf-16-le")), name.upper())


def check(ole, top):
    """(children, height, fault) of the tree whose top is `top`."""
    order = []
    height = 0
    black_heights = set()
    fault = None
    todo = [(top, 0, 0, False)]
    while todo:
        sid, depth, blacks, parent_red = todo.pop()
        if sid == NOSTREAM:
            black_heights.add(blacks)
            continue
        e = ole.direntries[sid]
        red = e.color == 0
        if red and parent_red and fault is None:
            fault = "red below red at " + e.name
        height = max(height, depth + 1)
        nb = blacks + (0 if red else 1)
        todo.append((e.sid_right, depth + 1, nb, red))
        todo.append((e.sid_left, depth + 1, nb, red))
    # In-order walk for the order of names.
    stack, sid = [], top
    while stack or sid != NOSTREAM:
        while sid != NOSTREAM:
            stack.append(sid)
            sid = ole.direntries[sid].sid_left
        sid = stack.pop()
        order.append(ole.direntries[sid].name)
        sid = ole.direntries[sid].sid_right
    if fault is None and len(black_heights) != 1:
        fault = "black heights " + ",".join(str(b) for b in sorted(black_heights))
    if fault is None and any(key(a) >= key(b) for a, b in zip(order, order[1:])):
        fault = "out of order"
    return len(order), height, fault


def main():
    path = sys.argv[1]
    if not olefile.isOleFile(path):
        sys.exit(2)
    try:
        ole = olefile.OleFileIO(path)
        elements = ole.listdir(streams=True, storages=True)
    except Exception as e:  # the reader's own failure, e.g. its recursion limit
        print("olefile failed: %s" % type(e).__name__)
        sys.exit(2)
    print("elements", len(elements))
    storages = [[]] + [e for e in elements if ole.get_type(e) == olefile.STGTY_STORAGE]
    for parts in storages:
        sid = ole._find(parts) if parts else 0
        top = ole.direntries[sid].sid_child
        if top == NOSTREAM:
            continue
        n, height, fault = check(ole, top)
        print("/".join(parts) or "(root)", n, height, fault or "ok")


if __name__ == "__main__":
    main()
