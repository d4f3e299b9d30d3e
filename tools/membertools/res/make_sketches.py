#!/usr/bin/python3
"""Draws the member tools' sketches: the wall girt sketches of the load page
(183 x 105 pixels: the girt's channel against the wall, opening up or down,
with its own weight P, the wind Pw and, for sheeting on one side, the wall
load P1 at e); the bracing sketches (the span dialog, the column bracing
building and the fourteen panel forms with their parameters D1 to D3); the
truss web layouts and chord sections; the crane beam's end shapes and top
flange holes, the drawing information sketches (beam end, stiffeners,
supports, hole layouts, bracing) and the brake truss sketches of its help.
Run it again after changing a sketch; the PNG files are kept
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


# ------------------------------------------------------- crane beam drawing

PW, PH = 458, 194  # the drawing information page's picture


def hole(d, x, y, r=4, fill="red"):
    d.ellipse([(x - r, y - r), (x + r, y + r)], outline=fill, width=1)
    d.line([(x - r - 2, y), (x + r + 2, y)], fill=fill, width=1)
    d.line([(x, y - r - 2), (x, y + r + 2)], fill=fill, width=1)


def note(d, x, y, text, size=11, fill="black"):
    d.text((x, y), text, fill=fill, font=font(size))


def axis_v(d, x, y0, y1):
    for y in range(y0, y1, 10):
        d.line([(x, y), (x, min(y + 6, y1))], fill="gray", width=1)


def end_bay():
    """21021: the end (or expansion joint) bay: the column moved in by e from
    the axis, the beam end a from the axis, the end stiffener d from the end
    under the stop's flange."""
    img, d = canvas(PW, PH)
    ax = 120
    axis_v(d, ax, 5, 190)
    note(d, ax - 4, 2, "轴线", 10, "gray")
    # the column moved inwards by e
    line(d, [(ax + 40, 110), (ax + 40, 185)], width=3)
    line(d, [(ax + 80, 110), (ax + 80, 185)], width=3)
    # the beam: flanges and web, its end a from the axis
    x0 = ax + 15
    line(d, [(x0, 40), (430, 40)], width=3)
    line(d, [(x0, 105), (430, 105)], width=3)
    line(d, [(x0, 40), (x0, 105)], width=2)
    # the end stiffener d from the end, the stop above it
    line(d, [(x0 + 55, 40), (x0 + 55, 105)], width=2)
    line(d, [(x0 + 40, 25), (x0 + 70, 25)], width=2)
    line(d, [(x0 + 55, 25), (x0 + 55, 40)], width=2)
    note(d, x0 + 75, 18, "车挡")
    dim_h(d, ax, x0, 150, "a")
    dim_h(d, ax, ax + 60, 175, "e")
    dim_h(d, x0, x0 + 55, 70, "d")
    save(img, 21021)


def flat_support():
    """21022: the flat support: the base plate B x H under the bottom
    flange, welded all round with h, its bolt holes d0 at s from the ends."""
    img, d = canvas(PW, PH)
    # the elevation: beam end on the base plate
    line(d, [(30, 30), (190, 30)], width=3)
    line(d, [(30, 120), (190, 120)], width=3)
    line(d, [(40, 30), (40, 120)], width=2)
    line(d, [(20, 126), (200, 126)], width=2)
    line(d, [(20, 120), (20, 126)], width=2)
    line(d, [(200, 120), (200, 126)], width=2)
    d.polygon([(20, 120), (30, 120), (30, 126)], outline="black", fill="black")
    note(d, 60, 132, "h (围焊)")
    # the plan of the base plate: B along the beam, H across it
    L, T, R, B = 260, 30, 400, 160
    d.rectangle([(L, T), (R, B)], outline="black", width=2)
    d.rectangle([(L + 40, T), (R - 40, B)], outline="gray", width=1)
    for y in (T + 25, B - 25):
        for x in (L + 20, R - 20):
            hole(d, x, y)
    dim_h(d, L, R, T - 6, "H")
    dim_v(d, L - 10, T, B, "B")
    dim_h(d, R - 20, R, B + 18, "s")
    note(d, R + 8, T + 18, "d0", 11, "red")
    save(img, 21022)


def web_stiffener(ident, longitudinal):
    """21025, 21043: a stiffener against the web with its corner cuts h
    (across) and v (along) where it meets the flanges and the weld leg."""
    img, d = canvas(PW, PH)
    # the flange and the web seen in section
    line(d, [(60, 20), (260, 20)], width=3)
    line(d, [(60, 175), (260, 175)], width=3)
    line(d, [(60, 20), (60, 175)], width=3)
    # the stiffener plate with the cut corners
    h, v = 25, 30
    pts = [(60, 20 + v), (60 + h, 20), (200, 20), (200, 175), (60 + h, 175), (60, 175 - v)]
    line(d, pts + [pts[0]], width=2)
    dim_h(d, 60, 60 + h, 12, "h")
    dim_v(d, 40, 20, 20 + v, "v")
    # the weld along the web
    for y in range(20 + v + 5, 175 - v, 10):
        d.line([(62, y), (68, y + 5)], fill="black", width=1)
    note(d, 75, 95, "hf")
    note(d, 290, 80, "纵向加劲肋" if longitudinal else "横向加劲肋", 14)
    note(d, 290, 105, "（两端切角）" if longitudinal else "（与翼缘相交处切角）", 12)
    save(img, ident)


def projecting_support():
    """24015: the projecting end stiffener welded to both flanges, standing
    out below the bottom flange."""
    img, d = canvas(PW, PH)
    x = 120
    line(d, [(x, 25), (380, 25)], width=3)
    line(d, [(x, 140), (380, 140)], width=3)
    line(d, [(x + 10, 25), (x + 10, 140)], width=2)
    d.rectangle([(x - 6, 20), (x + 6, 165)], outline="black", width=2)
    d.polygon([(x + 6, 25), (x + 14, 25), (x + 6, 33)], fill="black")
    d.polygon([(x + 6, 140), (x + 14, 140), (x + 6, 132)], fill="black")
    note(d, x + 25, 30, "与上翼焊脚")
    note(d, x + 25, 115, "与下翼焊脚")
    dim_v(d, x - 18, 140, 165, "伸出长度")
    note(d, x - 75, 80, "突缘加劲肋")
    save(img, 24015)


def top_flange(ident, rail, brake):
    """The top flange plan at the beam end with its holes: the beam-to-column
    holes d1..d3 from the axis, the rail holes Sh apart in groups S apart,
    and a bolted brake plate (d4, d5) or brake truss (end diagonal and
    vertical members as chosen) beside it. brake: None, "plate" or a pair
    (end diagonal, verticals)."""
    img, d = canvas(PW, PH)
    ax, T, B = 30, 60, 110
    axis_v(d, ax, 5, 190)
    x0 = ax + 8
    line(d, [(x0, T), (450, T)], width=2)
    line(d, [(x0, B), (450, B)], width=2)
    line(d, [(x0, T), (x0, B)], width=2)
    d.line([(x0, (T + B) // 2), (450, (T + B) // 2)], fill="gray", width=1)
    # beam to column: two rows, d1 from the axis, d2 apart, d3 from the edges
    for x in (ax + 30, ax + 60):
        for y in (T + 12, B - 12):
            hole(d, x, y, 3)
    dim_h(d, ax, ax + 30, T - 35, "d1")
    dim_h(d, ax + 30, ax + 60, T - 35, "d2")
    dim_v(d, ax + 75, B - 12, B, "d3", left=False)
    if rail:
        for g in (150, 330):
            for x in (g, g + 40):
                for y in (T + 18, B - 18):
                    hole(d, x, y, 3, "blue")
        dim_h(d, 150, 190, B + 14, "Sh")
        dim_h(d, 150, 330, B + 40, "S")
    if brake == "plate":
        d.rectangle([(x0, 20), (450, T - 10)], outline="gray", width=1)
        note(d, 380, 4, "制动板")
        for x in range(ax + 90, 450, 60):
            hole(d, x, T - 2, 3)
        dim_h(d, ax + 60, ax + 90, T - 20, "d4")
        dim_h(d, ax + 90, ax + 150, T - 48, "d5")
    elif brake:
        diagonal, verticals = brake
        y = 15
        line(d, [(x0, y), (450, y)], width=1)
        nodes = list(range(ax + 90, 450, 80))
        first = ax + 90 if diagonal else ax + 130
        if diagonal:
            line(d, [(x0, y), (nodes[0], T - 2)], width=1)
        for k, x in enumerate(nodes):
            hole(d, x, T - 2, 3)
            if k + 1 < len(nodes):
                line(d, [(x, T - 2), (x + 40, y)], width=1)
                line(d, [(x + 40, y), (nodes[k + 1], T - 2)], width=1)
            if verticals:
                line(d, [(x, T - 2), (x, y)], width=1)
        note(d, 380, 20, "制动桁架")
        if diagonal:
            dim_h(d, ax + 60, first, T + 2, "d4")
        dim_h(d, nodes[0], nodes[0] + 80, T - 32, "d5")
    save(img, ident)


def support_bolts(ident, kind):
    """21047..21049: the holes joining the bottom flange (flat support) or the
    projecting stiffener (projecting support, both) to the support: d1 from
    the axis, d2 apart along the beam, d3 apart across it."""
    img, d = canvas(PW, PH)
    ax = 60
    axis_v(d, ax, 5, 190)
    line(d, [(ax + 8, 50), (420, 50)], width=2)
    line(d, [(ax + 8, 140), (420, 140)], width=2)
    line(d, [(ax + 8, 50), (ax + 8, 140)], width=2)
    xs = (ax + 60, ax + 120) if kind != 1 else (ax + 60,)
    for x in xs:
        for y in (70, 120):
            hole(d, x, y)
    dim_h(d, ax, ax + 60, 30, "d1")
    if len(xs) > 1:
        dim_h(d, ax + 60, ax + 120, 165, "d2")
    dim_v(d, ax + 150, 70, 120, "d3", left=False)
    note(d, 260, 85, ("平板支座", "突缘支座", "平板及突缘支座")[kind], 14)
    note(d, 260, 110, "下翼缘与支座连接螺栓孔", 12)
    save(img, ident)


def beam_link():
    """21046: the bolts joining two adjacent beams through their projecting
    stiffeners and the filler plate: d1 from the stiffener top, d2 apart
    vertically, d3 apart horizontally; the filler's width and height."""
    img, d = canvas(PW, PH)
    for x in (200, 236):
        d.rectangle([(x, 20), (x + 10, 170)], outline="black", width=2)
    line(d, [(60, 25), (200, 25)], width=3)
    line(d, [(60, 150), (200, 150)], width=3)
    line(d, [(246, 25), (400, 25)], width=3)
    line(d, [(246, 150), (400, 150)], width=3)
    d.rectangle([(210, 60), (236, 140)], outline="gray", width=1)
    note(d, 140, 160, "填板")
    # the side view of the stiffener with the holes
    sx = 330
    for y in (60, 90, 120):
        for x in (sx, sx + 30):
            hole(d, x, y, 3)
    dim_v(d, sx - 20, 25, 60, "d1")
    dim_v(d, sx - 20, 60, 90, "d2")
    dim_h(d, sx, sx + 30, 175, "d3")
    note(d, 60, 40, "d0: 连接螺栓孔", 11, "red")
    save(img, 21046)


def brace_rib(ident, to_bottom):
    """21044, 21045: the vertical bracing's stiffener and its holes d1 from
    the top flange, d2 apart, groups d3 apart, d4 from the stiffener edge;
    the stiffener stops short of the bottom flange or bears on it."""
    img, d = canvas(PW, PH)
    line(d, [(40, 20), (300, 20)], width=3)
    line(d, [(40, 175), (300, 175)], width=3)
    line(d, [(40, 20), (40, 175)], width=3)
    bot = 175 if to_bottom else 150
    d.rectangle([(40, 20), (140, bot)], outline="black", width=2)
    for y in (50, 80, 120):
        hole(d, 115, y, 3)
    dim_v(d, 160, 20, 50, "d1", left=False)
    dim_v(d, 160, 50, 80, "d2", left=False)
    dim_v(d, 190, 50, 120, "d3", left=False)
    dim_h(d, 115, 140, 190 if to_bottom else 165, "d4")
    note(d, 230, 60, "与下翼刨平顶紧" if to_bottom else "与横加劲肋相同", 13)
    # the horizontal auxiliary truss: panels S, holes d4 / d5
    note(d, 230, 90, "水平辅助桁架节间 S", 11)
    save(img, ident)


def brake_truss_help(ident, diagonal, verticals):
    """22034..22037: the brake or auxiliary truss for the help: with or
    without the end diagonal and the vertical members."""
    img, d = canvas(414, 198)
    L, R, T, B, n = 20, 394, 40, 150, 6
    p = (R - L) / n
    line(d, [(L, B), (R, B)], width=3)  # the beam's top flange
    line(d, [(L, T), (R, T)])
    line(d, [(L, T), (L, B)])
    for k in range(n):
        x = L + k * p
        if k == 0 and not diagonal:
            pass
        else:
            line(d, [(x, T if k % 2 == 0 else B), (x + p, B if k % 2 == 0 else T)], width=1)
        if verticals and k > 0:
            line(d, [(x, T), (x, B)], width=1)
    note(d, L, B + 8, "吊车梁")
    note(d, L, T - 22, ("梁端设斜腹杆" if diagonal else "梁端不设斜腹杆") + ("，设直腹杆" if verticals else "，不设直腹杆"))
    save(img, ident)


end_bay()
flat_support()
web_stiffener(21025, False)
web_stiffener(21043, True)
projecting_support()
for ident, rail, brake in ((21040, True, None), (21039, False, None), (21037, True, "plate"), (21038, False, "plate"),
                           (21052, True, (True, True)), (21042, False, (True, True)),
                           (21054, True, (False, True)), (21056, False, (False, True)),
                           (21050, True, (True, False)), (21057, False, (True, False)),
                           (21053, True, (False, False)), (21055, False, (False, False))):
    top_flange(ident, rail, brake)
for ident, kind in ((21047, 0), (21048, 1), (21049, 2)):
    support_bolts(ident, kind)
beam_link()
brace_rib(21044, False)
brace_rib(21045, True)
for ident, diagonal, verticals in ((22034, False, False), (22035, False, True), (22036, True, False), (22037, True, True)):
    brake_truss_help(ident, diagonal, verticals)
