# Reads a joint drawing with ezdxf: the audit's error count, then each text
# of the model space as "TEXT <text>" and each dimension's measured value as
# "DIM <value>" (the drawing writes most dimensions as lines and texts).
# "--each PATH..." reads several drawings in one run, each headed by a line
# "FILE n" (n from 0; "FAILED" and the error for one it cannot read).
import os
import sys

# The runner over one or several files sits beside the family folders.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import each_file  # noqa: E402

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


each_file.run(read)
