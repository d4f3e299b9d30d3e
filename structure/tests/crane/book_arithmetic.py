#!/usr/bin/python3
"""Checks the arithmetic of a calculation book written as plain text: in
every line "name=expression=...=value unit" each purely numeric expression
must evaluate to the value that ends the line. Lines that go on (a tab
continuation starting with + or =) are joined first; a shear named earlier
(Vml) stands for its value. Prints "checked N bad M" and each bad line."""
import re
import sys

ALLOWED = re.compile(r"^[0-9.+\-*/()e ]+$")
VALUE = re.compile(r"^(-?[0-9.]+(?:e[-+]?[0-9]+)?) ?(kN\*m|kN|kg|t)?$")

text = open(sys.argv[1], encoding="utf-8").read()
lines = []
for line in text.split("\n"):
    stripped = line.lstrip("\t")
    if lines and line.startswith("\t\t\t") and stripped[:1] in "+=":
        lines[-1] += stripped
    else:
        lines.append(line)

known = {}
checked = 0
bad = []
for line in lines:
    body = line.strip().split("：")[-1]
    parts = body.split("=")
    if len(parts) < 3:
        continue
    m = VALUE.match(parts[-1].strip())
    if not m:
        continue
    value = float(m.group(1))
    name = parts[0].strip()
    for expr in parts[1:-1]:
        e = expr.replace("×", "*").replace("^", "**")
        for k, v in known.items():
            e = e.replace(k, "(%r)" % v)
        if not ALLOWED.match(e.replace("**", "*")):
            continue
        try:
            got = eval(e)
        except Exception:
            continue
        checked += 1
        if abs(got - value) > 1e-4 * max(1.0, abs(value)):
            bad.append("%s: %r != %r" % (line.strip(), got, value))
    if re.match(r"^V[a-z]+$", name):
        known[name] = value
print("checked %d bad %d" % (checked, len(bad)))
for b in bad:
    print(b)
