"""The fruit shop: an outdoor stall with eight tiers of steps for the fruits, and the
32 fruits "mapplay2/item_1.png" to "item_32.png".

The game places every fruit by its centre at a fixed point.  Those points
lie on eight rows that fall to the right (y + 0.4 x about constant along a
row), so each row gets a tier of steps, seen from the front, with one flat
step under each fruit's foot.  Each group of items is one fruit; items 27 and 28 are the same
kiwi, whole on the shelf (27) and cut open where it is carried (28).

Pieces (bottom-left corners in design points): ban1 the stall's back and
awning, ban2 the tiers (both at (0, 60), behind the fruits); ban5 at (0, 0)
and ban4 at (125, 0) the stall's front counter (in front of the fruits, under
their feet); ban3 at the right edge, drawn over Mommy.
"""

import math

import style as S
from gen_shop_kit import Piece, rpoly_d, poly, lin, ground, board

W, H = 800, 480

POS = {
    1: (291, 315), 2: (348, 296), 3: (403, 278), 4: (231, 311), 5: (265, 293), 6: (196, 301),
    7: (230, 283), 8: (297, 287), 9: (323, 275), 10: (346, 271), 11: (369, 262), 12: (284, 273),
    13: (304, 261), 14: (325, 253), 15: (344, 245), 16: (258, 263), 17: (281, 249), 18: (306, 239),
    19: (123, 265), 20: (155, 249), 21: (204, 235), 22: (253, 216), 23: (77, 243), 24: (111, 220),
    25: (155, 199), 26: (199, 181), 27: (24, 216), 28: (61, 194), 29: (118, 175), 30: (159, 152),
    31: (81, 169), 32: (135, 137),
}

# item numbers -> (fruit, width, height)
KIND = {}
for _n in (1, 2, 3):
    KIND[_n] = ("apple", 46, 48)
for _n in (4, 5, 6, 7):
    KIND[_n] = ("orange", 44, 44)
for _n in (8, 9, 10, 11):
    KIND[_n] = ("strawberry", 36, 42)
for _n in (12, 13, 14, 15):
    KIND[_n] = ("lemon", 42, 32)
for _n in (16, 17, 18):
    KIND[_n] = ("pear", 38, 50)
for _n in (19, 20):
    KIND[_n] = ("banana", 60, 44)
for _n in (21, 22):
    KIND[_n] = ("grapes", 42, 54)
for _n in (23, 24):
    KIND[_n] = ("pineapple", 40, 68)
for _n in (25, 26):
    KIND[_n] = ("watermelon", 58, 46)
KIND[27] = ("kiwi", 42, 36)
KIND[28] = ("kiwi_half", 44, 44)
KIND[29] = ("cherries", 40, 46)
KIND[30] = ("peach", 44, 44)
KIND[31] = ("blueberries", 44, 40)
KIND[32] = ("dragonfruit", 44, 54)

# a little tilt so that fruits of one group do not look stamped
TILT = {1: -6, 2: 4, 3: 0, 4: 0, 5: 8, 6: -8, 7: 6, 8: -8, 9: 6, 10: -2, 11: 8,
        12: -8, 13: 8, 14: -6, 15: 4, 16: -6, 17: 6, 18: 0, 19: 0, 20: -6, 21: -5, 22: 6,
        23: -3, 24: 4, 25: 0, 26: -5}

# the fruits are drawn on a small grid and shown a little larger
GROW = 1.2

ROWS = [
    [1, 2, 3],
    [4, 5, 8, 9, 10, 11],
    [6, 7, 12, 13, 14, 15],
    [16, 17, 18],
    [19, 20, 21, 22],
    [23, 24, 25, 26],
    [27, 28, 29, 30],
    [31, 32],
]


def hl(cx, cy, rx, ry, angle=-30, op=0.55):
    return S.highlight(cx, cy, rx, ry, angle, op)


def leaf(s, x, y, ang, ln=14, col="#4cb83a"):
    d = "M%g %g q%g %g %g 0 q%g %g %g 0 Z" % (x, y, ln / 2, -ln / 2.6, ln, -ln / 2, ln / 2.6, -ln)
    return '<g transform="rotate(%g %g %g)">%s</g>' % (ang, x, y, S.shape(s, d, col, width=1.8))


def stem(x0, y0, x1, y1, width=3.5):
    return S.path("M%g %g Q%g %g %g %g" % (x0, y0, (x0 + x1) / 2 + 2, (y0 + y1) / 2, x1, y1), "none",
                  stroke="#6b3e1e", width=width)


def f_apple(s, w, h):
    d = ("M23 14 C18 12 14 11 10 13 C3 17 2 28 5 36 C8 44 14 %g 19 %g C21 %g 22 %g 23 %g "
         "C24 %g 25 %g 27 %g C32 %g 38 44 41 36 C44 28 43 17 36 13 C32 11 28 12 23 14 Z"
         % (h - 3, h - 3, h - 4, h - 4, h - 4, h - 4, h - 4, h - 3, h - 3))
    return [ground(23, h - 2, 16), S.shape(s, d, "#e8262f"), stem(23, 15, 26, 4),
            leaf(s, 25, 8, -20, 14), hl(13, 22, 4, 7, 25, 0.7)]


def f_orange(s, w, h):
    e = [ground(22, h - 2, 16), S.circle(s, 22, 24, 19, "#ff9416")]
    for x, y in ((14, 20), (26, 16), (30, 30), (18, 33), (22, 25)):
        e.append('<circle cx="%g" cy="%g" r="1" fill="#d96f00" fill-opacity="0.5"/>' % (x, y))
    e += [S.shape(s, "M19 7 Q22 4 25 7 Q22 9 19 7 Z", "#3a8f2c", width=1.5), leaf(s, 23, 6, -10, 12),
          hl(14, 16, 4, 6, 30, 0.65)]
    return e


def f_strawberry(s, w, h):
    d = "M18 %g C8 %g 3 26 3 18 C3 11 10 9 18 11 C26 9 33 11 33 18 C33 26 28 %g 18 %g Z" % (
        h - 3, h - 10, h - 10, h - 3)
    e = [ground(18, h - 2, 11), S.shape(s, d, "#ef2d45")]
    for x, y in ((10, 18), (18, 17), (26, 18), (13, 25), (23, 25), (18, 32), (9, 24), (27, 24)):
        e.append('<ellipse cx="%g" cy="%g" rx="1.2" ry="1.8" fill="#ffe58a"/>' % (x, y))
    e.append(S.shape(s, "M18 13 L9 8 L15 9 L12 3 L18 8 L24 3 L21 9 L27 8 Z", "#3ea12f", width=1.6))
    e.append(hl(10, 15, 2.5, 4, 30, 0.55))
    return e


def f_lemon(s, w, h):
    d = "M4 17 C4 14 6 13 8 12 C12 5 30 5 34 12 C36 13 38 14 38 17 C38 20 36 21 34 22 C30 29 12 29 8 22 C6 21 4 20 4 17 Z"
    return [ground(21, h - 3, 15), '<g transform="translate(0 1)">%s</g>' % S.shape(s, d, "#ffd925"),
            leaf(s, 24, 8, -40, 11), hl(14, 12, 5, 2.5, -10, 0.7)]


def f_pear(s, w, h):
    d = ("M19 10 C24 10 25 16 26 20 C28 26 35 30 35 38 C35 %g 27 %g 19 %g C11 %g 3 %g 3 38 "
         "C3 30 10 26 12 20 C13 16 14 10 19 10 Z" % (h - 7, h - 3, h - 3, h - 3, h - 7))
    return [ground(19, h - 2, 14), S.shape(s, d, "#b5d334"), stem(19, 11, 21, 2, 3),
            leaf(s, 21, 6, 10, 11), hl(10, 32, 3, 7, 15, 0.55)]


def f_banana(s, w, h):
    e = [ground(30, h - 2, 24)]
    for i, (dy, c) in enumerate(((0, "#ffd52e"), (8, "#ffcf1f"), (16, "#ffe04a"))):
        d = ("M8 %g C12 %g 30 %g 54 %g C56 %g 56 %g 54 %g C36 %g 16 %g 10 %g C6 %g 6 %g 8 %g Z"
             % (8 + dy, 24 + dy, 30 + dy, 12 + dy, 13 + dy, 16 + dy, 17 + dy, 36 + dy, 32 + dy,
                14 + dy, 12 + dy, 9 + dy, 8 + dy))
        e.append(S.shape(s, d, c, width=2.2))
    e.append(S.rect(s, 3, 4, 9, 10, "#8a6a2a", r=3, width=1.6))
    e.append('<circle cx="54" cy="14" r="1.8" fill="#6b4a1e"/><circle cx="54" cy="22" r="1.8" fill="#6b4a1e"/>'
             '<circle cx="54" cy="30" r="1.8" fill="#6b4a1e"/>')
    e.append(hl(26, 18, 9, 2, -10, 0.5))
    return e


def f_grapes(s, w, h):
    e = [ground(21, h - 2, 13)]
    pts = [(11, 16), (21, 15), (31, 16), (7, 25), (16, 25), (26, 25), (35, 25), (12, 34), (21, 34),
           (30, 34), (16, 42), (25, 42), (21, 49)]
    for x, y in pts:
        e.append(S.circle(s, x, y, 5.6, "#8e44c4", width=1.6))
        e.append('<circle cx="%g" cy="%g" r="1.6" fill="#ffffff" fill-opacity="0.6"/>' % (x - 2, y - 2))
    e += [stem(21, 12, 19, 2, 3), leaf(s, 22, 8, -25, 15, "#58b83d")]
    return e


def f_pineapple(s, w, h):
    e = [ground(20, h - 2, 14)]
    for ang, ln in ((-35, 20), (-12, 24), (12, 24), (35, 20), (0, 28)):
        d = "M20 24 q-4 %g 0 %g q4 %g 0 %g Z" % (-ln / 2, -ln, ln / 2, ln)
        e.append('<g transform="rotate(%g 20 24)">%s</g>' % (ang, S.shape(s, d, "#3f9a34", width=1.8)))
    body = "M20 22 C32 22 37 32 37 44 C37 %g 30 %g 20 %g C10 %g 3 %g 3 44 C3 32 8 22 20 22 Z" % (
        h - 6, h - 3, h - 3, h - 3, h - 6)
    e.append(S.shape(s, body, "#f4b41f"))
    lines = []
    for k in range(-3, 5):
        lines.append("M%g 24 l%g %g" % (4 + k * 8, 28, 44))
        lines.append("M%g 24 l%g %g" % (36 - k * 8, -28, 44))
    e.append('<clipPath id="pc"><path d="%s"/></clipPath>' % body)
    e.append('<path d="%s" stroke="#c4801a" stroke-width="1.6" fill="none" clip-path="url(#pc)"/>' % " ".join(lines))
    e.append(hl(12, 34, 3, 6, 10, 0.5))
    return e


def f_watermelon(s, w, h):
    e = [ground(29, h - 2, 24)]
    body = S.ellipse_d(29, 24, 26, 19)
    e.append(S.shape(s, body, "#3f9a34"))
    e.append('<clipPath id="wc"><path d="%s"/></clipPath>' % body)
    stripes = " ".join("M%g 2 C%g 14 %g 34 %g 46" % (x, x - 6, x - 6, x) for x in (10, 20, 30, 40, 50))
    e.append('<path d="%s" stroke="#1f6b1d" stroke-width="3.2" fill="none" clip-path="url(#wc)"/>' % stripes)
    e.append(stem(29, 6, 31, 2, 2.5))
    e.append(hl(16, 14, 6, 3, -25, 0.45))
    return e


def f_kiwi(s, w, h):
    d = S.ellipse_d(21, 19, 18, 14)
    e = [ground(21, h - 2, 15), S.shape(s, d, "#9a6a3a")]
    for x, y in ((10, 15), (16, 22), (24, 12), (30, 20), (20, 27), (34, 14), (12, 25)):
        e.append('<path d="M%g %g l2 1" stroke="#6e4622" stroke-width="1.3" stroke-linecap="round"/>' % (x, y))
    e.append(hl(13, 11, 5, 2.5, -20, 0.4))
    return e


def f_kiwi_half(s, w, h):
    e = [ground(22, h - 2, 16), S.circle(s, 22, 22, 19, "#8a5a30")]
    e.append(S.circle(s, 22, 22, 15.5, "#7cc242", width=1.5))
    e.append('<circle cx="22" cy="22" r="6" fill="#f2f7d6"/>')
    for i in range(12):
        a = i * math.pi / 6
        e.append('<ellipse cx="%.2f" cy="%.2f" rx="1.1" ry="2" fill="#2a2218" transform="rotate(%.1f %.2f %.2f)"/>'
                 % (22 + 9 * math.cos(a), 22 + 9 * math.sin(a), math.degrees(a) + 90,
                    22 + 9 * math.cos(a), 22 + 9 * math.sin(a)))
    e.append(hl(13, 13, 4, 2.5, -40, 0.45))
    return e


def f_cherries(s, w, h):
    e = [ground(20, h - 2, 15)]
    e.append(S.path("M11 %g Q14 18 24 4 Q26 18 30 %g" % (h - 16, h - 18), "none", stroke="#4f7a1f", width=2.6))
    e.append(leaf(s, 24, 5, 10, 13))
    e.append(S.circle(s, 11, h - 12, 9, "#c0122a"))
    e.append(S.circle(s, 29, h - 14, 9, "#d61a33"))
    e.append(hl(8, h - 15, 2, 3, 30, 0.7))
    e.append(hl(26, h - 17, 2, 3, 30, 0.7))
    return e


def f_peach(s, w, h):
    d = "M22 8 C36 8 41 20 40 28 C39 37 31 %g 22 %g C13 %g 5 37 4 28 C3 20 8 8 22 8 Z" % (h - 3, h - 3, h - 3)
    return [ground(22, h - 2, 16), S.path(d, s.radial("#ff9f7a", light=0.5), stroke=S.outline_of("#ff8a6a"), width=2.5),
            S.path("M22 10 C17 20 18 32 22 %g" % (h - 5), "none", stroke="#e3735a", width=1.8),
            leaf(s, 23, 8, -30, 13), hl(12, 18, 4, 6, 25, 0.6)]


def f_blueberries(s, w, h):
    e = [ground(22, h - 2, 17)]
    for x, y, r in ((12, 27, 8), (31, 28, 8), (22, 30, 8.5), (16, 16, 7.5), (28, 16, 7.5), (22, 8, 6.5)):
        e.append(S.circle(s, x, y, r, "#3f63c9", width=1.8))
        e.append('<path d="M%g %g l2 -2 l2 2" fill="none" stroke="#263f86" stroke-width="1.3" '
                 'stroke-linecap="round"/>' % (x - 2, y - r + 4))
        e.append('<circle cx="%g" cy="%g" r="1.6" fill="#ffffff" fill-opacity="0.55"/>' % (x - r / 2.5, y))
    e.append(leaf(s, 27, 6, -30, 13))
    return e


def f_dragonfruit(s, w, h):
    d = "M22 10 C34 10 40 22 40 32 C40 %g 32 %g 22 %g C12 %g 4 %g 4 32 C4 22 10 10 22 10 Z" % (
        h - 8, h - 3, h - 3, h - 3, h - 8)
    e = [ground(22, h - 2, 15), S.shape(s, d, "#ef3f8f")]
    for x, y, ang in ((8, 22, -40), (36, 22, 40), (10, 38, -60), (34, 38, 60), (22, 16, 0), (16, 28, -20),
                      (28, 28, 20), (22, 40, 0)):
        e.append('<g transform="rotate(%g %g %g)">%s</g>' % (
            ang, x, y, S.shape(s, "M%g %g q-4 -6 0 -12 q4 6 0 12 Z" % (x, y + 4), "#7fcf45", width=1.4)))
    e.append(S.shape(s, "M22 12 q-4 -6 0 -10 q4 4 0 10 Z", "#6cc03a", width=1.4))
    e.append(hl(12, 24, 3, 6, 20, 0.5))
    return e


DRAW = {k[2:]: v for k, v in list(globals().items()) if k.startswith("f_")}


def size(n):
    """The picture size of item n in pixels."""
    _, w, h = KIND[n]
    return int(round(w * GROW)), int(round(h * GROW))


def fruit_svg(n):
    kind, w, h = KIND[n]
    pw, ph = size(n)
    s = S.Svg(pw, ph)
    els = DRAW[kind](s, w, h)
    t = TILT.get(n, 0)
    tf = "scale(%g)" % GROW
    if t:
        # tilted about the fruit's foot and kept inside the picture
        tf += " translate(%g %g) scale(0.9) rotate(%g) translate(%g %g)" % (w / 2.0, h - 3, t, -w / 2.0, -(h - 3))
    s.add('<g transform="%s">%s</g>' % (tf, "".join(els)))
    return s.text()


# -------------------------------------------------------------------- stall

# The stall is seen straight from the front, like every other shop's shelves: each row of
# fruits stands on a tier of little steps, one flat wooden step under every fruit (the rows
# fall to the right, so each tier is a staircase going down to the right). The tiers stand
# back to front, each one reaching down behind the counter, so a row in front hides the
# lower part of the row behind it.

TIER = ["#f39c5a", "#7cc6e8", "#f6c744", "#9ad36a", "#f28cae", "#f39c5a", "#7cc6e8", "#f6c744"]
STEP_WOOD = "#dcae74"
STEP_BOARD = 7
TIER_FOOT = 70  # well under the counter's top, so no tier's foot is ever seen


def bottoms(n):
    cx, cy = POS[n]
    return cx, cy - size(n)[1] / 2.0 + 2


def steps(row):
    """(x0, x1, top) of every step of a row, left to right: each step's top is its fruit's
    foot; where two fruits meet, the higher step reaches under all of its own fruit."""
    fruits = sorted(row, key=lambda n: POS[n][0])
    tops = [bottoms(n)[1] for n in fruits]
    cxs = [POS[n][0] for n in fruits]
    half = [size(n)[0] * 0.42 for n in fruits]
    cuts = []
    for i in range(len(fruits) - 1):
        if tops[i] >= tops[i + 1]:
            cut = cxs[i] + half[i]
        else:
            cut = cxs[i + 1] - half[i + 1]
        cuts.append(min(max(cut, cxs[i] + 4), cxs[i + 1] - 4))
    starts = [cxs[0] - half[0] - 6] + cuts
    ends = cuts + [cxs[-1] + half[-1] + 6]
    return list(zip(starts, ends, tops))


def tier_outline(pc, st):
    """The tier's front seen from the front: along the step tops, down the risers, and
    along the foot."""
    pts = []
    for x0, x1, top in st:
        pts += [(pc.x(x0), pc.y(top)), (pc.x(x1), pc.y(top))]
    pts += [(pc.x(st[-1][1]), pc.y(TIER_FOOT)), (pc.x(st[0][0]), pc.y(TIER_FOOT))]
    return pts


def ban2():
    """The tiers, back to front: a painted front under each row and a wooden step board
    under each fruit."""
    pc = Piece(460, 300, 0, 60)
    s = pc.svg
    for i, row in enumerate(ROWS):
        st = steps(row)
        c = TIER[i]
        pc.add(S.path(rpoly_d(tier_outline(pc, st), 3), lin(s, c, 0.15, 0.2), stroke=S.outline_of(c), width=2.2))
        for x0, x1, top in st:
            pc.add(*board(pc, x0, x1, top, STEP_BOARD, STEP_WOOD, lip=1))
            # one soft painted stripe across the step's front
            pc.add('<path d="M%.1f %.1f H%.1f" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2.5" '
                   'stroke-linecap="round"/>' % (pc.x(x0) + 6, pc.y(top) + STEP_BOARD + 8, pc.x(x1) - 6))
    return pc.text()


def ban1():
    """The stall behind the tiers: two posts and a striped awning."""
    pc = Piece(470, 420, 0, 60)
    s = pc.svg
    wood = "#c98a4b"
    for x in (4, 440):
        pc.add(S.path(S.rounded_rect_d(x, pc.y(400), 16, 400 - 60 + 4, 5), lin(s, wood, 0.2, 0.25, False),
                      stroke=S.outline_of(wood), width=2.2))
    # awning
    y0 = pc.y(450)
    for i, x in enumerate(range(0, 460, 46)):
        c = "#5bbf6a" if i % 2 == 0 else "#fff7ea"
        pc.add('<path d="M%d %g H%d V%g Q%d %g %d %g Z" fill="%s" stroke="#3f8f4c" stroke-width="1.5"/>'
               % (x, y0, x + 46, y0 + 34, x + 23, y0 + 50, x, y0 + 34, c))
    pc.add(S.path(S.rounded_rect_d(-4, y0 - 12, 470, 14, 6), lin(s, "#4aa35a"), stroke="#2f7a3c", width=2))
    return pc.text()


# The stall's counter, seen straight from the front like every other shop: one low wooden
# counter across the stall's foot with a flat top, under the lowest fruits (whose feet are no
# lower than 106 anywhere), horizontal planks and upright joints. Its two pictures, ban5 at
# (0, 0) and ban4 at (125, 0), show the parts of the one drawing that fall in them.
COUNTER_TOP = 100
COUNTER_RIGHT = 452
COUNTER_WOOD = "#e0a15c"


def counter(pc):
    s = pc.svg
    left = -8
    body = S.rounded_rect_d(pc.x(left), pc.y(COUNTER_TOP), COUNTER_RIGHT - left, COUNTER_TOP + 8, 6)
    pc.add(S.path(body, s.vertical(S.lighter(COUNTER_WOOD, 0.12), S.darker(COUNTER_WOOD, 0.12)),
                  stroke=S.outline_of(COUNTER_WOOD), width=2.5))
    # the top board, a little proud of the front
    pc.add(S.path(S.rounded_rect_d(pc.x(left - 4), pc.y(COUNTER_TOP + 4), COUNTER_RIGHT - left + 6, 12, 5),
                  lin(s, "#c98a4b", 0.2, 0.2), stroke=S.outline_of("#c98a4b"), width=2.2))
    for yy in (34, 67):
        pc.add('<path d="M%g %g H%g" stroke="#b07638" stroke-width="2"/>'
               % (pc.x(left + 4), pc.y(yy), pc.x(COUNTER_RIGHT - 6)))
    for xx in range(110, COUNTER_RIGHT - 20, 112):
        pc.add('<path d="M%g %g V%g" stroke="#b07638" stroke-width="2"/>'
               % (pc.x(xx), pc.y(COUNTER_TOP - 10), pc.y(4)))
    pc.add('<path d="M%g %g H%g" stroke="#ffffff" stroke-opacity="0.4" stroke-width="2.5" stroke-linecap="round"/>'
           % (pc.x(left + 8), pc.y(COUNTER_TOP - 14), pc.x(COUNTER_RIGHT - 12)))
    return pc.text()


def ban5():
    return counter(Piece(140, 150, 0, 0))


def ban4():
    return counter(Piece(330, 240, 125, 0))


def ban3():
    s = S.Svg(84, 170)
    # a barrel of sunflowers at the stall's right corner
    for x, y, ang in ((26, 40, -12), (50, 28, 6), (66, 52, 18)):
        s.add(S.path("M%g %g Q%g %g %g 130" % (x, y, x + 4, 90, 42), "none", stroke="#3f9a34", width=4))
    s.add(leaf(s, 40, 100, -150, 22, "#4cb83a"))
    s.add(leaf(s, 46, 96, -30, 22, "#4cb83a"))
    for x, y in ((26, 40), (50, 28), (66, 52)):
        for k in range(10):
            a = k * 36
            s.add('<ellipse cx="%g" cy="%g" rx="4.5" ry="9" fill="%s" stroke="#d69a0a" stroke-width="1.2" '
                  'transform="rotate(%d %g %g)"/>' % (x, y - 10, s.radial("#ffd21f"), a, x, y))
        s.add(S.circle(s, x, y, 7, "#8a5a2b", width=1.6))
    s.add(S.path("M10 120 H78 L74 166 H14 Z", s.radial("#b9783d"), stroke=S.outline_of("#b9783d"), width=2.5))
    for y in (130, 155):
        s.add('<rect x="10" y="%d" width="67" height="5" rx="2" fill="#7d7f86"/>' % y)
    return s.text()


def backdrop():
    s = S.Svg(W, H)
    s.add('<rect width="800" height="480" fill="%s"/>' % s.vertical("#9ed8f7", "#e6f6ff"))
    for cx, cy, rx in ((140, 60, 50), (520, 80, 60), (700, 50, 40)):
        s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="16" fill="#ffffff" fill-opacity="0.9"/>' % (cx, cy, rx))
        s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="14" fill="#ffffff" fill-opacity="0.9"/>' % (cx - rx / 3, cy - 10, rx / 2))
    s.add('<path d="M0 250 Q160 190 330 240 T620 220 T800 230 V480 H0 Z" fill="#b9e29a"/>')
    s.add('<path d="M0 280 Q200 240 420 280 T800 270 V480 H0 Z" fill="#a6d884"/>')
    # trees far away
    for x, y, r in ((60, 250, 36), (380, 255, 30), (760, 240, 34)):
        s.add('<rect x="%d" y="%d" width="10" height="40" rx="3" fill="#a0703e"/>' % (x - 5, y))
        s.add(S.circle(s, x, y - 6, r, "#7cc25a", width=2))
    # a little white fence
    for x in range(0, 800, 26):
        s.add('<path d="M%d 320 V292 L%d 284 L%d 292 V320 Z" fill="#ffffff" stroke="#d6cbb8" stroke-width="1.5"/>'
              % (x + 4, x + 10, x + 16))
    s.add('<rect x="0" y="298" width="800" height="5" fill="#ffffff" stroke="#d6cbb8" stroke-width="1"/>')
    # the market ground
    s.add('<rect x="0" y="320" width="800" height="160" fill="%s"/>' % s.vertical("#f3deb8", "#e6c896"))
    for y in range(340, 480, 34):
        s.add('<path d="M0 %d H800" stroke="#dcb985" stroke-width="2" stroke-opacity="0.5"/>' % y)
    return s.text()


def pictures():
    out = [("mapplay2/backgroundplay.png", backdrop()), ("mapplay2/ban1.png", ban1()),
           ("mapplay2/ban2.png", ban2()), ("mapplay2/ban3.png", ban3()), ("mapplay2/ban4.png", ban4()),
           ("mapplay2/ban5.png", ban5())]
    for n in range(1, 33):
        out.append(("mapplay2/item_%d.png" % n, fruit_svg(n)))
    return out
