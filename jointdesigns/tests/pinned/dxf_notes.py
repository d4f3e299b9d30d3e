# Reads a pinned joint's drawing with ezdxf: the audit's error count, each
# text with its layer, each dimension's layer and every layer that holds
# an entity, in the model space and
# inside the blocks (dimension blocks left out; the drawing writes its
# dimensions as lines and texts on their layer). "--each PATH..." reads
# several drawings in one run, each headed by a line "FILE n" (n from 0;
# "FAILED" and the error for one it cannot read).
import sys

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


if sys.argv[1] == "--each":
    for number, path in enumerate(sys.argv[2:]):
        print("FILE", number)
        try:
            read(path)
        except Exception as e:
            print("FAILED", repr(e))
else:
    read(sys.argv[1])
