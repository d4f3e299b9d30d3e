#!/usr/bin/python3
"""Closes a sector chain of a compound file into a loop, where
python3-olefile, an independent reader, finds the chain.

Usage:
  ole_chain.py <file> <chain> <from> <to>
      <chain>: "dir" (the directory), "minifat" (the mini FAT's sectors),
      "ministream" (the root entry's chain, which holds the small streams),
      or "stream:<path>" (a stream's own sectors, path parts joined by '/';
      a small stream's chain is in the mini FAT).
      The FAT (or mini FAT) entry of the chain's sector number <from>
      (counted from 0; -1 the last, for both) is set to the chain's sector number
      <to>, which lies at or before it: the chain loops back.
Prints "<sector from> <sector to>" (the sectors' own numbers) and exits with
2 when olefile cannot read the file or the chain is shorter."""
import struct
import sys

import olefile

from ole_poke import chain


def fat_entry_offset(ole, sect):
    """Where the FAT entry of the sector lies in the file."""
    per = ole.sectorsize // 4
    header = open(ole.fp.name, "rb").read(512)
    difat = list(struct.unpack("<109I", header[0x4C:0x4C + 436]))
    fat_sect = difat[sect // per]
    return (fat_sect + 1) * ole.sectorsize + 4 * (sect % per)


def main():
    path, which, a, b = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    if not olefile.isOleFile(path):
        sys.exit(2)
    ole = olefile.OleFileIO(path)
    ss = ole.sectorsize
    mini = False
    if which == "dir":
        sectors = chain(ole.first_dir_sector, ole.fat)
    elif which == "ministream":
        sectors = chain(ole.root.isectStart, ole.fat)
    elif which == "minifat":
        sectors = chain(ole.minifatsect, ole.fat)
    elif which.startswith("stream:"):
        name = which[len("stream:"):].split("/")
        ole.openstream(name).read()
        entry = ole.direntries[ole._find(name)]
        mini = entry.size < ole.minisectorcutoff
        sectors = chain(entry.isectStart, ole.minifat if mini else ole.fat)
    else:
        sys.exit(2)
    if a < 0:
        a += len(sectors)
    if b < 0:
        b += len(sectors)
    if not (0 <= b <= a < len(sectors)):
        sys.exit(2)
    if mini:
        # The mini FAT's own sectors hold its entries in order.
        minifat = chain(ole.minifatsect, ole.fat)
        at = (minifat[sectors[a] * 4 // ss] + 1) * ss + sectors[a] * 4 % ss
    else:
        at = fat_entry_offset(ole, sectors[a])
    ole.close()
    with open(path, "r+b") as f:
        f.seek(at)
        f.write(struct.pack("<I", sectors[b]))
    print(sectors[a], sectors[b])


if __name__ == "__main__":
    main()
