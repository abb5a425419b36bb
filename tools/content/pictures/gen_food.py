"""The food market: backdrop, the stepped left shelf, the right frame and the
fifteen foods "mapplay1/1_1.png" to "1_15.png".

The game stands the foods on two rising rows whose corners it works out from
each food's picture width (lower row from (17, 75), steps 0.75 w across and
w x 30 / 95 up; upper row from (25, 245), steps 0.67 w across and
w x 19 / 123 up; each corner is a food's bottom-right).  The widths are
fixed here, so this module works out the same corners and puts a shelf step
under every food.  The menu shows the same pieces mirrored.
"""

import math

import style as S
from gen_shop_kit import Piece, rpoly_d, poly, flat, lin, ground

W = 800
H = 480

# -------------------------------------------------------------------- foods
# number: (name, width, height)
FOODS = {
    1: ("milk", 50, 78),
    2: ("bread", 70, 48),
    3: ("eggs", 66, 46),
    4: ("cheese", 60, 46),
    5: ("carrots", 58, 64),
    6: ("tomato", 50, 48),
    7: ("broccoli", 54, 62),
    8: ("juice", 40, 80),
    9: ("fish", 72, 40),
    10: ("cereal", 52, 76),
    11: ("honey", 50, 58),
    12: ("corn", 44, 74),
    13: ("croissant", 68, 42),
    14: ("eggplant", 48, 66),
    15: ("cupcake", 50, 58),
}

LOWER = list(range(1, 10))
UPPER = list(range(10, 16))


def f32(v):
    """Round a double to single precision, as the game's float maths does."""
    import struct
    return struct.unpack("f", struct.pack("f", v))[0]


def row_corners():
    """Bottom-right corners of every food, in design points: {number: (x, y)}."""
    out = {}
    x, y = 17.0, 75.0
    for n in LOWER:
        w = FOODS[n][1]
        x, y = f32(x + 0.75 * w), f32(y + w * 30 / 95.0)
        out[n] = (x, y)
    x, y = 25.0, 245.0
    for n in UPPER:
        w = FOODS[n][1]
        x, y = f32(x + f32(0.67 * w)), f32(y + w * 19 / 123.0)
        out[n] = (x, y)
    return out


def hl(cx, cy, rx, ry, angle=-30, op=0.55):
    return S.highlight(cx, cy, rx, ry, angle, op)


def draw_milk(s, w, h):
    e = [ground(25, h - 2, 20)]
    # front face and side face of the carton, gabled top
    e.append(poly(s, [(5, 24), (33, 24), (33, h - 3), (5, h - 3)], "#f4f6fb", 3))
    e.append(poly(s, [(33, 24), (45, 20), (45, h - 6), (33, h - 3)], "#c9d3e6", 3, gradient=False))
    e.append(poly(s, [(5, 24), (19, 9), (33, 24)], "#e8edf7", 2))
    e.append(poly(s, [(19, 9), (31, 5), (45, 20), (33, 24)], "#b9c5dc", 2, gradient=False))
    e.append(S.rect(s, 15, 3, 12, 7, "#e8edf7", r=2, width=2))
    # blue band with a white drop on it
    e.append(S.path("M6 44 H32 V64 H6 Z", "#3d8fe0", stroke=False))
    e.append(S.path("M33 44 L44 41 V60 L33 64 Z", "#2f70b3", stroke=False))
    e.append(S.path("M19 48 C15 54 14 57 14 58 A5 5 0 0 0 24 58 C24 57 23 54 19 48 Z", "#ffffff",
                    stroke="#cfe3f7", width=1))
    e.append(hl(12, 32, 3, 8, 0, 0.7))
    return e


def draw_bread(s, w, h):
    d = ("M6 %g C3 %g 4 16 14 11 C24 5 46 5 56 11 C66 16 67 %g 64 %g Z"
         % (h - 3, h - 14, h - 14, h - 3))
    e = [ground(35, h - 2, 30), S.shape(s, d, "#d99547")]
    for x in (20, 33, 46):
        e.append('<path d="M%g 16 Q%g 22 %g 28" fill="none" stroke="#f6d9a6" stroke-width="3.5" '
                 'stroke-linecap="round"/>' % (x, x + 4, x + 2))
    e.append(S.soft_shade("M8 %g H62 C62 %g 60 %g 58 %g H10 Z" % (h - 4, h - 8, h - 10, h - 10)))
    e.append(hl(18, 12, 8, 3, -15, 0.5))
    return e


def draw_eggs(s, w, h):
    e = [ground(33, h - 2, 30)]
    for cx in (15, 33, 51):
        e.append(S.ellipse(s, cx, 18, 9.5, 12.5, "#f7e6cf"))
        e.append(hl(cx - 3, 12, 2.5, 4, -20, 0.8))
    d = "M3 24 Q9 31 15 25 Q21 31 27 25 Q33 31 39 25 Q45 31 51 25 Q57 31 63 24 L60 %g H6 Z" % (h - 3)
    e.append(S.shape(s, d, "#8cc0e8"))
    for x in (15, 33, 51):
        e.append('<path d="M%g 32 V%g" stroke="#6d9fc6" stroke-width="2" stroke-linecap="round"/>'
                 % (x, h - 8))
    return e


def draw_cheese(s, w, h):
    e = [ground(30, h - 2, 27)]
    e.append(poly(s, [(4, 18), (56, 6), (56, 18)], "#ffe27a", 3))
    e.append(poly(s, [(4, 18), (56, 18), (56, h - 3), (4, h - 3)], "#ffc22e", 4))
    for cx, cy, r in ((16, 28, 4), (34, 34, 5.5), (47, 25, 3.5), (24, 38, 3)):
        e.append(S.ellipse(s, cx, cy, r, r * 0.85, "#e89a12", width=1.5, gradient=False))
    e.append(S.ellipse(s, 40, 13, 4, 2, "#efb92a", width=1, gradient=False))
    e.append(hl(12, 24, 5, 2, -10, 0.5))
    return e


def carrot(s, x0, y0, ang, length=46):
    g = 'transform="rotate(%g %g %g)"' % (ang, x0, y0)
    tops = [
        S.path("M%g %g C%g %g %g %g %g %g" % (x0, y0, x0 - 8, y0 - 12, x0 - 12, y0 - 14, x0 - 14, y0 - 20),
               "none", stroke="#3b9a2c", width=4),
        S.path("M%g %g C%g %g %g %g %g %g" % (x0, y0, x0 + 1, y0 - 10, x0 + 2, y0 - 16, x0 + 1, y0 - 22),
               "none", stroke="#4cb83a", width=4),
        S.path("M%g %g C%g %g %g %g %g %g" % (x0, y0, x0 + 8, y0 - 10, x0 + 12, y0 - 12, x0 + 15, y0 - 17),
               "none", stroke="#3b9a2c", width=4),
    ]
    d = ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z"
         % (x0 - 8, y0, x0 - 7, y0 + 18, x0 - 2, y0 + length - 8, x0, y0 + length,
            x0 + 2, y0 + length - 8, x0 + 7, y0 + 18, x0 + 8, y0))
    body = S.shape(s, d, "#ff8a1f")
    lines = "".join('<path d="M%g %g h5" stroke="#d9650c" stroke-width="1.6" stroke-linecap="round"/>'
                    % (x0 - 4, y0 + yy) for yy in (12, 22, 31))
    return "<g %s>%s%s%s%s</g>" % (g, "".join(tops), body, lines, hl(x0 - 3, y0 + 9, 2, 6, 0, 0.5))


def draw_carrots(s, w, h):
    return [ground(30, h - 2, 24), carrot(s, 24, 20, 22), carrot(s, 38, 17, 10, 47)]


def draw_tomato(s, w, h):
    e = [ground(25, h - 2, 20)]
    e.append(S.shape(s, "M25 10 C40 8 48 18 47 28 C46 40 36 %g 25 %g C14 %g 4 40 3 28 C2 18 10 8 25 10 Z"
                     % (h - 3, h - 3, h - 3), "#f0342b"))
    e.append(S.shape(s, "M25 12 L18 6 L23 10 L20 2 L26 9 L31 3 L29 10 L35 7 Z", "#3ea12f", width=1.8))
    e.append(hl(14, 20, 4, 7, 25, 0.6))
    return e


def draw_broccoli(s, w, h):
    e = [ground(27, h - 2, 16)]
    e.append(S.shape(s, "M21 %g L19 34 L35 34 L33 %g Z" % (h - 3, h - 3), "#a9d86e"))
    for cx, cy, r in ((14, 26, 11), (40, 26, 11), (27, 16, 13), (17, 13, 9), (37, 13, 9)):
        e.append(S.circle(s, cx, cy, r, "#3c9b34"))
    e.append(hl(20, 11, 4, 3, -20, 0.45))
    return e


def draw_juice(s, w, h):
    e = [ground(20, h - 2, 15)]
    d = "M13 14 V22 C5 26 4 32 4 38 V%g Q4 %g 9 %g H31 Q36 %g 36 %g V38 C36 32 35 26 27 22 V14 Z" % (
        h - 8, h - 3, h - 3, h - 3, h - 8)
    e.append(S.path(d, s.linear([(0, "#ffb63d"), (1, "#f07c12")], 0, 0, 1, 0),
                    stroke="#b85a0c", width=2.5))
    e.append(S.rect(s, 11, 4, 18, 12, "#45b649", r=3))
    e.append(S.rect(s, 7, 42, 26, 24, "#fff6e0", r=4, width=2))
    e.append(S.circle(s, 20, 54, 8, "#ff9a1e", width=1.8))
    e.append(S.path("M20 46 V62 M13 50 L27 58 M13 58 L27 50", "none", stroke="#ffd58a", width=1.5))
    e.append(hl(9, 34, 2, 8, 0, 0.6))
    return e


def draw_fish(s, w, h):
    e = [ground(34, h - 2, 28)]
    body = "M6 20 C14 6 38 4 52 18 L66 8 C63 16 63 24 66 32 L52 22 C38 36 14 34 6 20 Z"
    e.append(S.shape(s, body, "#6ea8dd"))
    e.append(S.path("M24 9 C28 4 36 4 40 8 Z", "#4f86c0", stroke="#36608d", width=1.5))
    e.append('<path d="M20 12 C24 18 24 24 20 29" fill="none" stroke="#3f6f9f" stroke-width="2" '
             'stroke-linecap="round"/>')
    for x, y in ((30, 16), (38, 19), (30, 23), (44, 16), (44, 23)):
        e.append('<path d="M%g %g q3 3 0 6" fill="none" stroke="#9cc6ee" stroke-width="1.6" '
                 'stroke-linecap="round"/>' % (x, y - 3))
    e.append(hl(16, 15, 5, 2, -20, 0.6))
    return e


def draw_cereal(s, w, h):
    e = [ground(26, h - 2, 22)]
    e.append(poly(s, [(4, 6), (38, 6), (38, h - 3), (4, h - 3)], "#e8453c", 3))
    e.append(poly(s, [(38, 6), (48, 2), (48, h - 7), (38, h - 3)], "#b42c25", 3, gradient=False))
    e.append(S.path("M8 44 Q21 64 34 44 Z", "#ffffff", stroke="#d0d7e6", width=2))
    for cx, cy in ((13, 42), (20, 39), (27, 42), (17, 45), (24, 45), (30, 40)):
        e.append(S.circle(s, cx, cy, 3.3, "#f7b731", width=1.2, gradient=False))
    e.append(S.rect(s, 9, 13, 24, 12, "#ffd23a", r=5, width=1.8))
    e.append(hl(9, 30, 2, 7, 0, 0.45))
    return e


def draw_honey(s, w, h):
    e = [ground(25, h - 2, 21)]
    e.append(S.shape(s, "M8 20 H42 C47 26 47 %g 42 %g H8 C3 %g 3 26 8 20 Z" % (h - 8, h - 3, h - 8),
                     "#f0a51c"))
    e.append(S.path("M5 14 Q25 6 45 14 L42 22 Q25 17 8 22 Z", "#e8453c", stroke="#a4261f", width=2))
    for x in (12, 20, 28, 36):
        e.append('<rect x="%g" y="12" width="4" height="5" fill="#ffffff" fill-opacity="0.8" '
                 'transform="rotate(-6 %g 14)"/>' % (x, x))
    e.append(S.path("M8 22 Q25 27 42 22", "none", stroke="#c88b12", width=2.5))
    e.append(S.rect(s, 14, 30, 22, 16, "#fff3cf", r=6, width=1.8))
    e.append(S.path("M25 33 L29 36 V41 L25 44 L21 41 V36 Z", "#f0a51c", stroke="#b77908", width=1.3))
    e.append(hl(11, 33, 2.5, 7, 0, 0.55))
    return e


def draw_corn(s, w, h):
    e = [ground(22, h - 2, 16)]
    e.append(S.shape(s, "M22 4 C32 4 34 20 33 36 C32 50 28 58 22 60 C16 58 12 50 11 36 C10 20 12 4 22 4 Z",
                     "#ffd43b"))
    for y in range(12, 56, 7):
        e.append('<path d="M%g %g H%g" stroke="#e0a915" stroke-width="1.5"/>' % (13, y, 31))
    for x in (17, 22, 27):
        e.append('<path d="M%g 7 V58" stroke="#e0a915" stroke-width="1.3"/>' % x)
    e.append(S.shape(s, "M22 %g C10 %g 4 44 6 26 C12 40 18 48 22 54 Z" % (h - 3, h - 6), "#5cb83a"))
    e.append(S.shape(s, "M22 %g C34 %g 40 44 38 26 C32 40 26 48 22 54 Z" % (h - 3, h - 6), "#47a12c"))
    e.append(hl(17, 14, 2, 5, 0, 0.55))
    return e


def draw_croissant(s, w, h):
    e = [ground(34, h - 2, 28)]
    d = "M4 32 C2 22 12 12 22 10 C30 6 38 6 46 10 C56 12 66 22 64 32 C58 30 52 30 48 34 C40 28 28 28 20 34 C16 30 10 30 4 32 Z"
    e.append(S.shape(s, d, "#e39a3b"))
    for x in (20, 34, 48):
        e.append('<path d="M%g 12 Q%g 22 %g 31" fill="none" stroke="#b36d1c" stroke-width="2" '
                 'stroke-linecap="round"/>' % (x, x - 3 if x < 34 else x + 3 if x > 34 else x, x))
    e.append(hl(26, 14, 7, 2.5, -8, 0.5))
    return e


def draw_eggplant(s, w, h):
    e = [ground(24, h - 2, 17)]
    e.append(S.shape(s, "M22 14 C30 14 32 22 34 28 C38 38 44 44 42 54 C40 %g 8 %g 6 52 C4 40 14 36 14 26 C14 18 16 14 22 14 Z"
                     % (h - 2, h - 2), "#7b3fb0"))
    e.append(S.shape(s, "M12 18 C16 12 28 12 32 18 C28 16 26 20 22 20 C18 20 16 16 12 18 Z", "#3f9a34", width=2))
    e.append(S.path("M22 14 C22 8 24 5 28 3", "none", stroke="#2f7a27", width=3.5))
    e.append(hl(14, 36, 3, 8, 15, 0.5))
    return e


def draw_cupcake(s, w, h):
    e = [ground(25, h - 2, 19)]
    e.append(S.shape(s, "M7 30 H43 L38 %g H12 Z" % (h - 3), "#7fd1c2"))
    for x in (14, 21, 28, 35):
        e.append('<path d="M%g 32 L%g %g" stroke="#4fa595" stroke-width="2"/>' % (x + 1, x + 2, h - 5))
    e.append(S.shape(s, "M4 31 C2 22 10 18 14 18 C14 10 22 8 25 12 C28 8 36 10 36 18 C40 18 48 22 46 31 Z",
                     "#ff8fc0"))
    e.append(S.circle(s, 25, 8, 5.5, "#e3263a", width=2))
    e.append(S.path("M25 3 Q27 -1 31 0", "none", stroke="#6b3e1e", width=1.8))
    for x, y, c in ((14, 26, "#ffe14d"), (22, 22, "#7fd1ff"), (33, 25, "#ffffff"), (39, 28, "#8ee07a")):
        e.append('<rect x="%g" y="%g" width="4" height="2" rx="1" fill="%s" transform="rotate(30 %g %g)"/>'
                 % (x, y, c, x, y))
    e.append(hl(12, 22, 4, 2, -25, 0.55))
    return e


DRAW = {
    "milk": draw_milk, "bread": draw_bread, "eggs": draw_eggs, "cheese": draw_cheese,
    "carrots": draw_carrots, "tomato": draw_tomato, "broccoli": draw_broccoli, "juice": draw_juice,
    "fish": draw_fish, "cereal": draw_cereal, "honey": draw_honey, "corn": draw_corn,
    "croissant": draw_croissant, "eggplant": draw_eggplant, "cupcake": draw_cupcake,
}


def food_svg(n):
    name, w, h = FOODS[n]
    s = S.Svg(w, h)
    s.add(*DRAW[name](s, w, h))
    return s.text()


# -------------------------------------------------------------------- backdrop

WALL = "#fde9c8"
FLOOR_Y = 206   # the girl walks with her feet on this line


def backdrop():
    s = S.Svg(W, H)
    fy = H - FLOOR_Y
    s.add('<rect width="800" height="%d" fill="%s"/>' % (fy, s.vertical("#fff4dc", WALL)))
    # soft wall stripes
    for x in range(0, 800, 64):
        s.add('<rect x="%d" y="0" width="32" height="%d" fill="#f9dcb0" fill-opacity="0.35"/>' % (x, fy))
    # back wall shelves of the market, pale and far, so the front goods pop
    for x0, x1, y in ((40, 330, 160), (40, 330, 220), (470, 790, 150)):
        s.add('<rect x="%d" y="%d" width="%d" height="60" rx="6" fill="#f3d3a6" fill-opacity="0.55"/>'
              % (x0, y - 60, x1 - x0))
        s.add('<rect x="%d" y="%d" width="%d" height="7" rx="3" fill="#e4b985" fill-opacity="0.7"/>'
              % (x0 - 6, y, x1 - x0 + 12))
        for i, x in enumerate(range(x0 + 10, x1 - 20, 34)):
            col = ("#f7b7a3", "#b9dca0", "#fbe08c", "#a9cfe8", "#f5c1d6")[(i + y) % 5]
            hh = 24 + (i * 7) % 18
            s.add('<rect x="%d" y="%d" width="24" height="%d" rx="5" fill="%s" fill-opacity="0.6"/>'
                  % (x, y - hh, hh, col))
    # a big shop window on the right half, calm sky and a tree far away
    s.add('<rect x="470" y="130" width="300" height="120" rx="12" fill="%s" stroke="#e0b07a" stroke-width="6"/>'
          % s.vertical("#cfeafc", "#eef8ff"))
    s.add('<ellipse cx="560" cy="245" rx="70" ry="26" fill="#bfe3a8" fill-opacity="0.8"/>')
    s.add('<ellipse cx="700" cy="247" rx="90" ry="22" fill="#b1dc98" fill-opacity="0.8"/>')
    s.add('<ellipse cx="540" cy="165" rx="26" ry="10" fill="#ffffff" fill-opacity="0.9"/>')
    s.add('<ellipse cx="680" cy="155" rx="34" ry="11" fill="#ffffff" fill-opacity="0.9"/>')
    s.add('<rect x="617" y="130" width="6" height="120" fill="#e0b07a"/>')
    # awning along the top
    stripes = []
    for i, x in enumerate(range(0, 800, 40)):
        c = "#ef6f6c" if i % 2 == 0 else "#fff7ee"
        stripes.append('<path d="M%d 0 H%d V34 Q%d 48 %d 34 Z" fill="%s"/>' % (x, x + 40, x + 20, x, c))
    s.add("".join(stripes))
    s.add('<path d="M0 34 %s" fill="none" stroke="#c9504d" stroke-width="2.5"/>'
          % " ".join("Q%d 48 %d 34" % (x + 20, x + 40) for x in range(0, 800, 40)))
    s.add('<rect y="0" width="800" height="6" fill="#c9504d"/>')
    # skirting and floor
    s.add('<rect x="0" y="%d" width="800" height="10" fill="#e8b887"/>' % (fy - 10))
    s.add('<rect x="0" y="%d" width="800" height="%d" fill="%s"/>' % (fy, FLOOR_Y, s.vertical("#f1d2a8", "#e7bb88")))
    for i, y in enumerate(range(fy + 18, H, 30)):
        s.add('<rect x="0" y="%d" width="800" height="2" fill="#d9a773" fill-opacity="0.5"/>' % y)
        off = 0 if i % 2 == 0 else 60
        for x in range(off, 800, 120):
            s.add('<rect x="%d" y="%d" width="2" height="28" fill="#d9a773" fill-opacity="0.4"/>' % (x, y - 28))
    return s.text()


# -------------------------------------------------------------------- shelf

SHELF_W, SHELF_H = 430, 330
WOOD = "#c98a4b"
PAINT = "#8fd3c0"


def shelf():
    pc = Piece(SHELF_W, SHELF_H)
    s = pc.svg
    c = row_corners()
    # the lower stairs: one block per food, right to left so left steps lie in front
    for n in reversed(LOWER):
        x1, top = c[n]
        x0 = x1 - FOODS[n][1]
        X0, X1 = pc.x(x0) - 4, pc.x(x1) + 4
        Yt = pc.y(top)
        pc.add(S.path(S.rounded_rect_d(X0, Yt, X1 - X0, SHELF_H - Yt + 6, 5), lin(s, PAINT, 0.15, 0.15),
                      stroke=S.outline_of(PAINT), width=2.5))
        pc.add('<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="#ffffff" fill-opacity="0.18"/>'
               % (X0 + 6, Yt + 16, X1 - X0 - 12, max(0, SHELF_H - Yt - 24)))
        pc.add(S.path(S.rounded_rect_d(X0 - 2, Yt, X1 - X0 + 4, 9, 3), lin(s, WOOD), stroke=S.outline_of(WOOD),
                      width=2))
        pc.add('<rect x="%g" y="%g" width="%g" height="2" rx="1" fill="#ffffff" fill-opacity="0.4"/>'
               % (X0 + 2, Yt + 2, X1 - X0 - 4))
    # the upper stairs stand on a wall board
    base = 236
    bx0, bx1 = 6, c[UPPER[-1]][0] + 10
    pc.add(S.path(S.rounded_rect_d(pc.x(bx0), pc.y(base), bx1 - bx0, 10, 3), lin(s, WOOD),
                  stroke=S.outline_of(WOOD), width=2))
    for bx in (bx0 + 20, bx1 - 24):
        pc.add(S.path("M%g %g h10 v14 q0 6 -6 6 h-4 Z" % (pc.x(bx), pc.y(base) + 10), lin(s, WOOD),
                      stroke=S.outline_of(WOOD), width=2))
    for n in reversed(UPPER):
        x1, top = c[n]
        x0 = x1 - FOODS[n][1]
        X0, X1 = pc.x(x0) - 4, pc.x(x1) + 4
        Yt = pc.y(top)
        pc.add(S.path(S.rounded_rect_d(X0, Yt, X1 - X0, pc.y(base) - Yt + 2, 4), lin(s, "#f6b3a6", 0.15, 0.12),
                      stroke=S.outline_of("#f6b3a6"), width=2.2))
        pc.add(S.path(S.rounded_rect_d(X0 - 2, Yt, X1 - X0 + 4, 8, 3), lin(s, WOOD), stroke=S.outline_of(WOOD),
                      width=2))
    # the shelf's side post at the left edge
    pc.add(S.path(S.rounded_rect_d(-6, pc.y(250), 16, 250 + 6, 4), lin(s, WOOD, 0.2, 0.2, False),
                  stroke=S.outline_of(WOOD), width=2))
    return pc.text()


# -------------------------------------------------------------------- right frame

FRAME_W = 96


def right_frame():
    s = S.Svg(FRAME_W, H)
    x = 40
    # a wooden pillar with a soft cap and foot
    s.add(S.path(S.rounded_rect_d(x, 30, 50, H - 30, 8), lin(s, "#d79a5c", 0.25, 0.2, False),
                 stroke=S.outline_of("#d79a5c"), width=2.5))
    s.add('<rect x="%d" y="40" width="8" height="%d" rx="4" fill="#ffffff" fill-opacity="0.3"/>' % (x + 8, H - 120))
    s.add(S.rect(s, x - 6, 24, 62, 16, "#c07e40", r=5))
    s.add(S.rect(s, x - 6, H - 70, 62, 14, "#c07e40", r=5))
    # a hanging flower basket on the pillar
    by = 150
    s.add(S.path("M%d %d L%d %d M%d %d L%d %d" % (x + 25, by - 34, x + 4, by, x + 25, by - 34, x + 46, by),
                 "none", stroke="#8a5a2e", width=2))
    for cx, cy, r, col in ((x + 6, by, 11, "#5cb83a"), (x + 44, by, 11, "#4aa32f"), (x + 25, by - 4, 13, "#66c544")):
        s.add(S.circle(s, cx, cy, r, col))
    for cx, cy, col in ((x + 10, by - 6, "#ff8fb8"), (x + 26, by - 10, "#ffd23a"), (x + 40, by - 5, "#ff8fb8")):
        s.add(S.circle(s, cx, cy, 5, col, width=1.5))
    s.add(S.path("M%d %d H%d L%d %d Q%d %d %d %d H%d Q%d %d %d %d Z"
                 % (x - 4, by + 2, x + 54, x + 46, by + 22, x + 44, by + 28, x + 40, by + 28, x + 10,
                    x + 6, by + 28, x + 4, by + 22), s.radial("#c98a4b"),
                 stroke=S.outline_of("#c98a4b"), width=2.5))
    # a potted plant at its foot
    px = x + 25
    for dx, ang in ((-8, -28), (0, 0), (8, 28)):
        s.add('<path d="M%g %g q-7 -30 -2 -56 q12 22 4 56 Z" fill="%s" stroke="%s" stroke-width="2" '
              'transform="rotate(%g %g %g)"/>' % (px + dx, H - 50, s.radial("#5cb83a"),
                                                  S.outline_of("#5cb83a"), ang, px + dx, H - 50))
    s.add(S.path("M%d %d H%d L%d %d H%d Z" % (px - 26, H - 52, px + 26, px + 20, H - 3, px - 20),
                 s.radial("#e7805a"), stroke=S.outline_of("#e7805a"), width=2.5))
    s.add(S.rect(s, px - 29, H - 58, 58, 10, "#d76f4a", r=4))
    return s.text()


def pictures():
    out = [("mapplay1/backgroundplay.png", backdrop()),
           ("mapplay1/banleft.png", shelf()),
           ("mapplay1/khungright.png", right_frame())]
    for n in FOODS:
        out.append(("mapplay1/1_%d.png" % n, food_svg(n)))
    return out
