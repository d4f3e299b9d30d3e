# Reads a joint drawing's DXF with ezdxf: the audit's error count and the
# layers that hold entities anywhere, in the model space or inside a block.
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))
layers = set(e.dxf.layer for e in doc.modelspace())
for block in doc.blocks:
    layers.update(e.dxf.layer for e in block)
for name in sorted(layers):
    print("LAYER", name)
