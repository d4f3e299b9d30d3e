#!/usr/bin/python3
"""Reads a DXF file with ezdxf, an independent reader: prints the audit's
error and fix counts and every LINE as "LINE x1 y1 x2 y2" (rounded)."""
import sys

from ezdxf import recover


def r(v):
    return ("%.3f" % v).rstrip("0").rstrip(".") if abs(v) >= 5e-4 else "0"


def main():
    doc, auditor = recover.readfile(sys.argv[1])
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for e in doc.modelspace():
        if e.dxftype() == "LINE":
            s, t = e.dxf.start, e.dxf.end
            print("LINE", r(s.x), r(s.y), r(t.x), r(t.y))


if __name__ == "__main__":
    main()
