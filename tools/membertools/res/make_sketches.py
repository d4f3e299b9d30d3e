#!/usr/bin/python3
"""Draws the wall girt sketches of the load page (183 x 105 pixels): the
girt's channel against the wall, opening up or down, with its own weight P,
the wind Pw and, for sheeting on one side, the wall load P1 at e. Run it
again after changing a sketch; the PNG files are kept in this folder."""
import os
from PIL import Image, ImageDraw

W, H = 183, 105
HERE = os.path.dirname(os.path.abspath(__file__))


def arrow(d, x0, y0, x1, y1):
    d.line([(x0, y0), (x1, y1)], fill="black", width=1)
    if x0 == x1:  # vertical
        s = 1 if y1 > y0 else -1
        d.polygon([(x1, y1), (x1 - 3, y1 - 6 * s), (x1 + 3, y1 - 6 * s)], fill="black")
    else:
        s = 1 if x1 > x0 else -1
        d.polygon([(x1, y1), (x1 - 6 * s, y1 - 3), (x1 - 6 * s, y1 + 3)], fill="black")


def sketch(one_side, opening_up):
    img = Image.new("RGB", (W, H), "white")
    d = ImageDraw.Draw(img)
    # the wall sheeting on the girt's outer face (and the inner one)
    d.line([(70, 5), (70, 100)], fill="gray", width=2)
    if not one_side:
        d.line([(112, 5), (112, 100)], fill="gray", width=2)
    # the channel: web against the outer face, flanges inwards, lips up or down
    top, bot = 30, 75
    d.line([(74, top), (74, bot)], fill="black", width=2)
    d.line([(74, top), (106, top)], fill="black", width=2)
    d.line([(74, bot), (106, bot)], fill="black", width=2)
    if opening_up:
        d.line([(106, top), (106, top + 8)], fill="black", width=2)
        d.line([(106, bot), (106, bot - 8)], fill="black", width=2)
    else:
        d.line([(106, top), (106, top - 8)], fill="black", width=2)
        d.line([(106, bot), (106, bot + 8)], fill="black", width=2)
    # own weight P at the centre
    arrow(d, 90, 8, 90, 26)
    d.text((94, 8), "P", fill="black")
    # wind Pw on the wall
    arrow(d, 20, 52, 66, 52)
    d.text((24, 38), "Pw", fill="black")
    if one_side:
        # wall load P1 at e from the outer edge
        arrow(d, 60, 8, 60, 26)
        d.text((48, 8), "P1", fill="black")
        d.line([(60, 90), (74, 90)], fill="black", width=1)
        d.text((62, 92), "e", fill="black")
    return img


for ident, one_side, up in [(21009, True, True), (21017, True, False), (21012, False, True), (21015, False, False)]:
    sketch(one_side, up).save(os.path.join(HERE, f"{ident}.png"))
