# Reads a DXF file with ezdxf and prints its texts, one a line: the layer,
# the insertion point's x and y, and the text.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("TEXT MTEXT"):
    text = e.dxf.text if e.dxftype() == "TEXT" else e.text
    print(e.dxf.layer, "%.3f" % e.dxf.insert.x, "%.3f" % e.dxf.insert.y, text)
