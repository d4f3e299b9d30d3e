# Reads a joint drawing's DXF with ezdxf: the audit's error count and the
# layers that hold entities anywhere, in the model space or inside a block.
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
    layers = set(e.dxf.layer for e in doc.modelspace())
    for block in doc.blocks:
        layers.update(e.dxf.layer for e in block)
    for name in sorted(layers):
        print("LAYER", name)


each_file.run(read)
