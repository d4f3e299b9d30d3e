# Reads a joint drawing's DXF with ezdxf: the audit's error count and the
# layers that hold entities anywhere, in the model space or inside a block.
# "--each PATH..." reads several drawings in one run, each headed by a line
# "FILE n" (n from 0; "FAILED" and the error for one it cannot read).
import sys

from ezdxf import recover


def read(path):
    doc, auditor = recover.readfile(path)
    print("ERRORS", len(auditor.errors))
    layers = set(e.dxf.layer for e in doc.modelspace())
    for block in doc.blocks:
        layers.update(e.dxf.layer for e in block)
    for name in sorted(layers):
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
