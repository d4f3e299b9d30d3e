# Reads a joint drawing with ezdxf: the audit's error count, then each text
# of the model space as "TEXT <text>" and each dimension's measured value as
# "DIM <value>" (the drawing writes most dimensions as lines and texts).
# "--each PATH..." reads several drawings in one run, each headed by a line
# "FILE n" (n from 0; "FAILED" and the error for one it cannot read).
import sys

from ezdxf import recover


def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind == "TEXT":
            print("TEXT", e.dxf.text)
        elif kind == "MTEXT":
            print("TEXT", e.plain_text())
        elif kind == "DIMENSION":
            print("DIM", "%g" % round(e.get_measurement(), 3))


if sys.argv[1] == "--each":
    for number, path in enumerate(sys.argv[2:]):
        print("FILE", number)
        try:
            read(path)
        except Exception as e:
            print("FAILED", repr(e))
else:
    read(sys.argv[1])
