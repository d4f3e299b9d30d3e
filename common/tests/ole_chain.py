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
  ole_chain.py <file> <chain> <from> <to> <other chain>
      The same entry is set to the other chain's sector number <to>: the
      chain runs into the other one, and the two share its sectors from
      there (both chains in the FAT, or both small streams in the mini FAT).
  ole_chain.py <file> <chain> <from> =<value>
      The same entry is set to the number <value> (0x... for hex), whatever
      it names: a link beyond the table, a free mark, a bit flipped.
Prints "<sector from> <sector to>" (the sectors' own numbers) and exits with
2 when olefile cannot read the file or a chain is shorter."""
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


def sectors_of(ole, which):
    """The chain's sectors in order, and whether they are small sectors."""
    if which == "dir":
        return chain(ole.first_dir_sector, ole.fat), False
    if which == "ministream":
        return chain(ole.root.isectStart, ole.fat), False
    if which == "minifat":
        return chain(ole.minifatsect, ole.fat), False
    if which.startswith("stream:"):
        name = which[len("stream:"):].split("/")
        ole.openstream(name).read()
        entry = ole.direntries[ole._find(name)]
        mini = entry.size < ole.minisectorcutoff
        return chain(entry.isectStart, ole.minifat if mini else ole.fat), mini
    return None, False


class Unfit(Exception):
    pass


def damage(path, which, a, b, other=None):
    """Sets the entry as the usage says; the two sectors' own numbers."""
    if not olefile.isOleFile(path):
        raise Unfit(path)
    ole = olefile.OleFileIO(path)
    ss = ole.sectorsize
    sectors, mini = sectors_of(ole, which)
    if sectors is None:
        raise Unfit(which)
    raw = isinstance(b, str)
    targets, other_mini = (sectors, mini) if other is None or raw else sectors_of(ole, other)
    if targets is None or other_mini != mini:
        raise Unfit(other)
    if a < 0:
        a += len(sectors)
    if raw:
        value = int(b[1:], 0)
    elif b < 0:
        b += len(targets)
    if not raw and (not (0 <= a < len(sectors) and 0 <= b < len(targets)) or (targets is sectors and b > a)):
        raise Unfit("%d %d" % (a, b))
    if not raw:
        value = targets[b]
    if not 0 <= a < len(sectors):
        raise Unfit("%d" % a)
    if mini:
        # The mini FAT's own sectors hold its entries in order.
        minifat = chain(ole.minifatsect, ole.fat)
        at = (minifat[sectors[a] * 4 // ss] + 1) * ss + sectors[a] * 4 % ss
    else:
        at = fat_entry_offset(ole, sectors[a])
    ole.close()
    with open(path, "r+b") as f:
        f.seek(at)
        f.write(struct.pack("<I", value))
    return sectors[a], value


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(2)
    try:
        to = sys.argv[4] if sys.argv[4].startswith("=") else int(sys.argv[4])
        print(*damage(sys.argv[1], sys.argv[2], int(sys.argv[3]), to,
                      sys.argv[5] if len(sys.argv) == 6 else None))
    except Unfit:
        sys.exit(2)


if __name__ == "__main__":
    main()
