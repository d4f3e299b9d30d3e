#!/usr/bin/python3
"""Reads an .xlsx with openpyxl (an independent reader) and prints the cells
of its first sheet as JSON {"A1": value, ...}, their alignments and the
number formats other than General."""
import json, sys
import openpyxl

ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells, align, fmt = {}, {}, {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = c.value
            if c.number_format != "General":
                fmt[c.coordinate] = c.number_format
        if c.alignment is not None and c.alignment.horizontal:
            align[c.coordinate] = c.alignment.horizontal
print(json.dumps({"cells": cells, "align": align, "fmt": fmt}, ensure_ascii=False))
