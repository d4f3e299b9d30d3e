# Reads a pinned joint's drawing with ezdxf: the audit's error count, each
# text with its layer, each dimension's layer and every layer that holds
# an entity, in the model space and
# inside the blocks (dimension blocks left out; the drawing writes its
# dimensions as lines and texts on their layer). "--each PATH..." reads
# several drawings in one run, each headed by a line "FILE n" (n from 0;
# "FAILED" and the error for one it cannot read).
import os
import sys

# The runner over one or several files sits beside the family folders.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import each_file  # noqa: E402

from ezdxf import recover


def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    entities = list(doc.modelspace())
    for block in doc.blocks:
        if not block.name.startswith("*D"):
            entities.extend(block)
    for e in entities:
        kind = e.dxftype()
        if kind == "TEXT":
            print("TEXT", e.dxf.layer, e.dxf.text)
        elif kind == "MTEXT":
            print("TEXT", e.dxf.layer, e.plain_text())
        elif kind == "DIMENSION":
            print("DIM", e.dxf.layer)
    for name in sorted(set(e.dxf.layer for e in entities)):
        print("LAYER", name)


each_file.run(read)
