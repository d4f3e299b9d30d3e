# Reads area-loaded truss drawings with ezdxf: for each file given, the
# audit's errors and fixes, the layers with their colours, and every entity
# of the model space with its layer and geometry (points to 0.001 mm).
import sys
from ezdxf import recover


def pt(p):
    return "%.3f %.3f" % (p[0], p[1])


for path in sys.argv[1:]:
    print("FILE", path)
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    print("FIXES", len(auditor.fixes))
    for e in auditor.errors + auditor.fixes:
        print("PROBLEM", e.message)
    for layer in doc.layers:
        print("LAYER", layer.dxf.name, layer.dxf.color)
    for e in doc.modelspace():
        t, layer = e.dxftype(), e.dxf.layer
        if t == "LINE":
            print("LINE", layer, pt(e.dxf.start), pt(e.dxf.end))
        elif t == "LWPOLYLINE":
            pts = " ".join(pt(p) for p in e.get_points("xy"))
            print("POLY", layer, 1 if e.closed else 0, pts)
        elif t == "CIRCLE":
            print("CIRCLE", layer, pt(e.dxf.center), "%.3f" % e.dxf.radius)
        elif t == "TEXT":
            print("TEXT", layer, pt(e.dxf.insert), "%.4f" % e.dxf.rotation, e.dxf.text)
        elif t == "DIMENSION":
            print("DIM", layer, pt(e.dxf.defpoint2), pt(e.dxf.defpoint3), pt(e.dxf.defpoint))
        else:
            print("OTHER", t, layer)
