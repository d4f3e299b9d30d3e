#!/usr/bin/python3
"""Reads the pictures of a .docx with python-docx and Pillow (independent
readers) and prints them as JSON: for each inline picture the text of the
paragraph before it, its shown width in EMU and its pixel size."""
import io, json, sys
import docx
from PIL import Image

d = docx.Document(sys.argv[1])
ns = "{http://schemas.openxmlformats.org/drawingml/2006/main}blip"
rel = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed"
pictures, before = [], ""
for p in d.paragraphs:
    for blip in p._p.iter(ns):
        im = Image.open(io.BytesIO(d.part.related_parts[blip.get(rel)].blob))
        pictures.append({"after": before, "size": list(im.size), "format": im.format})
    if p.text:
        before = p.text
shapes = [s.width for s in d.inline_shapes]
print(json.dumps({"pictures": pictures, "widths": shapes}, ensure_ascii=False))
