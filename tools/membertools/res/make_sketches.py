#!/usr/bin/python3
"""Draws the member tools' sketches: the wall girt sketches of the load page
(183 x 105 pixels: the girt's channel against the wall, opening up or down,
with its own weight P, the wind Pw and, for sheeting on one side, the wall
load P1 at e); the bracing sketches (the span dialog, the column bracing
building and the fourteen panel forms with their parameters D1 to D3); the
truss web layouts and chord sections; the crane beam's end shapes and top
flange holes. Run it again after changing a sketch; the PNG files are kept
in this folder and listed in membertools.qrc."""
import os
from PIL import Image, ImageDraw, ImageFont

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


# ---------------------------------------------------------------- helpers

CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def font(size=12):
    try:
        return ImageFont.truetype(CJK, size)
    except OSError:
        return ImageFont.load_default()


def canvas(w, h):
    img = Image.new("RGB", (w, h), "white")
    return img, ImageDraw.Draw(img)


def line(d, pts, width=2, fill="black"):
    d.line(pts, fill=fill, width=width)


def dim_h(d, x0, x1, y, label, f=None):
    """A horizontal dimension from x0 to x1 at y with ticks and its label."""
    d.line([(x0, y), (x1, y)], fill="blue", width=1)
    for x in (x0, x1):
        d.line([(x, y - 4), (x, y + 4)], fill="blue", width=1)
    f = f or font(11)
    w = d.textlength(label, font=f)
    d.text(((x0 + x1 - w) / 2, y - 15), label, fill="blue", font=f)


def dim_v(d, x, y0, y1, label, f=None, left=True):
    """A vertical dimension from y0 to y1 at x with ticks and its label."""
    d.line([(x, y0), (x, y1)], fill="blue", width=1)
    for y in (y0, y1):
        d.line([(x - 4, y), (x + 4, y)], fill="blue", width=1)
    f = f or font(11)
    w = d.textlength(label, font=f)
    d.text((x - w - 4 if left else x + 5, (y0 + y1) / 2 - 7), label, fill="blue", font=f)


def save(img, ident):
    img.save(os.path.join(HERE, f"{ident}.png"))


# ---------------------------------------------------------------- bracing

def span_dialog():
    """24000: the span groups of the roof bracing: n spans of one length."""
    img, d = canvas(300, 110)
    x0, w, top, bot = 20, 65, 20, 70
    line(d, [(x0, top), (x0 + 4 * w, top)])
    line(d, [(x0, bot), (x0 + 4 * w, bot)])
    for k in range(5):
        line(d, [(x0 + k * w, top), (x0 + k * w, bot)])
    for k in range(4):
        line(d, [(x0 + k * w, bot), (x0 + (k + 1) * w, top)], width=1)
        line(d, [(x0 + k * w, top), (x0 + (k + 1) * w, bot)], width=1)
    dim_h(d, x0, x0 + w, bot + 18, "跨度")
    dim_h(d, x0, x0 + 4 * w, 12 + 0, "跨数 × 跨度")
    save(img, 24000)


def column_building():
    """24001: a portal frame building with a column bracing between two
    columns, the wind-loaded width hatched."""
    img, d = canvas(450, 200)
    base, top, corbel = 175, 35, 95
    cols = [60, 170, 280, 390]
    line(d, [(20, base), (430, base)], width=1)
    for x in cols:
        line(d, [(x, base), (x, top)])
    line(d, [(cols[0], top), (cols[-1], top)])
    # the bracing between the second and third columns, a cross per tier
    a, b = cols[1], cols[2]
    line(d, [(a, base), (b, corbel)], width=1)
    line(d, [(b, base), (a, corbel)], width=1)
    line(d, [(a, corbel), (b, top)], width=1)
    line(d, [(b, corbel), (a, top)], width=1)
    line(d, [(a, corbel), (b, corbel)], width=1)
    # the wind-loaded width on the gable, hatched
    for k in range(0, 110, 8):
        d.line([(cols[0] + k, top + 2), (cols[0] + k + 20, top + 22)], fill="gray", width=1)
    f = font(11)
    d.text((392, top - 8), "柱顶标高", fill="black", font=f)
    d.text((392, corbel - 8), "牛腿标高", fill="black", font=f)
    d.text((392, base - 18), "柱底标高", fill="black", font=f)
    dim_h(d, cols[0], cols[1], 18, "承担风载宽度", f)
    dim_h(d, a, b, base + 15, "柱距", f)
    save(img, 24001)


def panel(ident, draw):
    """A bay of a column bracing between two columns (panel forms)."""
    img, d = canvas(230, 260)
    L, R, T, B = 40, 160, 20, 230
    line(d, [(L, T - 10), (L, B + 10)], width=3)
    line(d, [(R, T - 10), (R, B + 10)], width=3)
    draw(d, L, R, T, B)
    save(img, ident)


def panel_forms():
    h = lambda T, B, f: B - (B - T) * f  # a height f of the panel from the bottom

    def cross(d, L, R, y0, y1):
        line(d, [(L, y0), (R, y1)], width=1)
        line(d, [(R, y0), (L, y1)], width=1)

    def strut(d, L, R, y):
        line(d, [(L, y), (R, y)], width=1)

    forms = {
        24016: lambda d, L, R, T, B: None,
        24017: lambda d, L, R, T, B: (cross(d, L, R, B, T), dim_v(d, R + 25, B, T, "D1", left=False)),
        24018: lambda d, L, R, T, B: (cross(d, L, R, B, h(T, B, .5)), cross(d, L, R, h(T, B, .5), T),
                                      strut(d, L, R, h(T, B, .5)), dim_v(d, R + 25, B, h(T, B, .5), "D1", left=False)),
        24019: lambda d, L, R, T, B: (cross(d, L, R, B, h(T, B, 1 / 3)), cross(d, L, R, h(T, B, 1 / 3), h(T, B, 2 / 3)),
                                      cross(d, L, R, h(T, B, 2 / 3), T), strut(d, L, R, h(T, B, 1 / 3)),
                                      strut(d, L, R, h(T, B, 2 / 3)),
                                      dim_v(d, R + 25, B, h(T, B, 1 / 3), "D1", left=False),
                                      dim_v(d, R + 25, h(T, B, 1 / 3), h(T, B, 2 / 3), "D2", left=False)),
        # inverted V, apex at the top at D1 from the left column
        24020: lambda d, L, R, T, B: (line(d, [(L, h(T, B, .15)), (L + 60, T)], 1), line(d, [(R, h(T, B, .15)), (L + 60, T)], 1),
                                      strut(d, L, R, T), dim_h(d, L, L + 60, T - 5, "D1"),
                                      dim_v(d, R + 25, B, h(T, B, .15), "D2", left=False)),
        24021: lambda d, L, R, T, B: (line(d, [(L, T), (L + 60, B)], 1), line(d, [(R, T), (L + 60, B)], 1),
                                      strut(d, L, R, T), dim_h(d, L, L + 60, B + 15, "D1")),
        # struts from the column sides up to the top, D1 from the columns
        24022: lambda d, L, R, T, B: (line(d, [(L, h(T, B, .3)), (L + 40, T)], 1), line(d, [(R, h(T, B, .3)), (R - 40, T)], 1),
                                      strut(d, L, R, T), dim_h(d, L, L + 40, T - 5, "D1"),
                                      dim_v(d, R + 25, B, h(T, B, .3), "D2", left=False)),
        24023: lambda d, L, R, T, B: (line(d, [(L, T), (L + 40, B)], 1), line(d, [(R, T), (R - 40, B)], 1),
                                      strut(d, L, R, T), dim_h(d, L, L + 40, B + 15, "D1")),
        24024: lambda d, L, R, T, B: (line(d, [(L, B), (L + 60, h(T, B, 2 / 3))], 1),
                                      line(d, [(R, B), (L + 60, h(T, B, 2 / 3))], 1), strut(d, L, R, h(T, B, 2 / 3)),
                                      line(d, [(L, h(T, B, 2 / 3) - 20), (L + 40, T)], 1),
                                      line(d, [(R, h(T, B, 2 / 3) - 20), (R - 40, T)], 1), strut(d, L, R, T),
                                      dim_v(d, R + 25, B, h(T, B, 2 / 3), "D1", left=False),
                                      dim_h(d, L, L + 40, T - 5, "D2")),
        24025: lambda d, L, R, T, B: (cross(d, L, R, h(T, B, .1), h(T, B, .9)),
                                      dim_v(d, R + 25, B, h(T, B, .1), "D1", left=False),
                                      dim_v(d, R + 25, h(T, B, .1), h(T, B, .9), "D2", left=False)),
        24026: lambda d, L, R, T, B: (cross(d, L, R, h(T, B, .05), h(T, B, .45)), cross(d, L, R, h(T, B, .55), h(T, B, .95)),
                                      dim_v(d, R + 25, B, h(T, B, .05), "D1", left=False),
                                      dim_v(d, R + 25, h(T, B, .05), h(T, B, .45), "D2", left=False),
                                      dim_v(d, R + 25, h(T, B, .45), h(T, B, .55), "D3", left=False)),
        24027: lambda d, L, R, T, B: (cross(d, L, R, h(T, B, .04), h(T, B, .32)), cross(d, L, R, h(T, B, .36), h(T, B, .64)),
                                      cross(d, L, R, h(T, B, .68), h(T, B, .96)),
                                      dim_v(d, R + 25, h(T, B, .04), h(T, B, .32), "D2", left=False),
                                      dim_v(d, R + 25, h(T, B, .32), h(T, B, .36), "D3", left=False)),
        # portal truss: chords at the top and at D1, end panels D2 wide,
        # knee struts down to D3
        24028: lambda d, L, R, T, B: (strut(d, L, R, T), strut(d, L, R, h(T, B, .8)),
                                      line(d, [(L + 40, T), (L + 40, h(T, B, .8))], 1),
                                      line(d, [(R - 40, T), (R - 40, h(T, B, .8))], 1),
                                      line(d, [(L, h(T, B, .8)), (L + 40, T)], 1), line(d, [(R, h(T, B, .8)), (R - 40, T)], 1),
                                      line(d, [(L, h(T, B, .4)), (L + 40, h(T, B, .8))], 1),
                                      line(d, [(R, h(T, B, .4)), (R - 40, h(T, B, .8))], 1),
                                      dim_v(d, R + 25, B, h(T, B, .8), "D1", left=False), dim_h(d, L, L + 40, T - 5, "D2"),
                                      dim_v(d, L - 15, B, h(T, B, .4), "D3")),
        24029: lambda d, L, R, T, B: (strut(d, L, R, T), strut(d, L, R, h(T, B, 2 / 3)),
                                      *(line(d, [(L + 30 * k, h(T, B, 2 / 3)), (L + 30 * (k + 1), T)], 1) for k in range(4)),
                                      line(d, [(L, B - 30), (L + 40, h(T, B, 2 / 3))], 1),
                                      line(d, [(R, B - 30), (R - 40, h(T, B, 2 / 3))], 1),
                                      dim_v(d, R + 25, B, h(T, B, 2 / 3), "D1", left=False), dim_h(d, L, L + 30, T - 5, "D2")),
    }
    for ident, draw in forms.items():
        panel(ident, draw)


# ---------------------------------------------------------------- trusses

def truss(ident, verticals, w=300, h=110):
    """A parallel chord truss: no verticals, end verticals or all."""
    img, d = canvas(w, h)
    L, R, T, B, n = 15, w - 35, 25, h - 30, 8
    p = (R - L) / n
    line(d, [(L, T), (R, T)])
    line(d, [(L + p / 2, B), (R - p / 2, B)])
    for k in range(n):
        x = L + k * p
        line(d, [(x, T), (x + p / 2, B)], width=1)
        line(d, [(x + p / 2, B), (x + p, T)], width=1)
        if verticals == 2 or (verticals == 1 and k in (0, n - 1)):
            line(d, [(x + p / 2, T), (x + p / 2, B)], width=1)
    dim_v(d, R + 12, T, B, "H", left=False)
    dim_h(d, L, R, h - 8, "L")
    save(img, ident)


def chord(ident, top):
    """A purlin truss chord: the U channel (57 + t high) with the web
    members welded in, from the top chord or the bottom chord."""
    img, d = canvas(350, 260)
    cx, y0 = 175, 70 if top else 190
    s = 1 if top else -1
    b, hh = 120, 110
    # the channel, opening towards the web members
    line(d, [(cx - b / 2, y0), (cx + b / 2, y0)], width=4)
    line(d, [(cx - b / 2, y0), (cx - b / 2, y0 + s * 60)], width=4)
    line(d, [(cx + b / 2, y0), (cx + b / 2, y0 + s * 60)], width=4)
    # the pipe web members reaching into the channel
    for dx in (-25, 25):
        line(d, [(cx + dx - 8, y0 + s * 50), (cx + dx * 3 - 8, y0 + s * 160)], width=1)
        line(d, [(cx + dx + 8, y0 + s * 50), (cx + dx * 3 + 8, y0 + s * 160)], width=1)
    dim_h(d, cx - b / 2, cx + b / 2, y0 - s * 15 - (5 if top else -12), "B")
    dim_v(d, cx - b / 2 - 20, y0, y0 + s * 60, "H=57+t")
    d.text((cx + b / 2 + 8, y0 + s * 25), "t", fill="blue", font=font(12))
    d.text((20, 235 if top else 10), "上弦" if top else "下弦", fill="black", font=font(14))
    save(img, ident)


# ---------------------------------------------------------------- crane beam

def crane_end(ident, shape):
    """The beam's reduced end: tapered, square step or arc step, with the
    end height hd and the lengths su and sd."""
    img, d = canvas(175, 110)
    L, R, T, B = 10, 165, 15, 85
    end_b = 50  # the bottom of the reduced end
    step = 60
    line(d, [(L, T), (R, T)])
    line(d, [(L, T), (L, end_b)])
    if shape == 0:
        line(d, [(L, end_b), (L + 30, end_b)])
        line(d, [(L + 30, end_b), (L + 30 + step, B)])
    elif shape == 1:
        line(d, [(L, end_b), (L + 45, end_b)])
        line(d, [(L + 45, end_b), (L + 45, B)])
    else:
        line(d, [(L, end_b), (L + 40, end_b)])
        d.arc([(L + 20, end_b), (L + 60, B + (B - end_b))], 270, 360, fill="black", width=2)
    line(d, [(L + (30 + step if shape == 0 else 45 if shape == 1 else 40), B), (R, B)])
    dim_v(d, L + 8, T, end_b, "hd", left=False)
    dim_h(d, L, L + 30, B + 14, "su")
    if shape == 0:
        dim_h(d, L + 30, L + 30 + step, B + 14, "sd")
    save(img, ident)


def crane_holes():
    """21019: the I-section's top flange with the rail holes d1 at e1 on both
    sides of the axis and the extra holes d2 at e2."""
    img, d = canvas(300, 200)
    cx, T = 150, 50
    line(d, [(cx - 110, T), (cx + 110, T)], width=3)
    line(d, [(cx - 110, T + 16), (cx + 110, T + 16)], width=3)
    line(d, [(cx - 110, T), (cx - 110, T + 16)], width=3)
    line(d, [(cx + 110, T), (cx + 110, T + 16)], width=3)
    line(d, [(cx - 5, T + 16), (cx - 5, 185)], width=3)
    line(d, [(cx + 5, T + 16), (cx + 5, 185)], width=3)
    d.line([(cx, 15), (cx, 195)], fill="gray", width=1)
    for x, r in ((cx - 45, 5), (cx + 45, 5), (cx - 85, 4), (cx + 85, 4)):
        d.line([(x - r, T), (x - r, T + 16)], fill="red", width=1)
        d.line([(x + r, T), (x + r, T + 16)], fill="red", width=1)
    dim_h(d, cx, cx + 45, T - 8, "e1")
    dim_h(d, cx, cx - 85, T + 40, "e2")
    d.text((cx + 50, T + 20), "d1", fill="red", font=font(11))
    d.text((cx - 105, T + 20), "d2", fill="red", font=font(11))
    save(img, 21019)


span_dialog()
column_building()
panel_forms()
for ident, verticals in ((173, 0), (24013, 1), (24014, 2), (24002, 0), (24011, 1), (24012, 2)):
    truss(ident, verticals)
chord(24007, True)
chord(24010, False)
for ident, shape in ((21034, 0), (21035, 1), (21036, 2)):
    crane_end(ident, shape)
crane_holes()
