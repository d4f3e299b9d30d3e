#!/usr/bin/python3
"""Reads byte strings as hex, one a line, and prints each decoded by Python's
UTF-8 codec with errors="replace" (an independent decoder that replaces each
maximal ill-formed subpart by U+FFFD), encoded again as hex."""
import sys

with open(sys.argv[1]) as f:
    for line in f.read().splitlines():
        print(bytes.fromhex(line).decode("utf-8", "replace").encode("utf-8").hex())
