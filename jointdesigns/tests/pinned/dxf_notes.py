# Reads a pinned joint's drawing with ezdxf: the audit's error count, each
# text with its layer, each dimension's layer and every layer that holds
# an entity, in the model space and
# inside the blocks (dimension blocks left out; the drawing writes its
# dimensions as lines and texts on their layer).
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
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
