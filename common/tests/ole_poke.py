#!/usr/bin/python3
"""Damages a compound file in place where python3-olefile, an independent
reader, finds the bytes: the tests say what to damage, olefile says where it
lies in the file.

Usage:
  ole_poke.py <file> stream <path> <offset> <hex>
      overwrites the stream's bytes from offset (path parts joined by '/');
  ole_poke.py <file> entry <path> <field offset> <hex>
      overwrites bytes of the stream's or storage's directory entry;
  ole_poke.py <file> firstchild <storage path> <field offset> <hex>
      the same in the entry that heads the storage's sibling tree, and
      prints that entry's name;
  ole_poke.py <file> orphan <path> <field offset> <hex>
      overwrites bytes of the element's entry and sets the link that reaches
      it (a sibling or child field of another entry) to none;
  ole_poke.py <file> link <path> <field offset> <target path>
      sets a link field (68 left, 72 right, 76 child) of the element's
      entry to the entry of another element.
Exits with 2 when olefile cannot read the file or the element is missing.

  ole_poke.py batch <jobs file>
      one job a line, its fields split by tabs:
      <source> <copy> <verb> <path> <offset> <hex>; copies the source to the
      copy and damages the copy as the verb says. Prints a line a job, in
      order: "ok <copy>" and what the verb prints, or "failed <copy> <why>"."""
import shutil
import sys

import olefile


def chain(start, table):
    out = []
    s = start
    while s < len(table) and s not in (olefile.ENDOFCHAIN, olefile.FREESECT) and len(out) <= len(table):
        out.append(s)
        s = table[s]
    return out


class Unreadable(Exception):
    pass


def poke(path, what, name, offset, data):
    """Damages the file; returns what the verb prints."""
    printed = ""
    if not olefile.isOleFile(path):
        raise Unreadable(path)
    ole = olefile.OleFileIO(path)
    ss = ole.sectorsize
    sid = ole._find(name.split("/"))
    entry = ole.direntries[sid]
    offsets = []
    if what == "stream":
        ole.openstream(name.split("/")).read()   # loads the mini FAT when needed
        if entry.size < ole.minisectorcutoff:
            mini = chain(entry.isectStart, ole.minifat)
            root = chain(ole.root.isectStart, ole.fat)
            for k in range(len(data)):
                pos = offset + k
                at = mini[pos // ole.minisectorsize] * ole.minisectorsize + pos % ole.minisectorsize
                offsets.append((root[at // ss] + 1) * ss + at % ss)
        else:
            big = chain(entry.isectStart, ole.fat)
            for k in range(len(data)):
                pos = offset + k
                offsets.append((big[pos // ss] + 1) * ss + pos % ss)
    else:
        if what == "firstchild":
            sid = entry.sid_child
            printed = ole.direntries[sid].name
        directory = chain(ole.first_dir_sector, ole.fat)

        def entry_offset(e):
            at = e * 128
            return (directory[at // ss] + 1) * ss + at % ss

        base = entry_offset(sid)
        offsets = [base + offset + k for k in range(len(data))]
        if what == "orphan":
            for other in ole.direntries:
                if other is None:
                    continue
                for field, link in ((68, other.sid_left), (72, other.sid_right), (76, other.sid_child)):
                    if link == sid:
                        at = entry_offset(other.sid) + field
                        offsets += range(at, at + 4)
                        data += b"\xff\xff\xff\xff"
    ole.close()
    with open(path, "r+b") as f:
        for at, byte in zip(offsets, data):
            f.seek(at)
            f.write(bytes([byte]))
    return printed


def batch(jobs):
    for line in open(jobs, encoding="utf-8").read().splitlines():
        if not line:
            continue
        source, copy, what, name, offset, data = line.split("\t")
        try:
            shutil.copyfile(source, copy)
            printed = poke(copy, what, name, int(offset), bytes.fromhex(data))
            print(("ok %s %s" % (copy, printed)).rstrip())
        except Exception as e:
            print("failed %s %r" % (copy, e))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "batch":
        batch(sys.argv[2])
        return
    if len(sys.argv) == 6 and sys.argv[2] == "link":
        if not olefile.isOleFile(sys.argv[1]):
            sys.exit(2)
        ole = olefile.OleFileIO(sys.argv[1])
        target = ole._find(sys.argv[5].split("/"))
        ole.close()
        poke(sys.argv[1], "entry", sys.argv[3], int(sys.argv[4]), target.to_bytes(4, "little"))
        return
    try:
        printed = poke(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), bytes.fromhex(sys.argv[5]))
    except Unreadable:
        sys.exit(2)
    if sys.argv[2] == "firstchild":
        print(printed)


if __name__ == "__main__":
    main()
