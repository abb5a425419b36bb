"""The cosmetics shop: backdrop with the track shelf the toy cars drive along,
the display of pastel pedestals, curtain, vanity mirror, garland, valance,
three pendant lamps, the letters of "makeup" and the 22 goods
"mapplay4/item_1.png" to "item_22.png".

The game places each good by its centre at a fixed point; every good gets a
pedestal whose top is just under its bottom.  Goods Mommy names: 2 pink skin
cream, 6 green nail paint, 13 blue lipstick, 15 and 16 cheek brushes, 17 and
18 eyeliners, 22 violet cheek powder.
"""

import style as S
from gen_shop_kit import Piece, rpoly_d, lin, ground

W, H = 800, 480

POS = {1: (190, 238), 2: (280, 238), 3: (157, 231), 4: (311, 227), 5: (183, 210), 6: (233, 202),
       7: (271, 208), 8: (106, 178), 9: (142, 156), 10: (203, 146), 11: (345, 171), 12: (322, 156),
       13: (286, 148), 14: (246, 142), 15: (408, 135), 16: (404, 179), 17: (364, 110), 18: (288, 96),
       19: (191, 102), 20: (124, 112), 21: (71, 131), 22: (38, 167)}

GOODS = {
    1: ("perfume", 34, 46, "#c9a7f0"), 2: ("cream", 40, 32, "#ff8fc0"),
    3: ("nail", 24, 42, "#e8262f"), 4: ("nail", 24, 42, "#ffcc1f"),
    5: ("nail", 24, 42, "#9b59d0"), 6: ("nail", 24, 42, "#35b34a"),
    7: ("mirror", 30, 48, "#ffb347"), 8: ("shampoo", 28, 48, "#2fb8b0"),
    9: ("comb", 40, 24, "#ff7a5a"), 10: ("soap", 36, 26, "#8fd3ff"),
    11: ("lipstick", 18, 44, "#e0182d"), 12: ("lipstick", 18, 44, "#ff6fae"),
    13: ("lipstick", 18, 44, "#2f6fe0"), 14: ("lipstick", 18, 44, "#ff8a1f"),
    15: ("brush", 22, 56, "#ff8fc0"), 16: ("brush", 22, 56, "#c98a4b"),
    17: ("eyeliner", 14, 52, "#2b2a3a"), 18: ("eyeliner", 14, 52, "#7a4a22"),
    19: ("powder", 40, 30, "#ffc09a"), 20: ("powder", 40, 30, "#ff9fc8"),
    21: ("powder", 40, 30, "#9fe0c4"), 22: ("powder", 40, 30, "#9b59d0"),
}

GROW = 1.2


def size(n):
    _, w, h, _ = GOODS[n]
    return int(round(w * GROW)), int(round(h * GROW))


def bottom(n):
    return POS[n][1] - size(n)[1] / 2.0 + 2


def hl(cx, cy, rx, ry, angle=-30, op=0.55):
    return S.highlight(cx, cy, rx, ry, angle, op)


GOLD = "#f2c14e"


def g_perfume(s, w, h, c):
    e = [ground(17, h - 2, 13)]
    e.append(S.rect(s, 13, 6, 8, 10, GOLD, r=2, width=1.8))
    e.append(S.circle(s, 17, 5, 4, "#ff8fc0", width=1.5))
    e.append(S.shape(s, "M6 16 H28 C32 20 32 %g 28 %g H6 C2 %g 2 20 6 16 Z" % (h - 6, h - 3, h - 6), c))
    e.append('<path d="M9 22 V%g" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.6" stroke-linecap="round"/>' % (h - 10))
    e.append(S.path("M17 24 l4 6 l-4 6 l-4 -6 Z", "#ffffff", stroke=False, fill_opacity="0.7"))
    return e


def g_cream(s, w, h, c):
    # A squat jar of pink cream with its lid off and leaning behind it: the cream shows in a
    # soft swirl, the jar carries a white label with a pink drop.
    e = [ground(20, h - 2, 17)]
    e.append(S.rect(s, 22, 3, 16, 15, S.mix(c, "#ffffff", 0.25), r=5, width=1.6))   # the lid, on edge
    e.append('<path d="M26 6 V15 M30 6 V15 M34 6 V15" stroke="%s" stroke-width="1.2" stroke-opacity="0.6"/>'
             % S.outline_of(c))
    e.append(S.rect(s, 3, 14, 30, h - 17, c, r=7))                                   # the jar
    e.append(S.ellipse(s, 18, 14, 15, 4.5, "#fff0f6", width=1.6))                    # the cream's top
    e.append('<path d="M11 14 Q18 10 25 14 Q18 16 14 13" fill="none" stroke="%s" stroke-width="1.4" '
             'stroke-linecap="round"/>' % S.mix(c, "#ffffff", 0.3))
    e.append(S.rect(s, 8, 20, 20, 9, "#ffffff", r=3, width=1.2))                    # the label
    e.append(S.path("M18 21.5 C16 24 15 25.5 15 26.5 C15 28 16.5 28.6 18 28.6 C19.5 28.6 21 28 21 26.5 "
                    "C21 25.5 20 24 18 21.5 Z", c, stroke=S.outline_of(c), width=1))
    e.append(hl(7, 20, 1.6, 4, 0, 0.5))
    return e


def g_nail(s, w, h, c):
    e = [ground(12, h - 2, 10)]
    e.append(S.rect(s, 8, 2, 8, 16, "#3a3348", r=3, width=1.8))
    e.append(S.rect(s, 6, 16, 12, 4, "#5a5368", r=1.5, width=1.4))
    e.append(S.shape(s, "M5 20 H19 C22 24 22 %g 19 %g H5 C2 %g 2 24 5 20 Z" % (h - 6, h - 3, h - 6), c))
    e.append(hl(7.5, 27, 1.6, 5, 0, 0.6))
    return e


def g_mirror(s, w, h, c):
    e = [ground(15, h - 2, 8)]
    e.append(S.rect(s, 12, 24, 6, h - 27, c, r=3, width=1.8))
    e.append(S.circle(s, 15, 14, 13, c))
    e.append(S.circle(s, 15, 14, 9.5, "#d7f2ff", width=1.5))
    e.append(S.path("M9 12 L14 7 M10 17 L18 9", "none", stroke="#ffffff", width=2))
    return e


def g_shampoo(s, w, h, c):
    e = [ground(14, h - 2, 11)]
    e.append(S.rect(s, 9, 2, 10, 10, "#fbf7ef", r=3, width=1.8))
    e.append(S.shape(s, "M4 14 Q14 8 24 14 V%g Q24 %g 20 %g H8 Q4 %g 4 %g Z" % (h - 7, h - 3, h - 3, h - 3, h - 7), c))
    for x, y, r in ((11, 28, 4), (17, 33, 3), (12, 37, 2.5)):
        e.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.8" stroke="#d7f2ff" stroke-width="0.8"/>' % (x, y, r))
    e.append(hl(7, 22, 1.5, 5, 0, 0.55))
    return e


def g_comb(s, w, h, c):
    e = [ground(20, h - 2, 17)]
    e.append(S.rect(s, 2, 4, 36, 8, c, r=4))
    e.append(S.path(" ".join("M%g 11 V%g" % (5 + i * 3.2, h - 4) for i in range(11)), "none",
                    stroke=S.darker(c, 0.1), width=2))
    return e


def g_soap(s, w, h, c):
    e = [ground(18, h - 2, 16)]
    e.append(S.rect(s, 2, 10, 32, h - 12, c, r=8))
    for x, y, r in ((10, 7, 4), (18, 4, 3), (25, 7, 4.5), (30, 3, 2.5)):
        e.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.85" stroke="#bfe3ff" stroke-width="1"/>' % (x, y, r))
    e.append(hl(10, 14, 5, 1.6, -5, 0.6))
    return e


def g_lipstick(s, w, h, c):
    e = [ground(9, h - 2, 8)]
    e.append(S.shape(s, "M5 16 V5 Q5 2 8 2 L13 6 V16 Z", c, width=1.8))
    e.append(S.rect(s, 3, 15, 12, 8, GOLD, r=2, width=1.6))
    e.append(S.rect(s, 2, 22, 14, h - 25, S.mix(c, "#2a1408", 0.15), r=3, width=1.8))
    e.append(hl(6, 28, 1.3, 5, 0, 0.5))
    return e


def g_brush(s, w, h, c):
    # A fat blusher brush: a full dome of soft bristles, far wider than the handle, tipped with
    # the powder's colour, on a silver ferrule and a tapering handle.
    e = [ground(11, h - 2, 8)]
    bristles = "M8 24 C1 20 0 9 4 5 C7 1 15 1 18 5 C22 9 21 20 14 24 Z"
    e.append(S.shape(s, bristles, "#f6e2cf", width=1.8))
    e.append('<clipPath id="tip"><path d="%s"/></clipPath>' % bristles)
    e.append('<ellipse cx="11" cy="5" rx="11" ry="7" fill="%s" fill-opacity="0.85" clip-path="url(#tip)"/>' % c)
    e.append('<path d="M7 22 C5 16 5 10 7 5 M11 23 V4 M15 22 C17 16 17 10 15 5" fill="none" '
             'stroke="#c8a080" stroke-width="0.9" stroke-opacity="0.7"/>')
    e.append(S.path(bristles, "none", stroke=S.outline_of("#f6e2cf"), width=1.8))
    e.append(S.rect(s, 7, 23, 8, 7, "#c9ccd6", r=1.5, width=1.5))
    e.append(S.shape(s, "M7.5 30 H14.5 L13.5 %g Q11 %g 8.5 %g Z" % (h - 4, h - 2, h - 4), c, width=1.8))
    e.append(hl(6, 12, 1.6, 4, 15, 0.5))
    return e


def g_eyeliner(s, w, h, c):
    # An eyeliner pencil: sharpened, the bare wood cone coming to a dark point, a long body in
    # its colour with a gold band, a round end.
    e = [ground(7, h - 2, 6)]
    e.append(S.path("M3 17 L7 3 L11 17 Z", "#f1c58f", stroke="#a8773f", width=1.5))   # the wood
    e.append(S.path("M5.6 8 L7 3 L8.4 8 Z", c, stroke=S.outline_of(c), width=1))     # the lead
    e.append(S.rect(s, 3, 16, 8, h - 20, c, r=1.5, width=1.6))
    e.append('<rect x="4.6" y="20" width="1.6" height="%g" rx="0.8" fill="#ffffff" fill-opacity="0.35"/>' % (h - 30))
    e.append(S.rect(s, 3, h - 14, 8, 3, GOLD, r=1, width=1))
    return e


def g_powder(s, w, h, c):
    e = [ground(20, h - 2, 18)]
    # an open compact: the lid with its mirror behind, the pan of powder in front
    e.append(S.ellipse(s, 20, 9, 17, 7, "#f4d8e8", width=2))
    e.append(S.ellipse(s, 20, 9, 12, 4.5, "#e2f4ff", width=1.3))
    e.append(S.shape(s, "M2 16 H38 V%g Q38 %g 20 %g Q2 %g 2 %g Z" % (h - 8, h - 3, h - 3, h - 3, h - 8), "#f4d8e8"))
    e.append(S.ellipse(s, 20, 16, 17, 6, c, width=1.8))
    e.append(hl(13, 14, 4, 1.6, -5, 0.6))
    return e


DRAW = {k[2:]: v for k, v in list(globals().items()) if k.startswith("g_")}


def good_svg(n):
    kind, w, h, c = GOODS[n]
    pw, ph = size(n)
    s = S.Svg(pw, ph)
    s.add('<g transform="scale(%g)">%s</g>' % (GROW, "".join(DRAW[kind](s, w, h, c))))
    return s.text()


# -------------------------------------------------------------------- pieces

PEDESTALS = ["#f9d1e3", "#e3d4fb", "#d2f0e6", "#fde6c4", "#d4ecfb"]


def ban1():
    pc = Piece(440, 260, 0, 0)
    s = pc.svg
    order = sorted(POS, key=lambda n: -bottom(n))
    for i, n in enumerate(order):
        x = POS[n][0]
        w = size(n)[0]
        half = max(w / 2.0 + 6, 16)
        X0, X1 = pc.x(x - half), pc.x(x + half)
        Yt, Yb = pc.y(bottom(n)), pc.y(-4)
        c = PEDESTALS[n % len(PEDESTALS)]
        pc.add(S.path(S.rounded_rect_d(X0, Yt, X1 - X0, Yb - Yt, 5), lin(s, c, 0.2, 0.12),
                      stroke=S.outline_of(c), width=2))
        pc.add(S.path(S.rounded_rect_d(X0 - 2, Yt - 1, X1 - X0 + 4, 7, 3), lin(s, "#fff6fb", 0.3, 0.1),
                      stroke="#d8a9c4", width=1.8))
        pc.add('<rect x="%g" y="%g" width="4" height="%g" rx="2" fill="#ffffff" fill-opacity="0.45"/>'
               % (X0 + 4, Yt + 10, max(0, Yb - Yt - 20)))
    return pc.text()


def ban2():
    """A pink curtain gathered in the top-left corner."""
    s = S.Svg(130, 200)
    d = "M0 0 H120 C100 40 70 80 60 120 C52 150 40 170 34 190 C24 180 10 176 0 178 Z"
    s.add(S.shape(s, d, "#ff9fc8"))
    for x0 in (30, 60, 90):
        s.add('<path d="M%d 4 C%d 60 %d 110 %d 160" fill="none" stroke="#e678a8" stroke-width="2.5" '
              'stroke-linecap="round"/>' % (x0, x0 - 12, x0 - 30, x0 - 44))
    s.add(S.path("M20 140 Q44 150 64 128", "none", stroke=GOLD, width=5))
    s.add(S.circle(s, 66, 128, 6, GOLD, width=1.6))
    return s.text()


def ban4():
    """A vanity mirror with bulbs on the right wall, behind Mommy."""
    s = S.Svg(110, 270)
    s.add(S.rect(s, 8, 6, 96, 250, "#f7c6dc", r=40))
    s.add(S.path(S.rounded_rect_d(20, 18, 72, 226, 32), s.vertical("#e8f7ff", "#bfe2f7"),
                 stroke="#9cc7e0", width=2))
    s.add('<path d="M36 50 L60 30 M34 74 L74 40" stroke="#ffffff" stroke-width="5" stroke-opacity="0.7" '
          'stroke-linecap="round"/>')
    for y in range(30, 250, 36):
        for x in (13, 99):
            s.add(S.circle(s, x, y, 5.5, "#fff3b0", width=1.5))
    s.add(S.rect(s, 0, 250, 110, 18, "#e89cc0", r=6))
    return s.text()


def ban5():
    """A garland of hearts and flowers on the wall under the valance."""
    s = S.Svg(360, 30)
    s.add(S.path("M0 6 Q90 22 180 8 T360 8", "none", stroke="#d8a9c4", width=2))
    for i in range(9):
        x = 20 + i * 40
        y = 12 + (4 if i % 2 else 0)
        if i % 2 == 0:
            s.add(S.path("M%g %g c-6 -6 -12 0 -6 6 l6 6 l6 -6 c6 -6 0 -12 -6 -6 Z" % (x, y), s.radial("#ff6fae"),
                         stroke=S.outline_of("#ff6fae"), width=1.5))
        else:
            for k in range(5):
                s.add('<circle cx="%g" cy="%g" r="3.6" fill="#ffffff" stroke="#d8a9c4" stroke-width="1" '
                      'transform="rotate(%d %g %g)"/>' % (x, y - 5, k * 72, x, y))
            s.add('<circle cx="%g" cy="%g" r="2.6" fill="%s"/>' % (x, y, GOLD))
    return s.text()


def ban6():
    """The rod the valance hangs from, with bows."""
    s = S.Svg(470, 26)
    s.add(S.rect(s, 6, 6, 458, 10, "#c98a4b", r=5))
    for x in (6, 464):
        s.add(S.circle(s, x, 11, 7, GOLD, width=1.6))
    for x in (120, 235, 350):
        s.add(S.path("M%g 12 l-12 -8 v16 Z M%g 12 l12 -8 v16 Z" % (x, x), s.radial("#ff6fae"),
                     stroke=S.outline_of("#ff6fae"), width=1.5))
        s.add(S.circle(s, x, 12, 3.5, "#ff6fae", width=1.2))
    return s.text()


def ban7():
    """A scalloped valance across the top of the display."""
    s = S.Svg(450, 46)
    d = "M0 0 H450 V26 " + " ".join("Q%g 50 %g 26" % (450 - 22.5 - k * 45, 450 - 45 - k * 45) for k in range(10)) + " Z"
    s.add(S.path(d, s.vertical("#ffc3de", "#ff9fc8"), stroke="#d2649a", width=2.5))
    s.add('<path d="M0 8 H450" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6"/>')
    return s.text()


def lamp(height, color):
    """A pendant lamp: cord from the top, a shade, a glowing bulb."""
    w = 44
    s = S.Svg(w, height)
    s.add('<rect x="%g" y="0" width="2.5" height="%g" fill="#b98aa8"/>' % (w / 2.0 - 1.25, height - 30))
    blur = s.soft_blur(3)
    s.add('<circle cx="%g" cy="%g" r="12" fill="#fff6b0" fill-opacity="0.8" filter="%s"/>' % (w / 2.0, height - 12, blur))
    s.add(S.circle(s, w / 2.0, height - 12, 7, "#fff8c8", width=1.5))
    cx, top, base = w / 2.0, height - 36, height - 18
    shade = "M%g %g H%g Q%g %g %g %g H%g Q%g %g %g %g Z" % (
        cx - 6, top, cx + 6, w - 6, top + 4, w - 3, base, 3, 6, top + 4, cx - 6, top)
    s.add(S.shape(s, shade, color))
    s.add('<path d="M10 %g H34" stroke="#ffffff" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>' % (height - 21))
    return s.text()


LETTERS = {"m": "#ff5a8a", "a": "#ffb02e", "k": "#3fbf6a", "e": "#3d8fe0", "u": "#9b59d0", "p": "#ff7a3c"}


def letter(ch):
    w = 36 if ch == "m" else 26
    s = S.Svg(w, 38)
    c = LETTERS[ch]
    s.add(S.text(w / 2.0, 27, ch, 30, fill=s.radial(c), weight="bold", stroke=S.outline_of(c), stroke_width=3))
    s.add(S.text(w / 2.0, 27, ch, 30, fill=s.radial(c), weight="bold"))
    return s.text()


def backdrop():
    s = S.Svg(W, H)
    s.add('<rect width="800" height="480" fill="%s"/>' % s.vertical("#fde4f0", "#f6d3ea"))
    for x in range(0, 800, 50):
        s.add('<rect x="%d" y="0" width="24" height="290" fill="#ffffff" fill-opacity="0.22"/>' % x)
    # the track shelf the toy cars drive on
    s.add('<rect x="-4" y="182" width="808" height="32" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
          % (s.vertical("#fff3f8", "#f0d2e2"), "#c98fae"))
    s.add('<rect x="-4" y="214" width="808" height="12" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
          % (s.vertical("#e8a9c8", "#d58ab0"), "#b26f92"))
    s.add('<rect x="0" y="288" width="800" height="6" fill="#e8b9d2"/>')
    s.add('<rect x="0" y="294" width="800" height="186" fill="%s"/>' % s.vertical("#efe3f7", "#dccbee"))
    for y in (330, 380, 440):
        s.add('<path d="M0 %d H800" stroke="#cdb9e3" stroke-width="2" stroke-opacity="0.6"/>' % y)
    for x in range(0, 800, 90):
        s.add('<path d="M%d 294 L%d 480" stroke="#cdb9e3" stroke-width="2" stroke-opacity="0.5"/>' % (x, x - 30 + (x - 400) // 4))
    return s.text()


def pictures():
    out = [("mapplay4/backgroundplay.png", backdrop()), ("mapplay4/ban1.png", ban1()),
           ("mapplay4/ban2.png", ban2()), ("mapplay4/ban4.png", ban4()), ("mapplay4/ban5.png", ban5()),
           ("mapplay4/ban6.png", ban6()), ("mapplay4/ban7.png", ban7()),
           ("mapplay4/den1.png", lamp(64, "#ff8fc0")), ("mapplay4/den2.png", lamp(104, "#c9a7f0")),
           ("mapplay4/den3.png", lamp(64, "#8fd3ff"))]
    for ch in LETTERS:
        out.append(("mapplay4/%s.png" % ch, letter(ch)))
    for n in range(1, 23):
        out.append(("mapplay4/item_%d.png" % n, good_svg(n)))
    return out
