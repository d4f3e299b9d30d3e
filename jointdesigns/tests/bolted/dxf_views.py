# Reads a joint drawing with ezdxf: the audit's error count, then each text
# of the model space as "TEXT <text>" and each dimension's measured value as
# "DIM <value>" (the drawing writes most dimensions as lines and texts).
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
for e in doc.modelspace():
    kind = e.dxftype()
    if kind == "TEXT":
        print("TEXT", e.dxf.text)
    elif kind == "MTEXT":
        print("TEXT", e.plain_text())
    elif kind == "DIMENSION":
        print("DIM", "%g" % round(e.get_measurement(), 3))
