# Reads a joint drawing's DXF with ezdxf: the audit's error count, then every
# text and dimension reached from the model space through the block
# references, with its layer (an entity on layer "0" inside a block takes
# the reference's layer), as "TEXT layer text" and "DIM layer text".
import sys

from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
print("ERRORS", len(auditor.errors))


def walk(entities, inherited, depth):
    for e in entities:
        layer = e.dxf.layer
        if layer == "0" and inherited:
            layer = inherited
        kind = e.dxftype()
        if kind == "INSERT" and depth < 20:
            walk(doc.blocks.get(e.dxf.name), layer, depth + 1)
        elif kind == "TEXT":
            print("TEXT", layer, e.dxf.text)
        elif kind == "MTEXT":
            print("TEXT", layer, e.plain_text())
        elif kind == "DIMENSION":
            text = e.dxf.get("text", "")
            if text in ("", "<>"):
                text = "%g" % round(e.get_measurement(), 3)
            print("DIM", layer, text)


walk(doc.modelspace(), None, 0)
