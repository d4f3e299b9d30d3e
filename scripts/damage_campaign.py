#!/usr/bin/python3
"""Damage campaign over project files, run by hand (never by CTest).

Writes the benchmark's projects with QdOpenProject of the sanitizer build,
damages copies of them in classes of damage that python3-olefile, an
independent reader, locates in the file (directory links, sector-chain loops
and cross-links, mini stream and mini FAT damage, sizes beyond the file,
stored counts of 0, -1, 2^31-1 and 65,536, invalid names, NaN and
infinities, two tools under one identifier, truncation), opens the copies
with QdOpenProject (many in one process, below) and counts what the engineer
would meet (and how many loads gave back a design the damage changed, checked
as its page checks it: "checked"):
  slow        no answer within the timeout beside the other loads, but
              one when run again with three times as long
  hang        no answer within the timeout, nor run again
  crash       ended by a signal, or a failure without a sanitizer's report
  sanitizer   AddressSanitizer, LeakSanitizer or UBSan reported
  silent      refused without a word (no error text)
  lost        a tool of the saved project neither back nor named in a message
  changed     a load that said nothing (no message, no error) gave back a
              tool whose stream the damage left whole writing another record
              than it writes from the undamaged project
  replaced    a library back with other contents than the saved project's
              (its defaults, say), not named: the projects' libraries hold
              contents of their own, so a fall-back shows
  nonfinite   a tool back holding a value no file may store (NaN, inf, or
              a magnitude no quantity has: 1e300, 1e-300 ...), or one it
              works out from them: the project could not be saved whole
  bare        refused with the bare read error, naming nothing, or a tool
              refused (a library fallen back) with it as its only reason
  impossible  a design the damage changed, checked as its result page
              checks it, passes a row on a figure that is no finite number,
              a magnitude beyond 1e30, or one printed as inf or nan; or is
              loaded whole though its page refuses the inputs it holds
The projects hold every member design and every joint tool (each joint
family and column base kind), shared among six projects so that each load
reads fewer tools.
The classes also hold finite values no quantity has in place of a stored
real of a tool's stream, tool streams swapped, an entry renamed to another's
name, and a tool's stream cut short. Then --saves projects whose library
stream is cut short (the material library every other one) are saved in
place six times each, in a process of their own, counting:
  unsaved     not opened or not saved
  grown       a library the engineer never changed written otherwise than
              the file held it (one entry more at each save, say)
  replaced    the cut library written otherwise than the file held it
Usage:
  scripts/damage_campaign.py [--loads N] [--jobs J] [--seed S] [--build DIR]
                             [--timeout SECONDS] [--keep DIR] [--batch N]
                             [--classes NAME,...] [--snapshot] [--progress N]
--classes runs only the classes named (their labels, as the table prints
them), to run a class again after a mend. The counts so far are printed
after each --progress loads (500 by default), so that a long run can be
read while it goes on.
Loads run --batch at a time in one process; a batch that does not end
cleanly is run again load by load, each in a process of its own.
The build directory (build-test by default) is a sanitizer build
(-DQD_SANITIZE=ON); the loader is built there when missing. Files that
showed a fault are copied to --keep with the loader's output."""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "common", "tests"))

import olefile  # noqa: E402

import ole_chain  # noqa: E402
from ole_poke import chain, poke  # noqa: E402

COUNTS = [0, -1, 2**31 - 1, 65536]
LIBRARY_TYPES = range(43, 62)


class Unfit(Exception):
    """The damage does not apply to this file (pick another)."""


def entries(path):
    ole = olefile.OleFileIO(path)
    out = [(e.sid, e.entry_type, e.size, e.name, e.isectStart) for e in ole.direntries if e is not None]
    streams = ["/".join(p) for p in ole.listdir(streams=True, storages=False)]
    ss = ole.sectorsize
    directory = chain(ole.first_dir_sector, ole.fat)
    ole.close()
    return out, streams, ss, directory


def entry_offset(path, sid):
    _, _, ss, directory = entries(path)
    at = sid * 128
    return (directory[at // ss] + 1) * ss + at % ss


def write_at(path, at, data):
    with open(path, "r+b") as f:
        f.seek(at)
        f.write(data)


def tool_streams(streams):
    return [s for s in streams if s.startswith("Tools/Tools.Full/")]


# --- The classes of damage: each damages the file in place and says how. ---

def dir_link(path, rnd):
    ents, _, _, _ = entries(path)
    sid = rnd.choice(ents)[0]
    field = rnd.choice([68, 72, 76])
    target = rnd.choice([0xFFFFFFFF, rnd.choice(ents)[0], sid, len(ents) + rnd.randrange(1, 9), 0x7FFFFFFF])
    write_at(path, entry_offset(path, sid) + field, struct.pack("<I", target))
    return "entry %d field %d -> %d" % (sid, field, target)


def big_and_small(path):
    ole = olefile.OleFileIO(path)
    big, small = [], []
    for name in ole.listdir(streams=True, storages=False):
        size = ole.get_size(name)
        if size:
            (small if size < ole.minisectorcutoff else big).append("stream:" + "/".join(name))
    ole.close()
    return big, small


def chain_loop(path, rnd):
    big, small = big_and_small(path)
    which = rnd.choice(["dir", "minifat", "ministream"] + big + small)
    a = rnd.choice([-1, rnd.randrange(0, 8)])
    b = rnd.randrange(0, 8) if rnd.random() < 0.7 else -1
    try:
        s = ole_chain.damage(path, which, a, b)
    except ole_chain.Unfit:
        raise Unfit()
    return "loop %s %d %d (%d->%d)" % (which, a, b, *s)


def dir_into_stream(path, rnd):
    """The directory's chain run into a big stream's sectors, at its start or
    in its middle, from a directory sector before or after that stream's
    entry."""
    big, _ = big_and_small(path)
    if not big:
        raise Unfit()
    try:
        s = ole_chain.damage(path, "dir", rnd.choice([-1, rnd.randrange(0, 12)]), rnd.choice([0, 0, 1, 2, -1]),
                             rnd.choice(big))
    except ole_chain.Unfit:
        raise Unfit()
    return "dir into a stream (%d->%d)" % s


def cross_link(path, rnd):
    big, small = big_and_small(path)
    if rnd.random() < 0.5 and len(small) >= 2:
        one, other = rnd.sample(small, 2)
    else:
        one, other = rnd.sample(["dir", "minifat", "ministream"] + big, 2)
    a = rnd.choice([-1, rnd.randrange(0, 6)])
    b = rnd.randrange(0, 6)
    try:
        s = ole_chain.damage(path, one, a, b, other)
    except ole_chain.Unfit:
        raise Unfit()
    return "cross %s %d into %s %d (%d->%d)" % (one, a, other, b, *s)


def mini_damage(path, rnd):
    ole = olefile.OleFileIO(path)
    ss = ole.sectorsize
    minifat = chain(ole.minifatsect, ole.fat)
    ole.close()
    kind = rnd.randrange(5)
    if kind == 0 and minifat:
        # One mini FAT entry: a value, one beyond the table, or a bit of it
        # flipped.
        sect = rnd.choice(minifat)
        k = rnd.randrange(ss // 4)
        at = (sect + 1) * ss + 4 * k
        with open(path, "rb") as f:
            f.seek(at)
            was = struct.unpack("<I", f.read(4))[0]
        value = rnd.choice([0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, rnd.randrange(0, 400), 0x7FFFFFFF,
                            len(minifat) * (ss // 4) + rnd.randrange(0, 64), 0x80000000 | rnd.randrange(0, 400),
                            was ^ (1 << rnd.randrange(32)), was ^ (1 << rnd.randrange(8))])
        write_at(path, at, struct.pack("<I", value))
        return "minifat entry %d of sector %d: %d -> %d" % (k, sect, was, value)
    if kind == 1:
        value = rnd.choice([0, 0xFFFFFFFF, 65536, 2**31 - 1, len(minifat) + 1])
        write_at(path, 0x40, struct.pack("<I", value))
        return "minifat count -> %d" % value
    if kind == 2:
        value = rnd.choice([0xFFFFFFFE, 0xFFFFFFFF, 0, rnd.randrange(0, 64)])
        write_at(path, 0x3C, struct.pack("<I", value))
        return "minifat start -> %d" % value
    if kind == 3:
        # The root entry: the mini stream's size and start.
        field = rnd.choice([116, 120])
        value = rnd.choice([0, 0xFFFFFFFE, 64, 0x7FFFFFFF, rnd.randrange(0, 1 << 20)])
        write_at(path, entry_offset(path, 0) + field, struct.pack("<I", value))
        return "root field %d -> %d" % (field, value)
    value = rnd.choice([0, 1, 64, 0xFFFFFFFF, 1 << 20])
    write_at(path, 0x38, struct.pack("<I", value))
    return "mini stream cutoff -> %d" % value


def entry_zeroed(path, rnd):
    """A directory entry zeroed whole: a storage's (the tool list's among
    them) or a stream's."""
    ents, _, _, _ = entries(path)
    storages = [e for e in ents if e[1] == olefile.STGTY_STORAGE]
    sid, _, _, name, _ = rnd.choice(storages if storages and rnd.random() < 0.5 else ents[1:])
    write_at(path, entry_offset(path, sid), bytes(128))
    return "entry %d (%s) zeroed" % (sid, name)


def size_beyond(path, rnd):
    ents, _, _, _ = entries(path)
    streams = [e for e in ents if e[1] == olefile.STGTY_STREAM]
    sid, _, size, name, _ = rnd.choice(streams)
    fsize = os.path.getsize(path)
    value = rnd.choice([fsize + 1, fsize * 2, 0x7FFFFFFF, 0xFFFFFFFF, 0x80000000, size + 1, size + 4096, 4096])
    write_at(path, entry_offset(path, sid) + 120, struct.pack("<I", value & 0xFFFFFFFF))
    return "size of %s -> %d" % (name, value)


def stream_poke(path, rnd, width_values):
    _, streams, _, _ = entries(path)
    name = rnd.choice(tool_streams(streams) + ["Tools/Tools.Basic"])
    ole = olefile.OleFileIO(path)
    size = ole.get_size(name.split("/"))
    ole.close()
    data = rnd.choice(width_values)
    if size < len(data):
        raise Unfit()
    offset = rnd.randrange(0, size - len(data) + 1)
    poke(path, "stream", name, offset, data)
    return "%s at %d <- %s" % (name, offset, data.hex())


def counts(path, rnd):
    return stream_poke(path, rnd, [struct.pack("<i", c) for c in COUNTS])


def non_finite(path, rnd):
    values = [struct.pack("<d", v) for v in (float("nan"), float("inf"), float("-inf"))]
    values += [struct.pack("<f", v) for v in (float("nan"), float("inf"))]
    values.append(struct.pack("<Q", 0x7FF8000000000001))
    return stream_poke(path, rnd, values)


EXTREMES = [1e-300, 1e300, -5e199, 2.2e-308, 5e-324, -1e-300, 1.7e308]


def typed_reals(data):
    """Offsets of the stored reals a page shows: finite, of a size an
    engineer types, with at most two decimals."""
    places = []
    at = 0
    while at + 8 <= len(data):
        v = struct.unpack_from("<d", data, at)[0]
        if v == v and 1.0 <= abs(v) <= 1e6 and round(v * 100.0) == v * 100.0:
            places.append(at)
            at += 8
        else:
            at += 1
    return places


def extreme_finite(path, rnd):
    """A finite value no quantity has, in place of a stored real of a
    tool's own stream (a plate height of 1e-300 mm, an end distance of
    1e300 mm ...)."""
    _, streams, _, _ = entries(path)
    name = rnd.choice(tool_streams(streams))
    ole = olefile.OleFileIO(path)
    data = ole.openstream(name.split("/")).read()
    ole.close()
    places = typed_reals(data)
    if not places:
        raise Unfit()
    offset = rnd.choice(places)
    value = rnd.choice(EXTREMES)
    poke(path, "stream", name, offset, struct.pack("<d", value))
    return "%s at %d <- %g" % (name, offset, value)


def poke_typed_real(path, rnd, value_of):
    """A stored real a page shows, replaced by value_of(its value)."""
    _, streams, _, _ = entries(path)
    name = rnd.choice(tool_streams(streams))
    ole = olefile.OleFileIO(path)
    data = ole.openstream(name.split("/")).read()
    ole.close()
    places = typed_reals(data)
    if not places:
        raise Unfit()
    offset = rnd.choice(places)
    was = struct.unpack_from("<d", data, offset)[0]
    value = value_of(was)
    poke(path, "stream", name, offset, struct.pack("<d", value))
    return "%s at %d: %g <- %g" % (name, offset, was, value)


BOUND_REALS = [1e-50, 1.001e-50, 0.999e-50, -1e-50, 1e-49, 1e-45, 1e50, 0.999e50, 1.001e50, -1.001e50, -1e50]


def bound_reals(path, rnd):
    """A real just inside or just outside the magnitudes a file may hold."""
    return poke_typed_real(path, rnd, lambda was: rnd.choice(BOUND_REALS))


def scaled_reals(path, rnd):
    """A real scaled by 10^±2 … 10^±6, or negated: a value of the right
    kind and the wrong size or sign."""
    def scale(was):
        if rnd.random() < 0.25:
            return -was
        return was * 10.0 ** (rnd.choice([-1, 1]) * rnd.randrange(2, 7))
    return poke_typed_real(path, rnd, scale)


def float_max(path, rnd):
    """A stored float (a page's single-precision figure) set to FLT_MAX."""
    _, streams, _, _ = entries(path)
    name = rnd.choice(tool_streams(streams))
    ole = olefile.OleFileIO(path)
    data = ole.openstream(name.split("/")).read()
    ole.close()
    places = []
    for at in range(0, len(data) - 3):
        v = struct.unpack_from("<f", data, at)[0]
        if v == v and 1.0 <= abs(v) <= 1e5 and round(v * 100.0) == v * 100.0:
            places.append(at)
    if not places:
        raise Unfit()
    offset = rnd.choice(places)
    poke(path, "stream", name, offset, struct.pack("<f", rnd.choice([3.4028234663852886e38, -3.4028234663852886e38])))
    return "%s at %d <- FLT_MAX" % (name, offset)


def text_lengths(data):
    """Offsets of the stored texts' lengths: a count n, n bytes, a zero."""
    out = []
    for at in range(0, len(data) - 4):
        n = struct.unpack_from("<i", data, at)[0]
        if 0 <= n <= 200 and at + 4 + n < len(data) and data[at + 4 + n] == 0 and 0 not in data[at + 4:at + 4 + n]:
            out.append((at, n))
    return out


def length_moved(path, rnd):
    """A key's, description's or text's stored length moved by ±1, ±4 or ±8."""
    _, streams, _, _ = entries(path)
    name = rnd.choice(tool_streams(streams))
    ole = olefile.OleFileIO(path)
    data = ole.openstream(name.split("/")).read()
    ole.close()
    places = text_lengths(data)
    if not places:
        raise Unfit()
    at, n = rnd.choice(places)
    moved = n + rnd.choice([-8, -4, -1, 1, 4, 8])
    poke(path, "stream", name, at, struct.pack("<i", moved))
    return "%s text length at %d: %d -> %d" % (name, at, n, moved)


def size_shortened(path, rnd):
    """A tool stream's size in its directory entry less by 1, 4 or 8 bytes
    (staying on its side of the mini stream's cutoff)."""
    ents, streams, _, _ = entries(path)
    tools = [e for e in ents if e[1] == olefile.STGTY_STREAM and "Tools/Tools.Full/" + e[3] in streams]
    sid, _, size, name, _ = rnd.choice(tools)
    cut = size - rnd.choice([1, 4, 8])
    if cut <= 0 or (size >= 4096) != (cut >= 4096):
        raise Unfit()
    write_at(path, entry_offset(path, sid) + 120, struct.pack("<I", cut))
    return "%s size %d -> %d" % (name, size, cut)


def mini_stream_cut(path, rnd):
    """The mini stream (the root entry's chain) ended early, a sector of it
    freed, or its size cut."""
    ole = olefile.OleFileIO(path)
    ss = ole.sectorsize
    sectors = chain(ole.root.isectStart, ole.fat)
    size = ole.root.size
    ole.close()
    if len(sectors) < 2:
        raise Unfit()
    kind = rnd.randrange(3)
    if kind == 2:
        cut = rnd.randrange(0, size) // 64 * 64
        write_at(path, entry_offset(path, 0) + 120, struct.pack("<I", cut))
        return "mini stream size %d -> %d" % (size, cut)
    k = rnd.randrange(0, len(sectors) - 1)
    value = 0xFFFFFFFE if kind == 0 else 0xFFFFFFFF
    header = open(path, "rb").read(512)
    difat = struct.unpack("<109I", header[0x4C:0x4C + 436])
    per = ss // 4
    at = (difat[sectors[k] // per] + 1) * ss + 4 * (sectors[k] % per)
    write_at(path, at, struct.pack("<I", value))
    return "mini stream %s at its sector %d of %d" % ("ended" if kind == 0 else "freed", k + 1, len(sectors))


def swapped_streams(path, rnd):
    """Two tool streams' names exchanged: each holds the other's data."""
    ents, streams, _, _ = entries(path)
    tools = [e for e in ents if e[1] == olefile.STGTY_STREAM and "Tools/Tools.Full/" + e[3] in streams]
    if len(tools) < 2:
        raise Unfit()
    a, b = rnd.sample(tools, 2)
    with open(path, "rb") as f:
        f.seek(entry_offset(path, a[0]))
        name_a = f.read(66)
        f.seek(entry_offset(path, b[0]))
        name_b = f.read(66)
    write_at(path, entry_offset(path, a[0]), name_b)
    write_at(path, entry_offset(path, b[0]), name_a)
    return "%s and %s swapped" % (a[3], b[3])


def duplicate_name(path, rnd):
    """A tool stream's entry renamed to another's name, exactly or in
    other case."""
    ents, streams, _, _ = entries(path)
    tools = [e for e in ents if e[1] == olefile.STGTY_STREAM and "Tools/Tools.Full/" + e[3] in streams]
    if len(tools) < 2:
        raise Unfit()
    a, b = rnd.sample(tools, 2)
    name = b[3] if rnd.random() < 0.5 else b[3].swapcase()
    raw = name.encode("utf-16-le") + b"\0\0"
    if len(raw) > 64:
        raise Unfit()
    write_at(path, entry_offset(path, a[0]), raw.ljust(64, b"\0") + struct.pack("<H", len(raw)))
    return "%s renamed %s" % (a[3], name)


def stream_cut(path, rnd):
    """A tool's stream cut short, anywhere in its record (a field boundary
    among the places)."""
    ents, streams, _, _ = entries(path)
    tools = [e for e in ents if e[1] == olefile.STGTY_STREAM and "Tools/Tools.Full/" + e[3] in streams]
    sid, _, size, name, _ = rnd.choice(tools)
    low = 4096 if size >= 4096 else 0
    if size <= low + 1:
        raise Unfit()
    cut = rnd.randrange(low, size)
    write_at(path, entry_offset(path, sid) + 120, struct.pack("<I", cut))
    return "%s cut to %d of %d" % (name, cut, size)


def invalid_name(path, rnd):
    ents, _, _, _ = entries(path)
    sid, _, _, name, _ = rnd.choice([e for e in ents if e[0] != 0])
    at = entry_offset(path, sid)
    if rnd.random() < 0.6:
        k = rnd.randrange(0, max(1, len(name)))
        unit = rnd.choice([ord("/"), ord("\\"), ord(":"), ord("!"), 0, 0xD800, 0xDC00, 0xFFFF])
        write_at(path, at + 2 * k, struct.pack("<H", unit))
        return "name of %s unit %d -> %04x" % (name, k, unit)
    value = rnd.choice([0, 1, 2, 3, 65, 66, 130, 0xFFFF])
    write_at(path, at + 64, struct.pack("<H", value))
    return "name length of %s -> %d" % (name, value)


def basic_records(path):
    ole = olefile.OleFileIO(path)
    basic = ole.openstream(["Tools", "Tools.Basic"]).read()
    ole.close()
    count = struct.unpack_from("<i", basic, 0)[0]
    at = 12
    records = []
    for _ in range(count):
        n = struct.unpack_from("<i", basic, at)[0]
        name_at = at
        at += 4 + n + 1
        records.append((name_at, n, at, at + 4))   # name, its length, type at, id at
        at += 12
    return basic, records


def same_id(path, rnd):
    basic, records = basic_records(path)
    if len(records) < 2:
        raise Unfit()
    i, j = rnd.sample(range(len(records)), 2)
    if rnd.random() < 0.5:
        # The record's identifier.
        poke(path, "stream", "Tools/Tools.Basic", records[j][3], basic[records[i][3]:records[i][3] + 8])
        return "record %d takes the identifier of record %d" % (j, i)
    # The identifier the tool's own stream holds (after its key and text).
    _, streams, _, _ = entries(path)
    wanted = struct.pack("<q", struct.unpack_from("<q", basic, records[i][3])[0])
    own = struct.unpack_from("<q", basic, records[j][3])[0]
    name = basic[records[j][0] + 4:records[j][0] + 4 + records[j][1]].decode("gb18030", "replace")
    path_j = "Tools/Tools.Full/" + name
    if path_j not in streams:
        raise Unfit()
    ole = olefile.OleFileIO(path)
    data = ole.openstream(path_j.split("/")).read()
    ole.close()
    at = data.find(struct.pack("<q", own))
    if at < 0:
        raise Unfit()
    poke(path, "stream", path_j, at, wanted)
    return "stream %s holds the identifier of record %d" % (name, i)


def truncation(path, rnd):
    size = os.path.getsize(path)
    cut = rnd.choice([rnd.randrange(0, size), (rnd.randrange(1, size // 512)) * 512, size - 1, 511, 512])
    with open(path, "r+b") as f:
        f.truncate(cut)
    return "cut to %d of %d" % (cut, size)


CLASSES = [("directory link", dir_link), ("chain loop", chain_loop), ("cross-link", cross_link),
           ("dir run into a stream", dir_into_stream),
           ("mini stream / mini FAT", mini_damage), ("size beyond the file", size_beyond),
           ("count 0/-1/2^31-1/65536", counts), ("invalid name", invalid_name), ("NaN/inf", non_finite),
           ("two tools one id", same_id), ("truncation", truncation), ("extreme finite", extreme_finite),
           ("swapped streams", swapped_streams), ("duplicate name", duplicate_name), ("stream cut", stream_cut),
           ("real at the bound", bound_reals), ("real scaled/negated", scaled_reals), ("float FLT_MAX", float_max),
           ("text length moved", length_moved), ("size less 1/4/8", size_shortened),
           ("mini stream cut", mini_stream_cut), ("entry zeroed", entry_zeroed)]


def stream_bytes(path):
    ole = olefile.OleFileIO(path)
    out = {"/".join(n): ole.openstream(n).read() for n in ole.listdir(streams=True, storages=False)}
    ole.close()
    return out


def library_streams(names):
    out = []
    for n in names:
        if not n.startswith("Tools/Tools.Full/"):
            continue
        key = n.rsplit("/", 1)[1].partition(".")[2]
        if key.startswith("EleType."):
            out.append(n)
    return out


def cut_library(path, rnd, which=None):
    """A library's stream cut short (its directory entry's size lowered, the
    stream staying in the mini stream or out of it as it was)."""
    ents, streams, _, _ = entries(path)
    libs = library_streams(streams)
    if which:
        libs = [n for n in libs if n.endswith(which)]
    if not libs:
        raise Unfit()
    name = rnd.choice(libs)
    leaf = name.rsplit("/", 1)[1]
    sid, _, size, _, _ = [e for e in ents if e[3] == leaf][0]
    low = 4096 if size >= 4096 else 0
    if size <= low + 1:
        raise Unfit()
    cut = rnd.randrange(low, size)
    write_at(path, entry_offset(path, sid) + 120, struct.pack("<I", cut))
    return name, "%s cut to %d of %d" % (name, cut, size)


def run_saves(loader, path, saves, timeout):
    """Opens the project and saves it in place that many times, in a
    process of its own."""
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen",
               ASAN_OPTIONS=ASAN, LSAN_OPTIONS=LSAN, UBSAN_OPTIONS="print_stacktrace=1")
    try:
        p = subprocess.run([loader, "save", path, str(saves)], capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return None, ""
    return p.returncode, p.stderr.decode("utf-8", "replace")


def judge_saves(rc, err, before, after, cut):
    """The faults of a project whose library was cut, saved in place: every
    library the engineer did not change is written back as the file held
    it (the cut one too), and no library grows."""
    if rc is None:
        return ["hang"]
    if sanitizer_said(err):
        return ["sanitizer"]
    if rc not in (0, 4):
        return ["crash"]
    if rc == 4:
        return ["unsaved"]
    faults = []
    for n in library_streams(before):
        if after.get(n) != before[n]:
            faults.append("grown" if n != cut else "replaced")
            break
    return faults


def run_loader(loader, paths, timeout):
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen",
               ASAN_OPTIONS=ASAN, LSAN_OPTIONS=LSAN, UBSAN_OPTIONS="print_stacktrace=1", QD_CAMPAIGN_BASES=":".join(BASES))
    try:
        p = subprocess.run([loader, "open"] + ([paths] if isinstance(paths, str) else paths), capture_output=True,
                           timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return None, "", ""
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def parse(out):
    loaded, error, messages, tools = False, "", [], []
    for line in out.splitlines():
        word, _, rest = line.partition(" ")
        if word == "loaded":
            loaded = rest == "1"
        elif word == "error":
            error = rest
        elif word == "message":
            messages.append(rest)
        elif word == "tool":
            t, i, valid, same, defaults, record, stored, name = rest.split(" ", 7)
            tools.append((int(t), int(i), valid == "1", int(same), defaults == "1", (record, stored), name))
    return loaded, error, messages, tools


def sanitizer_said(err):
    return ("AddressSanitizer" in err or "LeakSanitizer" in err or "runtime error:" in err
            or "UndefinedBehaviorSanitizer" in err)


BARE = "文件读取有误，无法完成操作！"
# Libraries the bench's plug-ins do not serve: listed, never loaded.
UNSERVED = (49, 52, 53)
PARTS = 6
# Every check of the sanitizers on, without their costs that find nothing
# here: no fill of new blocks (a pattern no check reads), a shorter
# quarantine and allocation stacks (a use after free is still caught, and
# where it was freed and allocated is still printed).
# As for the test entries: GCC 12's leak check would read a plug-in's
# thread-local block that starts 16 bytes into a page as a range and crash.
LSAN = "intercept_tls_get_addr=0"
ASAN = "detect_leaks=1:max_malloc_fill_size=0:quarantine_size_mb=64:malloc_context_size=10"
# The undamaged projects: a design whose stream one of them holds as it is
# is not checked again.
BASES = []


def judge(rc, out, err, good):
    """The faults of one load, as names of the counts."""
    good_tools, good_libraries, good_records = good
    if rc is None:
        return ["hang"]
    faults = []
    if sanitizer_said(err):
        faults.append("sanitizer")
    elif rc != 0:
        faults.append("crash")
    if faults:
        return faults
    loaded, error, messages, tools = parse(out)
    said = "\n".join(messages) + "\n" + error
    if not loaded:
        if not error:
            return ["silent"]
        return ["bare"] if error == BARE else []
    back = {name for _, _, valid, _, _, _, name in tools if valid}
    for t, _, name in good_tools:
        if name not in back and name not in said:
            faults.append("lost")
            break
    if not messages and not error:
        for t, _, valid, _, _, (record, stored), name in tools:
            good_record = good_records.get(name)
            if valid and good_record and stored == good_record[1] and record != good_record[0]:
                faults.append("changed")
                break
    for t, _, valid, _, defaults, (record, stored), name in tools:
        # Other contents than the saved library's, and nothing said of it:
        # read from a stream the damage left whole, or its defaults where
        # the saved library's contents were its own. (A byte damaged inside
        # the library's own stream is read as the file holds it.)
        if not valid or t not in good_libraries or record == good_libraries[t][0]:
            continue
        good_record, good_stored, good_defaults, good_name = good_libraries[t]
        if stored == good_stored or (defaults and not good_defaults):
            key = name.partition(".")[2]
            if name not in said and good_name not in said and ("工具：" + key) not in said:
                faults.append("replaced")
                break
    if any(line.startswith("impossible ") for line in out.splitlines()):
        faults.append("impossible")
    if any(valid and record[0] in ("nonfinite", "unwritable") for _, _, valid, _, _, record, _ in tools):
        faults.append("nonfinite")
    # A tool refused (or a library fallen back) with the bare read error
    # as its only reason.
    if any(m.startswith(BARE + "\\n工具：") or re.search("原因：" + re.escape(BARE) + r"(\\n|$)", m) for m in messages):
        faults.append("bare")
    return faults


def table(classes, counts):
    names = ["loads", "opened", "refused", "checked", "slow", "hang", "crash", "sanitizer", "silent", "lost", "changed",
             "replaced", "nonfinite", "bare", "impossible"]
    print("%-26s" % "class" + "".join("%11s" % n for n in names))
    total = collections.Counter()
    for label, _ in classes:
        total.update(counts[label])
        print("%-26s" % label + "".join("%11d" % counts[label][n] for n in names))
    print("%-26s" % "all" + "".join("%11d" % total[n] for n in names))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--loads", type=int, default=2500)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--build", default=os.path.join(TOP, "build-test"))
    ap.add_argument("--timeout", type=float, default=10.0)
    ap.add_argument("--keep", default=None)
    ap.add_argument("--batch", type=int, default=20)
    ap.add_argument("--classes", default=None)
    ap.add_argument("--progress", type=int, default=500, help="print the counts so far after each this many loads")
    ap.add_argument("--snapshot", action="store_true", help="run the loader from a copy of the build's program folder")
    ap.add_argument("--saves", type=int, default=100,
                    help="projects whose library is cut, each saved in place six times")
    args = ap.parse_args()
    classes = CLASSES
    if args.classes:
        wanted = args.classes.split(",")
        classes = [c for c in CLASSES if c[0] in wanted]
        if len(classes) != len(wanted):
            sys.exit("unknown class in %s; the classes: %s" % (args.classes, ", ".join(c[0] for c in CLASSES)))

    loader = os.path.join(args.build, "bin", "QdOpenProject")
    subprocess.run(["cmake", "--build", args.build, "--target", "QdOpenProject", "-j", str(args.jobs)], check=True,
                   stdout=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="qdcampaign")
    if args.snapshot:
        # The loader runs from a copy of the program folder, so that the
        # build may go on while the campaign runs.
        shutil.copytree(os.path.join(args.build, "bin"), os.path.join(work, "bin"), symlinks=True)
        loader = os.path.join(work, "bin", "QdOpenProject")
        os.environ["QD_BENCH_EXE_DIR"] = os.path.join(work, "bin", "benchtools")
    keep = args.keep or os.path.join(work, "faults")
    os.makedirs(keep, exist_ok=True)
    bases = []
    # Six projects, each of the libraries and a sixth of the designs (every
    # sixth of the member designs and joint tools from its own), some 20
    # tools: every member design, joint family and base kind is in reach of
    # each class, and a load reads a sixth of them (a load's time is most
    # of all the designs' own reading).
    for part in range(PARTS):
        base = os.path.join(work, "base%d.qvt" % part)
        subprocess.run([loader, "make", base, "0", str(part), str(PARTS)], check=True)
        # A busy machine stretches the load of the checked designs well
        # past a minute.
        rc, out, err = run_loader(loader, base, max(300, 3 * args.timeout))
        if rc is None:
            sys.exit("the undamaged project %s does not load within %g s" % (base, max(300, 3 * args.timeout)))
        loaded, error, messages, listed = parse(out)
        if rc != 0 or not loaded or messages or not all(valid for t, _, valid, _, _, _, _ in listed
                                                        if t not in UNSERVED):
            sys.exit("the undamaged project %s does not load whole:\n%s%s" % (base, out, err))
        libraries = {t: (record[0], record[1], defaults, name)
                     for t, _, valid, _, defaults, record, name in listed if valid and t in LIBRARY_TYPES}
        records = {name: record for t, _, valid, _, _, record, name in listed if valid}
        BASES.append(base)
        bases.append((base, ([(t, i, name) for t, i, valid, _, _, _, name in listed if valid], libraries, records)))

    # The damaged copies are made as their batch comes to be loaded (each
    # from a generator of its own, so a load is made alike however the
    # batches run), and deleted once judged: never all on disk at once.
    jobs = [(k, classes[k % len(classes)]) for k in range(args.loads)]

    def damaged(k, label, damage):
        rnd = random.Random(args.seed * 1000003 + k)
        base, good_tools = bases[rnd.randrange(len(bases))]
        copy = os.path.join(work, "%05d.qvt" % k)
        for _ in range(50):
            shutil.copyfile(base, copy)
            try:
                return label, copy, damage(copy, rnd), good_tools
            except (Unfit, OSError, ValueError, IndexError, KeyError, struct.error):
                continue
        os.remove(copy)
        return None

    counts = collections.defaultdict(collections.Counter)
    faults_seen = []
    # Not empty once the campaign is interrupted: no batch starts, and one
    # cut short is not run again load by load.
    stopping = []
    # What the refusals say, numbers left out, for a look at each kind.
    refusals = collections.Counter()

    def alone(job):
        label, copy, how, good_tools = job
        rc, out, err = run_loader(loader, copy, args.timeout)
        slow = False
        if rc is None:
            # Beside the other loads on a busy machine: once more with time
            # to spare, so that only a load that never ends counts as a hang.
            rc, out, err = run_loader(loader, copy, 3 * args.timeout)
            slow = rc is not None
        return job, rc, out, err, judge(rc, out, err, good_tools) + (["slow"] if slow else [])

    def batch(planned):
        # Many loads in one process (the start of a sanitizer build and the
        # loading of its plug-ins is most of a small load); a batch that does
        # not end cleanly is run again load by load, so each fault is found
        # in a process of its own.
        if stopping:
            return []
        group = [job for job in (damaged(k, *c) for k, c in planned) if job is not None]
        if not group:
            return []
        rc, out, err = run_loader(loader, [job[1] for job in group], args.timeout * len(group))
        parts = {}
        current = None
        for line in out.splitlines():
            if line.startswith("file "):
                current = line[5:]
                parts[current] = []
            elif current is not None:
                parts[current].append(line)
        clean = rc == 0 and not sanitizer_said(err) and len(parts) == len(group)
        if not clean and stopping:
            # Ended by the interruption: counted nowhere.
            return []
        if not clean:
            return [alone(job) for job in group]
        results = []
        for job in group:
            text = "\n".join(parts[job[1]]) + "\n"
            results.append((job, 0, text, "", judge(0, text, "", job[3])))
        return results

    groups = [jobs[k:k + args.batch] for k in range(0, len(jobs), args.batch)]
    print("%d damaged loads, %d a batch" % (len(jobs), args.batch), flush=True)
    # Interrupted (Ctrl-C, or SIGTERM), the campaign prints what the loads
    # done so far found, and skips the saves.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    interrupted = False
    pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
    futures = [pool.submit(batch, g) for g in groups]
    try:
        for done in concurrent.futures.as_completed(futures):
            results = done.result()
            for job, rc, out, err, faults in results:
                label, copy, how, _ = job
                counts[label]["loads"] += 1
                loaded = parse(out)[0] if rc == 0 else False
                counts[label]["opened" if loaded else "refused"] += 1
                # The damaged design was checked as its page checks it.
                if rc == 0 and any(line.startswith("checked ") for line in out.splitlines()):
                    counts[label]["checked"] += 1
                if rc == 0 and not loaded:
                    said = parse(out)[1]
                    refusals[(label, "".join("#" if c.isdigit() else c for c in said))] += 1
                for f in faults:
                    counts[label][f] += 1
                if [f for f in faults if f != "slow"]:
                    dest = os.path.join(keep, os.path.basename(copy))
                    shutil.copyfile(copy, dest)
                    with open(dest + ".txt", "w", encoding="utf-8") as f:
                        f.write("%s: %s\nfaults: %s\nrc %s\n%s\n--- stderr\n%s" % (label, how, faults, rc, out,
                                                                                  err[-20000:]))
                    faults_seen.append((label, how, faults, dest))
                os.remove(copy)
            # The counts so far, now and then: a long run may be looked at
            # (or cut short) at any time.
            done = sum(c["loads"] for c in counts.values())
            if done // args.progress > (done - len(results)) // args.progress:
                print("after %d loads:" % done)
                table(classes, counts)
                sys.stdout.flush()
    except KeyboardInterrupt:
        interrupted = True
        stopping.append(True)
        pool.shutdown(wait=False, cancel_futures=True)
    else:
        pool.shutdown()

    table(classes, counts)
    for label, how, faults, dest in faults_seen[:40]:
        print("%s: %s: %s (%s)" % (",".join(faults), label, how, dest))
    with open(os.path.join(keep, "refusals.txt"), "w", encoding="utf-8") as f:
        for (label, said), n in sorted(refusals.items()):
            f.write("%6d  %s  %s\n" % (n, label, said))
    if interrupted:
        print("interrupted: the counts of the loads done")
        print("faulty files kept in", keep)
        if args.keep:
            shutil.rmtree(work, ignore_errors=True)
        return
    # A library cut short (the material library most often), the project
    # saved in place six times: each library stream as the file held it.
    save_counts = collections.Counter()
    save_faults = []

    def saved_six(k):
        base = bases[k % len(bases)][0]
        copy = os.path.join(work, "s%05d.qvt" % k)
        srnd = random.Random(args.seed * 7919 + k)
        shutil.copyfile(base, copy)
        try:
            cut, how = cut_library(copy, srnd, "EleType.Mat" if k % 2 == 0 else None)
        except (Unfit, OSError, ValueError, IndexError, struct.error):
            os.remove(copy)
            return None
        before = stream_bytes(copy)
        rc, err = run_saves(loader, copy, 6, args.timeout * 6)
        try:
            after = stream_bytes(copy)
        except Exception:
            after = {}
        return copy, how, judge_saves(rc, err, before, after, cut), err

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for result in pool.map(saved_six, range(args.saves)):
            if result is None:
                continue
            copy, how, faults, err = result
            save_counts["saved"] += 1
            for f in faults:
                save_counts[f] += 1
            if faults:
                dest = os.path.join(keep, os.path.basename(copy))
                shutil.copyfile(copy, dest)
                with open(dest + ".txt", "w", encoding="utf-8") as f:
                    f.write("cut and saved: %s\nfaults: %s\n--- stderr\n%s" % (how, faults, err[-20000:]))
                save_faults.append((how, faults, dest))
            os.remove(copy)
    snames = ["saved", "hang", "crash", "sanitizer", "unsaved", "grown", "replaced"]
    print("%-26s" % "library cut, saved 6x" + "".join("%10s" % n for n in snames))
    print("%-26s" % "" + "".join("%10d" % save_counts[n] for n in snames))
    for how, faults, dest in save_faults[:20]:
        print("%s: %s (%s)" % (",".join(faults), how, dest))
    print("faulty files kept in", keep)
    # The work folder (the copies, the program folder's snapshot) goes when
    # the faulty files are kept elsewhere.
    if args.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
