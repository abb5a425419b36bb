"""The toy shop: backdrop with the track shelf the toy cars drive along, the
two stepped shelves, the garland, the balloons, the toy chest, the driving
toy car "mapplay3/otodichuyen.png" (also used by the cosmetics shop) and the
17 toys "mapplay3/item_1.png" to "item_17.png".

The game places each toy by its centre at a fixed point; the toys lie on
two rising rows, so each toy gets its own step under its bottom.  Items 3,
4, 7, 9, 11 and 15 are the toys Mommy names: the humming top, the stag
beetle car, the electric organ, the ball, the colour rings, the blue doll.
"""

import math

import style as S
from gen_shop_kit import Piece, rpoly_d, poly, lin, ground

W, H = 800, 480

POS = {1: (360, 261), 2: (309, 232), 3: (260, 236), 4: (202, 192), 5: (145, 161), 6: (108, 153),
       7: (63, 129), 8: (38, 114), 9: (348, 353), 10: (286, 345), 11: (239, 344), 12: (196, 324),
       13: (160, 324), 14: (125, 313), 15: (93, 300), 16: (51, 292), 17: (24, 283)}

TOYS = {
    1: ("rocket", 42, 66), 2: ("drum", 54, 48), 3: ("top", 54, 58), 4: ("beetle", 66, 48),
    5: ("boat", 52, 58), 6: ("train", 54, 46), 7: ("organ", 62, 44), 8: ("blocks", 44, 48),
    9: ("ball", 54, 54), 10: ("kite", 46, 62), 11: ("rings", 44, 62), 12: ("xylophone", 50, 38),
    13: ("rattle", 32, 56), 14: ("pinwheel", 38, 60), 15: ("doll", 38, 62), 16: ("guitar", 32, 62),
    17: ("skittle", 26, 58),
}
LOWER = list(range(1, 9))
UPPER = list(range(9, 18))


def hl(cx, cy, rx, ry, angle=-30, op=0.55):
    return S.highlight(cx, cy, rx, ry, angle, op)


def wheel(s, cx, cy, r, col="#4a4f63"):
    return S.circle(s, cx, cy, r, col, width=2) + '<circle cx="%g" cy="%g" r="%g" fill="#d9dde8"/>' % (cx, cy, r * 0.42)


def t_rocket(s, w, h):
    e = [ground(21, h - 2, 14)]
    e.append(S.shape(s, "M8 44 L2 %g L14 %g Z" % (h - 6, h - 10), "#3d8fe0"))
    e.append(S.shape(s, "M34 44 L40 %g L28 %g Z" % (h - 6, h - 10), "#3d8fe0"))
    e.append(S.shape(s, "M21 3 C32 12 34 30 32 %g H10 C8 30 10 12 21 3 Z" % (h - 10), "#f4f2f7"))
    e.append(S.shape(s, "M21 3 C27 8 30 13 31 18 H11 C12 13 15 8 21 3 Z", "#e8453c"))
    e.append(S.circle(s, 21, 30, 6, "#7fd1ff", width=2))
    e.append(S.shape(s, "M14 %g H28 L25 %g H17 Z" % (h - 10, h - 4), "#ffb11f", width=2))
    e.append(hl(14, 24, 2, 7, 0, 0.5))
    return e


def t_drum(s, w, h):
    e = [ground(27, h - 2, 22)]
    e.append(S.shape(s, "M4 14 V%g Q27 %g 50 %g V14 Z" % (h - 10, h + 2, h - 10), "#e8453c"))
    zig = "M5 20 " + " ".join("L%g %g" % (5 + i * 5, 36 if i % 2 else 20) for i in range(1, 10))
    e.append(S.path(zig, "none", stroke="#ffd23a", width=2.5))
    e.append(S.ellipse(s, 27, 14, 23, 8, "#fbf3e6"))
    e.append(S.path("M34 2 L20 12 M40 4 L30 12", "none", stroke="#a0703e", width=3))
    e.append('<circle cx="34" cy="2.5" r="2.5" fill="#e0b070"/><circle cx="40" cy="4" r="2.5" fill="#e0b070"/>')
    e.append(hl(12, 26, 2.5, 7, 0, 0.45))
    return e


def t_top(s, w, h):
    e = [ground(27, h - 2, 10)]
    body = "M27 %g L6 30 C6 18 16 12 27 12 C38 12 48 18 48 30 Z" % (h - 4)
    e.append(S.shape(s, body, "#ff5a5f"))
    e.append('<clipPath id="tc"><path d="%s"/></clipPath>' % body)
    bands = ["#ffd23a", "#3d8fe0", "#5cc46a"]
    for i, y in enumerate((20, 30, 40)):
        e.append('<rect x="0" y="%d" width="54" height="5" fill="%s" clip-path="url(#tc)"/>' % (y, bands[i]))
    e.append(S.path(body, "none", stroke=S.outline_of("#ff5a5f"), width=2.5))
    e.append(S.rect(s, 24, 2, 6, 12, "#a0703e", r=2, width=2))
    e.append(hl(16, 20, 5, 3, -20, 0.55))
    return e


def t_beetle(s, w, h):
    # A stag beetle as a toy car, driving left: the glossy brown wing cases split down the
    # middle, the dark head in front with its two great curved mandibles reaching forward
    # like antlers, feelers, and the little legs over the chassis.
    e = [ground(34, h - 2, 28)]
    for d in ("M13 26 C6 25 3 20 3 13 C3 10 5 8 8 8", "M18 20 C13 17 11 12 12 6 C12 4 14 3 16 3"):
        e.append(S.path(d, "none", stroke="#2a1408", width=4.6))
        e.append(S.path(d, "none", stroke="#b06a32", width=2.2))
    e.append(S.path("M3.5 17 l2.5 0 M12 11 l2.5 -0.5", "none", stroke="#2a1408", width=1.6))   # the teeth
    e.append(S.path("M24 18 C24 13 26 10 29 9", "none", stroke="#3a200c", width=1.3))          # a feeler
    body = "M22 34 C22 18 32 10 44 10 C56 10 63 20 63 34 Z"
    e.append(S.shape(s, body, "#8a4a22"))
    e.append(S.path("M43 11 C40 20 40 28 42 34", "none", stroke="#4a2410", width=2))       # the split
    e.append(S.shape(s, "M10 34 C10 24 14 18 24 18 C28 18 30 24 30 34 Z", "#3a2416"))      # the head
    for x in (26, 38, 52):
        e.append(S.path("M%d 33 l-3 5" % x, "none", stroke="#2a1408", width=2.2))
    e.append(S.rect(s, 6, 32, 58, 8, "#f2b705", r=4, width=2))
    e.append(S.circle(s, 9.5, 36, 2.2, "#fff4a0", width=1))                               # the headlight
    e.append(wheel(s, 20, 40, 7))
    e.append(wheel(s, 50, 40, 7))
    e.append(hl(34, 16, 6, 2.6, -20, 0.55))
    e.append(hl(18, 22, 2.6, 1.4, -20, 0.4))
    return e


def t_boat(s, w, h):
    e = [ground(26, h - 2, 22)]
    e.append(S.path("M25 4 V42", "none", stroke="#8a5a2e", width=3))
    e.append(S.shape(s, "M27 6 L46 38 H27 Z", "#fbf7ef"))
    e.append(S.shape(s, "M23 12 L8 38 H23 Z", "#ffd23a"))
    e.append(S.path("M25 4 L36 8 L25 11 Z", "#e8453c", stroke="#a4261f", width=1.5))
    e.append(S.shape(s, "M3 40 H49 L41 %g H11 Z" % (h - 3), "#3d8fe0"))
    e.append('<path d="M8 47 H44" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    return e


def t_train(s, w, h):
    e = [ground(27, h - 2, 23)]
    e.append(S.rect(s, 4, 10, 22, 24, "#e8453c", r=4))
    e.append(S.rect(s, 8, 14, 14, 10, "#bfe8ff", r=3, width=2))
    e.append(S.rect(s, 24, 20, 26, 15, "#3ea95a", r=4))
    e.append(S.rect(s, 38, 7, 8, 14, "#4a4f63", r=2, width=2))
    e.append(S.rect(s, 2, 32, 50, 6, "#ffd23a", r=3, width=2))
    for x in (12, 28, 42):
        e.append(wheel(s, x, 38, 6.5, "#3a3f52"))
    e.append(hl(30, 23, 5, 2, -10, 0.5))
    return e


def t_organ(s, w, h):
    e = [ground(31, h - 2, 26)]
    e.append(S.path("M10 26 L6 %g M52 26 L56 %g" % (h - 3, h - 3), "none", stroke="#7d7f86", width=3))
    e.append(S.rect(s, 2, 4, 58, 24, "#ff78b4", r=6))
    e.append(S.rect(s, 6, 7, 20, 5, "#ffd23a", r=2, width=1.4))
    e.append('<circle cx="46" cy="9.5" r="2.6" fill="#3d8fe0"/><circle cx="53" cy="9.5" r="2.6" fill="#5cc46a"/>')
    e.append('<rect x="6" y="14" width="50" height="11" rx="2" fill="#ffffff" stroke="#b14b7c" stroke-width="1.5"/>')
    for i in range(1, 10):
        e.append('<path d="M%g 14 V25" stroke="#c9c2cf" stroke-width="1"/>' % (6 + i * 5))
    for i in (1, 2, 4, 5, 6, 8, 9):
        e.append('<rect x="%g" y="14" width="3" height="6.5" rx="1" fill="#3a3348"/>' % (4.5 + i * 5))
    return e


def t_blocks(s, w, h):
    e = [ground(22, h - 2, 20)]
    for x, y, c in ((2, 26, "#3d8fe0"), (22, 26, "#5cc46a"), (12, 6, "#ff5a5f")):
        e.append(S.rect(s, x, y, 20, 20, c, r=3))
        e.append('<rect x="%g" y="%g" width="10" height="10" rx="2" fill="#ffffff" fill-opacity="0.45"/>' % (x + 5, y + 5))
    return e


def t_ball(s, w, h):
    r = 24
    cx, cy = 27, 27
    e = [ground(27, h - 2, 18)]
    body = S.ellipse_d(cx, cy, r, r)
    e.append(S.shape(s, body, "#ffffff"))
    e.append('<clipPath id="bc"><path d="%s"/></clipPath>' % body)
    cols = ["#ff4b4b", "#ffd23a", "#3d8fe0", "#5cc46a"]
    segs = []
    for i in range(4):
        a0 = math.radians(-90 + i * 90 + 20)
        a1 = math.radians(-90 + i * 90 + 65)
        segs.append('<path d="M%g %g L%g %g L%g %g Z" fill="%s" clip-path="url(#bc)"/>'
                    % (cx, cy, cx + 40 * math.cos(a0), cy + 40 * math.sin(a0),
                       cx + 40 * math.cos(a1), cy + 40 * math.sin(a1), cols[i]))
    e += segs
    e.append(S.path(body, "none", stroke="#9a8f8a", width=2.5))
    e.append(S.circle(s, cx, cy, 5, "#ffffff", width=1.5))
    e.append(hl(17, 16, 6, 4, -35, 0.6))
    return e


def t_kite(s, w, h):
    e = [ground(26, h - 2, 10)]
    e.append(S.path("M23 40 Q30 48 22 52 Q16 56 26 %g" % (h - 4), "none", stroke="#8a5a2e", width=1.8))
    for y, c in ((48, "#ff5a5f"), (55, "#ffd23a")):
        e.append(S.path("M22 %g l-5 -3 v6 Z M22 %g l5 -3 v6 Z" % (y, y), c, stroke=S.outline_of(c), width=1))
    e.append(S.shape(s, "M23 2 L44 18 L23 42 L2 18 Z", "#3fb8e0"))
    e.append(S.path("M23 2 L23 42 M2 18 H44", "none", stroke="#ffffff", width=2))
    e.append(S.path("M23 2 L44 18 L23 18 Z", "#ff9fc8", stroke=False))
    e.append(S.path("M23 18 L23 42 L2 18 Z", "#ffe066", stroke=False))
    e.append(S.path("M23 2 L44 18 L23 42 L2 18 Z", "none", stroke=S.outline_of("#3fb8e0"), width=2.5))
    return e


def t_rings(s, w, h):
    e = [ground(22, h - 2, 18)]
    e.append(S.rect(s, 19, 4, 6, 50, "#c98a4b", r=3, width=2))
    e.append(S.circle(s, 22, 6, 5, "#ffd23a", width=2))
    cols = ["#ff5a5f", "#ff9f1c", "#ffd23a", "#5cc46a", "#3d8fe0"]
    for i, c in enumerate(cols):
        rx = 20 - i * 3
        y = h - 9 - i * 9
        e.append(S.ellipse(s, 22, y, rx, 5.5, c, width=2))
    e.append(S.rect(s, 2, h - 6, 40, 5, "#c98a4b", r=2, width=1.8))
    return e


def t_xylophone(s, w, h):
    e = [ground(25, h - 2, 22)]
    e.append(S.path("M4 24 L46 14 M4 34 L46 30", "none", stroke="#a0703e", width=3))
    cols = ["#ff5a5f", "#ff9f1c", "#ffd23a", "#5cc46a", "#3d8fe0", "#8e5ad6"]
    for i, c in enumerate(cols):
        x = 6 + i * 7
        top = 6 + i * 2
        e.append(S.rect(s, x, top, 6, 32 - i * 3.5, c, r=2, width=1.5))
    e.append(S.path("M36 36 L48 26", "none", stroke="#8a5a2e", width=2))
    e.append(S.circle(s, 48, 25, 3, "#e8453c", width=1.2))
    return e


def t_rattle(s, w, h):
    e = [ground(16, h - 2, 8)]
    e.append(S.rect(s, 13, 26, 6, h - 30, "#ffd23a", r=3, width=2))
    e.append(S.circle(s, 16, h - 5, 4.5, "#ff78b4", width=1.8))
    e.append(S.circle(s, 16, 15, 13, "#8e5ad6"))
    e.append(S.path("M5 15 H27", "none", stroke="#ffd23a", width=3))
    e.append(hl(11, 9, 3.5, 2, -30, 0.6))
    return e


def t_pinwheel(s, w, h):
    # Four curled blades turning alike about the pin at the stick's top.
    cx, cy = 19, 17
    e = [ground(19, h - 2, 8), S.rect(s, cx - 2, cy, 4, h - cy - 2, "#a0703e", r=2, width=1.5)]
    cols = ["#ff5a5f", "#ffd23a", "#3d8fe0", "#5cc46a"]
    for i, c in enumerate(cols):
        d = "M%g %g L%g %g Q%g %g %g %g Z" % (cx, cy, cx, cy - 15, cx + 11, cy - 15, cx + 9, cy - 6)
        fold = "M%g %g L%g %g L%g %g Z" % (cx, cy, cx + 5.5, cy - 12, cx + 9, cy - 6)
        e.append('<g transform="rotate(%d %g %g)">%s<path d="%s" fill="#2a1408" fill-opacity="0.14"/></g>'
                 % (i * 90, cx, cy, S.shape(s, d, c, width=1.6), fold))
    e.append(S.circle(s, cx, cy, 3, "#ffffff", width=1.3))
    return e


def t_doll(s, w, h):
    e = [ground(19, h - 2, 13)]
    e.append(S.shape(s, "M19 24 L33 %g H5 Z" % (h - 6), "#2f7fe0"))
    e.append(S.path("M9 %g H29" % (h - 14), "none", stroke="#ffffff", width=2.5))
    e.append(S.rect(s, 10, h - 8, 7, 6, "#2356a8", r=2, width=1.5))
    e.append(S.rect(s, 21, h - 8, 7, 6, "#2356a8", r=2, width=1.5))
    e.append(S.path("M10 30 L4 40 M28 30 L34 40", "none", stroke="#ffd6b8", width=4))
    e.append(S.circle(s, 19, 16, 10, "#ffe0c7", width=2))
    e.append(S.path("M8 16 C8 4 30 4 30 16 C28 10 22 8 19 11 C16 8 10 10 8 16 Z", "#f2a93b",
                    stroke="#b97a1a", width=1.8))
    e.append(S.path("M8 16 C5 22 6 28 8 30 M30 16 C33 22 32 28 30 30", "none", stroke="#f2a93b", width=3.5))
    e.append('<circle cx="13" cy="20" r="2.3" fill="#ff9fb4" fill-opacity="0.8"/>'
             '<circle cx="25" cy="20" r="2.3" fill="#ff9fb4" fill-opacity="0.8"/>')
    # a doll is a little person: two bright eyes and a smile
    e.append('<ellipse cx="15" cy="16.5" rx="1.6" ry="2" fill="#3a2416"/><ellipse cx="23" cy="16.5" rx="1.6" ry="2" fill="#3a2416"/>'
             '<circle cx="15.5" cy="15.8" r="0.6" fill="#ffffff"/><circle cx="23.5" cy="15.8" r="0.6" fill="#ffffff"/>')
    e.append('<path d="M16.5 21 Q19 23.5 21.5 21" fill="none" stroke="#c0504a" stroke-width="1.3" stroke-linecap="round"/>')
    e.append(S.path("M14 6 Q19 2 24 6", "none", stroke="#3d8fe0", width=3))
    return e


def t_guitar(s, w, h):
    e = [ground(16, h - 2, 12)]
    e.append(S.rect(s, 13, 2, 6, 30, "#a0703e", r=2, width=1.8))
    e.append(S.rect(s, 11, 1, 10, 6, "#7a4f28", r=2, width=1.4))
    body = "M16 26 C24 26 26 32 24 36 C30 38 31 %g 16 %g C1 %g 2 38 8 36 C6 32 8 26 16 26 Z" % (h - 3, h - 3, h - 3)
    e.append(S.shape(s, body, "#ff9f1c"))
    e.append(S.circle(s, 16, 44, 4.5, "#7a4f28", width=1.5))
    e.append(S.path("M15 8 V52 M17 8 V52", "none", stroke="#fff6dc", width=0.8))
    e.append(hl(9, 40, 2, 5, 10, 0.5))
    return e


def t_skittle(s, w, h):
    d = "M13 3 C18 3 18 10 17 16 C16 20 22 28 22 40 C22 %g 18 %g 13 %g C8 %g 4 %g 4 40 C4 28 10 20 9 16 C8 10 8 3 13 3 Z" % (
        h - 6, h - 3, h - 3, h - 3, h - 6)
    e = [ground(13, h - 2, 10), S.shape(s, d, "#fbf7ef")]
    e.append('<clipPath id="kc"><path d="%s"/></clipPath>' % d)
    e.append('<rect x="0" y="17" width="26" height="5" fill="#e8453c" clip-path="url(#kc)"/>')
    e.append('<rect x="0" y="25" width="26" height="4" fill="#e8453c" clip-path="url(#kc)"/>')
    e.append(S.path(d, "none", stroke="#a89a8a", width=2.2))
    e.append(hl(10, 34, 2, 6, 0, 0.5))
    return e


DRAW = {k[2:]: v for k, v in list(globals().items()) if k.startswith("t_")}


# the toys are drawn on a small grid and shown a little larger
GROW = 1.2


def size(n):
    _, w, h = TOYS[n]
    return int(round(w * GROW)), int(round(h * GROW))


def toy_svg(n):
    kind, w, h = TOYS[n]
    pw, ph = size(n)
    s = S.Svg(pw, ph)
    s.add('<g transform="scale(%g)">%s</g>' % (GROW, "".join(DRAW[kind](s, w, h))))
    return s.text()


def bottom(n):
    cx, cy = POS[n]
    return cy - size(n)[1] / 2.0 + 2


# -------------------------------------------------------------------- car

CAR_W, CAR_H = 96, 58


def car():
    s = S.Svg(CAR_W, CAR_H)
    s.add(ground(48, CAR_H - 3, 40, 3))
    s.add(S.path("M40 8 V2 M34 2 H46", "none", stroke="#8a8d99", width=3))
    s.add(S.shape(s, "M22 24 C26 10 34 8 48 8 C62 8 70 12 74 24 Z", "#ffd23a"))
    s.add(S.path("M30 22 C32 14 38 13 46 13 V22 Z M50 13 C60 13 64 15 67 22 H50 Z", "#bfe8ff",
                 stroke="#6d9fc6", width=1.8))
    s.add(S.shape(s, "M6 28 C6 24 10 22 16 22 H80 C88 22 92 26 92 32 V40 C92 44 90 46 86 46 H10 C6 46 4 44 4 40 Z",
                  "#ff4b4b"))
    s.add('<circle cx="88" cy="31" r="3" fill="#fff3a6" stroke="#d9a40a" stroke-width="1"/>')
    s.add('<rect x="40" y="30" width="16" height="3" rx="1.5" fill="#ffffff" fill-opacity="0.7"/>')
    s.add(wheel(s, 24, 46, 9))
    s.add(wheel(s, 72, 46, 9))
    s.add(hl(20, 28, 8, 2, -5, 0.5))
    return s.text()


# -------------------------------------------------------------------- shelves

WOOD = "#c98a4b"
PAINT = "#f7c6d9"
PAINT2 = "#b9dff7"


def step_block(pc, n, base, color, deep=True):
    x, y = POS[n]
    w = size(n)[0] - 6
    b = bottom(n)
    X0, X1 = pc.x(x - w / 2.0) - 5, pc.x(x + w / 2.0) + 5
    Yt, Yb = pc.y(b), pc.y(base)
    s = pc.svg
    pc.add(S.path(S.rounded_rect_d(X0, Yt, X1 - X0, Yb - Yt, 4), lin(s, color, 0.1, 0.14),
                  stroke=S.outline_of(color), width=2.2))
    pc.add(S.path(S.rounded_rect_d(X0 - 2, Yt, X1 - X0 + 4, 8, 3), lin(s, WOOD), stroke=S.outline_of(WOOD), width=2))
    pc.add('<rect x="%g" y="%g" width="%g" height="2" rx="1" fill="#ffffff" fill-opacity="0.4"/>'
           % (X0 + 2, Yt + 2, X1 - X0 - 4))


def ban1():
    pc = Piece(420, 400, 0, 0)
    s = pc.svg
    # the lower stairs stand on the floor; higher steps first so lower ones lie in front
    for n in sorted(LOWER, key=lambda n: -bottom(n)):
        step_block(pc, n, -4, PAINT)
    # the upper stairs hang on a slanted rail with two brackets
    rail = [(pc.x(0), pc.y(246)), (pc.x(392), pc.y(316)), (pc.x(392), pc.y(304)), (pc.x(0), pc.y(234))]
    pc.add(S.path(rpoly_d(rail, 4), lin(s, WOOD), stroke=S.outline_of(WOOD), width=2))
    for bx in (70, 300):
        by = 240 + bx * 70 / 392.0 - 6
        pc.add(S.path("M%g %g h12 v18 q0 6 -6 6 h-6 Z" % (pc.x(bx), pc.y(by)), lin(s, WOOD),
                      stroke=S.outline_of(WOOD), width=2))
    for n in sorted(UPPER, key=lambda n: -bottom(n)):
        rail_y = 246 + POS[n][0] * 70 / 392.0 - 6
        step_block(pc, n, min(rail_y, bottom(n) - 12), PAINT2)
    return pc.text()


def ban2():
    """A garland of pennants across the top left."""
    s = S.Svg(380, 70)
    s.add(S.path("M0 8 Q190 46 380 8", "none", stroke="#a0703e", width=2.5))
    cols = ["#ff5a5f", "#ffd23a", "#5cc46a", "#3d8fe0", "#ff9fc8", "#8e5ad6"]
    for i in range(12):
        t = (i + 0.5) / 12.0
        x = 380 * t
        y = 8 + 4 * 38 * t * (1 - t)
        c = cols[i % len(cols)]
        s.add(S.path("M%g %g L%g %g L%g %g Z" % (x - 12, y, x + 12, y + 1, x, y + 26), s.radial(c),
                     stroke=S.outline_of(c), width=2))
    return s.text()


def ban4():
    """A toy chest in the right corner, behind Mommy."""
    s = S.Svg(120, 150)
    s.add(S.path("M30 30 L40 4 M50 34 L72 10", "none", stroke="#a0703e", width=3))
    s.add(S.circle(s, 40, 6, 5, "#ffd23a", width=1.6))
    s.add(S.ellipse(s, 72, 12, 12, 8, "#5cc46a", width=1.8))
    s.add(S.rect(s, 8, 40, 108, 104, "#3fb8e0", r=10))
    s.add(S.rect(s, 2, 34, 118, 20, "#2f8fc0", r=8))
    for x, c in ((30, "#ffd23a"), (62, "#ff5a5f"), (94, "#5cc46a")):
        s.add('<path d="M%d 72 l6 12 l13 2 l-9 9 l2 13 l-12 -6 l-12 6 l2 -13 l-9 -9 l13 -2 Z" fill="%s" '
              'stroke="%s" stroke-width="1.6" transform="translate(%d 0) scale(0.8) translate(%d 0)"/>'
              % (0, c, S.outline_of(c), x, 0))
    return s.text()


def ban5():
    """Balloons hanging from the ceiling."""
    s = S.Svg(420, 90)
    for x, y, c in ((30, 46, "#ff5a5f"), (120, 36, "#ffd23a"), (205, 50, "#5cc46a"), (290, 38, "#8e5ad6"),
                    (380, 48, "#3d8fe0")):
        s.add(S.path("M%g 0 Q%g %g %g %g" % (x + 4, x - 6, y / 2.0, x, y + 18), "none", stroke="#b9a58a", width=1.5))
        s.add(S.shape(s, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z"
                      % (x, y + 18, x - 18, y + 10, x - 16, y - 20, x, y - 20, x + 16, y - 20, x + 18, y + 10, x, y + 18),
                      c, width=2))
        s.add(S.path("M%g %g l-4 5 h8 Z" % (x, y + 18), c, stroke=S.outline_of(c), width=1.5))
        s.add(hl(x - 7, y - 8, 3, 6, 20, 0.6))
    return s.text()


def backdrop():
    s = S.Svg(W, H)
    s.add('<rect width="800" height="480" fill="%s"/>' % s.vertical("#dff1ff", "#cfe6fb"))
    # wallpaper of soft stars
    for i, (x, y) in enumerate(((420, 60), (520, 110), (640, 70), (740, 130), (470, 170), (600, 160),
                                (700, 40), (560, 40), (380, 130), (760, 200))):
        s.add('<path d="M%d %d l4 8 l9 1 l-7 6 l2 9 l-8 -5 l-8 5 l2 -9 l-7 -6 l9 -1 Z" fill="#ffffff" fill-opacity="0.7"/>'
              % (x, y))
    # the track shelf the toy cars drive on: a deep board, seen a little from above
    s.add('<rect x="-4" y="182" width="808" height="32" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
          % (s.vertical("#f3cf9e", "#e3b47c"), S.outline_of("#c98a4b")))
    s.add('<rect x="-4" y="214" width="808" height="12" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
          % (s.vertical("#d39457", "#b8773d"), S.outline_of("#c98a4b")))
    for x in range(40, 800, 160):
        s.add('<path d="M%d 226 h14 l-4 22 h-6 Z" fill="#c98a4b" stroke="#8a5a2e" stroke-width="1.5"/>' % x)
    # wainscot and floor
    s.add('<rect x="0" y="290" width="800" height="30" fill="#fbe7c6"/>')
    s.add('<rect x="0" y="288" width="800" height="5" fill="#e8c79a"/>')
    s.add('<rect x="0" y="320" width="800" height="160" fill="%s"/>' % s.vertical("#f6dcb8", "#eac394"))
    for x in range(-40, 840, 80):
        s.add('<path d="M%d 320 L%d 480" stroke="#dcb07e" stroke-width="2" stroke-opacity="0.6"/>' % (x + 40, x - 20 + (x - 400) // 3))
    for y in (350, 392, 440):
        s.add('<path d="M0 %d H800" stroke="#dcb07e" stroke-width="2" stroke-opacity="0.6"/>' % y)
    return s.text()


def pictures():
    out = [("mapplay3/backgroundplay.png", backdrop()), ("mapplay3/ban1.png", ban1()),
           ("mapplay3/ban2.png", ban2()), ("mapplay3/ban4.png", ban4()), ("mapplay3/ban5.png", ban5()),
           ("mapplay3/otodichuyen.png", car())]
    for n in range(1, 18):
        out.append(("mapplay3/item_%d.png" % n, toy_svg(n)))
    return out
