#!/usr/bin/python3
"""Lists the runs of the rich strings of an .xlsx, read from its shared
strings with the standard library: one line a run, its vertical alignment
("none" when plain), a space and its text."""
import sys, zipfile
import xml.etree.ElementTree as ET

ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read("xl/sharedStrings.xml"))
for si in root.findall("m:si", ns):
    for r in si.findall("m:r", ns):
        va = r.find("m:rPr/m:vertAlign", ns)
        print(va.get("val") if va is not None else "none", r.find("m:t", ns).text or "")
