# Reads a DXF file with ezdxf, audits it and prints what the joint tests
# check: the audit's errors and fixes, and the entities per type and layer.
import sys
from collections import Counter

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
print("FIXES", len(auditor.fixes))
for e in auditor.errors + auditor.fixes:
    print("AUDIT", e.message)
for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace()).items()):
    print("COUNT", t, l, n)
