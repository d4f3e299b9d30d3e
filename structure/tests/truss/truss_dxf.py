# Reads truss drawings with ezdxf: for each file given, the audit's errors
# and fixes, the layers with their colours, the entities per type and
# layer, the texts, and the lines' end points (to 0.001 mm).
import sys
from collections import Counter
from ezdxf import recover

for path in sys.argv[1:]:
    print("FILE", path)
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for e in auditor.errors + auditor.fixes:
        print("PROBLEM", e.message)
    for layer in doc.layers:
        print("LAYER", layer.dxf.name, layer.dxf.color)
    msp = doc.modelspace()
    for (t, l), n in sorted(Counter((e.dxftype(), e.dxf.layer) for e in msp).items()):
        print("COUNT", t, l, n)
    for e in msp:
        if e.dxftype() == "TEXT":
            print("TEXT", e.dxf.layer, e.dxf.text)
        elif e.dxftype() == "LINE":
            s, t = e.dxf.start, e.dxf.end
            print("LINE %s %.3f %.3f %.3f %.3f" % (e.dxf.layer, s[0], s[1], t[0], t[1]))
