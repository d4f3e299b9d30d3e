# Reads DXF files with ezdxf, audits them and prints what the joint tests
# check: the audit's errors and fixes, and the entities per type and layer.
# Given more than one file, a line "FILE n" (from 0) heads each file's lines.
import sys
from collections import Counter

from ezdxf import recover


def audit(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for e in auditor.errors + auditor.fixes:
        print("AUDIT", e.message)
    for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace()).items()):
        print("COUNT", t, l, n)


paths = sys.argv[1:]
if len(paths) == 1:
    audit(paths[0])
else:
    for number, path in enumerate(paths):
        print("FILE", number)
        try:
            audit(path)
        except Exception as e:
            print("FAILED", repr(e))
