#!/usr/bin/python3
"""Reads a DXF file with ezdxf, an independent reader: prints the audit's
error and fix counts, then the layer of every model-space entity, once
each, sorted ("LAYER <name>")."""
import sys

from ezdxf import recover


def main():
    doc, auditor = recover.readfile(sys.argv[1])
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for name in sorted({e.dxf.layer for e in doc.modelspace()}):
        print("LAYER", name)


if __name__ == "__main__":
    main()
