"""The street: sky, far hills, clouds, roads, fences, the four buildings,
trees, flowers, leaves, the car with its wheels and exhaust puffs, and the
Go button.

The street is 2,400 points long and seen 800 at a time.  Pieces that are
cut from one long strip (the far hills, the roads) are drawn once in street
coordinates and each picture shows its own stretch through its viewBox, so
the joins line up exactly.
"""

import math

import style as S
import bits as B

STREET_W = 2400

# ------------------------------------------------------------------ palette
GRASS = "#9fd67f"
GRASS_DARK = "#7cbf5e"
ROAD = "#8c8fa6"
PAVEMENT = "#f1e3cc"
FENCE = "#fff3df"


def cut(world_w, world_h, x0, w, h, body, defs, y0=0):
    """One stretch (x0 .. x0+w) of a long strip drawn in its own coordinates."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %d %d">'
            '<defs>%s</defs>%s</svg>\n' % (w, h, x0, y0, w, h, defs, body))


# ------------------------------------------------------------------ sky

def sky():
    s = S.Svg(800, 480)
    s.add('<rect width="800" height="480" fill="%s"/>'
          % s.linear([(0, "#8fd3ff"), (0.55, "#c9ecff"), (1, "#fff2d9")]))
    s.add('<circle cx="690" cy="78" r="70" fill="#fff6b0" fill-opacity="0.55" filter="%s"/>' % s.soft_blur(14))
    s.add('<circle cx="690" cy="78" r="42" fill="%s" stroke="#f2a93b" stroke-width="3"/>' % s.radial("#ffd84d"))
    s.add(S.highlight(676, 64, 12, 6, angle=-35, opacity=0.55))
    return s.text()


# far hills: one strip 2400 x 390, covering street y 90 .. 480
BG_H = 390


def far_hills():
    s = S.Svg(STREET_W, BG_H)
    h = BG_H

    def ridge(base, amp, period, phase):
        pts = []
        for i in range(0, STREET_W + 41, 40):
            y = base - amp * (0.6 * math.sin((i + phase) * 2 * math.pi / period)
                              + 0.4 * math.sin((i * 1.7 + phase) * 2 * math.pi / (period * 0.8)))
            pts.append((i, y))
        d = "M-10 %d L" % h + " L".join("%.1f %.1f" % p for p in pts) + " L%d %d Z" % (STREET_W + 10, h)
        return d

    s.add(S.path(ridge(230, 26, 900, 0), s.vertical("#cfe8d6", "#b6dcc0"), stroke="#a8cfb4", width=2))
    # little far houses and trees on the first ridge, in soft pastels
    for i, x in enumerate(range(60, STREET_W, 170)):
        y = 230 - 26 * (0.6 * math.sin(x * 2 * math.pi / 900) + 0.4 * math.sin(x * 1.7 * 2 * math.pi / 720)) + 6
        if i % 3 == 1:
            col = ("#f7d0c4", "#d9c7f0", "#f9e3b0")[i % 3]
            s.add(S.path(B.house_d(x, y, 30, 28), col, stroke=S.darker(col, 0.25), width=1.5, opacity="0.9"))
        else:
            s.add(S.path(S.ellipse_d(x, y - 14, 11, 14), "#a6d4a8", stroke="#8fbf93", width=1.5))
    s.add(S.path(ridge(300, 20, 700, 240), s.vertical("#b7e29a", "#a3d886"), stroke="#8fc473", width=2.5))
    s.add('<rect x="-10" y="335" width="%d" height="60" fill="%s"/>' % (STREET_W + 20, GRASS))
    # a few meadow flowers near the bottom, seen through the fence
    for i in range(0, STREET_W, 37):
        y = 345 + (i * 7) % 30
        col = ("#ffffff", "#ffe27a", "#ffb3c8")[(i // 37) % 3]
        s.add('<circle cx="%d" cy="%d" r="2.6" fill="%s"/>' % (i + (i * 13) % 20, y, col))
    return s


def bg_pictures():
    w = far_hills()
    body, defs = "".join(w.body), "".join(w.defs)
    return [("selectmap/bg1.png", cut(STREET_W, BG_H, 0, 800, BG_H, body, defs)),
            ("selectmap/bg2.png", cut(STREET_W, BG_H, 800, 800, BG_H, body, defs)),
            ("selectmap/bg3.png", cut(STREET_W, BG_H, 1599, 801, BG_H, body, defs))]


def cloud(w, h):
    s = S.Svg(w + 8, h + 8)
    s.add(S.path(B.cloud_d(4, 4, w, h), s.radial("#ffffff", cx=0.35, cy=0.25, r=0.9, light=0, dark=0.1),
                 stroke="#c9dcec", width=2.5))
    s.add(S.highlight(w * 0.35, h * 0.35, w * 0.12, h * 0.08, angle=-10, opacity=0.7))
    return s.text()


# ------------------------------------------------------------------ roads

ROAD_H = 106


def roads():
    s = S.Svg(STREET_W, ROAD_H)
    H = ROAD_H
    y = lambda v: H - v            # street y -> picture y
    # grass verge with a soft wavy top
    top = "M-10 %g " % y(96) + " ".join("Q%d %g %d %g" % (x + 15, y(106), x + 30, y(96))
                                       for x in range(-10, STREET_W + 10, 30))
    s.add(S.path(top + " V%g H-10 Z" % y(0), GRASS, stroke=GRASS_DARK, width=2.5))
    s.add('<rect x="-10" y="%g" width="%d" height="%g" fill="%s" stroke="#d8c29f" stroke-width="2"/>'
          % (y(90), STREET_W + 20, 28, s.vertical("#f8ecd8", PAVEMENT)))
    for x in range(0, STREET_W, 40):    # paving joints
        s.add('<path d="M%d %g V%g" stroke="#dfcaa8" stroke-width="1.5"/>' % (x, y(90), y(62)))
    s.add('<rect x="-10" y="%g" width="%d" height="7" fill="#e3d3bb" stroke="#c2a985" stroke-width="2"/>'
          % (y(64), STREET_W + 20))
    s.add('<rect x="-10" y="%g" width="%d" height="%g" fill="%s"/>'
          % (y(57), STREET_W + 20, 57, s.vertical("#9a9db4", "#7f8299")))
    for x in range(10, STREET_W, 90):   # dashed centre line
        s.add('<rect x="%d" y="%g" width="44" height="5" rx="2.5" fill="#fff7d6" fill-opacity="0.9"/>'
              % (x, y(14)))
    return s


def road_pictures():
    w = roads()
    body, defs = "".join(w.body), "".join(w.defs)
    return [("selectmap/duongdi1.png", cut(STREET_W, ROAD_H, 0, 800, ROAD_H, body, defs)),
            ("selectmap/duongdi2.png", cut(STREET_W, ROAD_H, 800, 800, ROAD_H, body, defs)),
            ("selectmap/duongdi3.png", cut(STREET_W, ROAD_H, 1596, 804, ROAD_H, body, defs))]


# The fence is three pieces laid along the street at their own heights (their bottom left
# corners at street x 0, 698 and 1215, y 92, 102 and 100). Each draws its part of one fence in
# street coordinates: the rails at the same heights everywhere, running flat out of the
# pieces' ends into the next one, and the posts on one spacing from the street's start, which
# puts none across a joint; each post runs down to its own piece's bottom.
FENCE_PIECES = [(0, 92, 700), (698, 102, 520), (1215, 100, 1185)]
FENCE_H = 54
FENCE_POST_PITCH, FENCE_POST_FIRST, FENCE_POST_W = 26, 3, 10
FENCE_POST_TOP = 144             # street y of a post's top
FENCE_RAILS = ((128, 136), (111, 119))  # street y of each rail's bottom and top


def fence(x0, bottom, width, color=FENCE):
    h = FENCE_H
    s = S.Svg(width, h)
    oc = S.darker(color, 0.45)
    Y = lambda street_y: h - (street_y - bottom)   # street y to this picture's y (down from its top)
    for low, high in FENCE_RAILS:
        s.add(S.path("M-4 %g H%g V%g H-4 Z" % (Y(high), width + 4, Y(low)), color, stroke=oc, width=2))
    k = max(0, (x0 - FENCE_POST_FIRST) // FENCE_POST_PITCH)
    while True:
        x = FENCE_POST_FIRST + k * FENCE_POST_PITCH - x0   # the post's left side in this piece
        k += 1
        if x < 0:
            continue
        if x + FENCE_POST_W > width - 2:
            break
        top = Y(FENCE_POST_TOP)
        s.add(S.path("M%.1f %d V%g Q%.1f %g %.1f %g Q%.1f %g %.1f %g V%d Z"
                     % (x, h + 2, top + 8, x, top, x + 5, top, x + 10, top, x + 10, top + 8, h + 2),
                     color, stroke=oc, width=2))
    return s.text()


# ------------------------------------------------------------------ buildings

def window(s, x, y, w, h, frame="#ffffff", glass="#bfe6ff", box=None):
    out = [S.path(S.rounded_rect_d(x, y, w, h, 8), frame, stroke=S.darker(frame, 0.4)),
           S.path(S.rounded_rect_d(x + 5, y + 5, w - 10, h - 10, 5), s.vertical(S.lighter(glass, 0.3), glass),
                  stroke=S.darker(glass, 0.35), width=1.5),
           '<path d="M%g %g V%g M%g %g H%g" stroke="%s" stroke-width="3"/>'
           % (x + w / 2.0, y + 5, y + h - 5, x + 5, y + h / 2.0, x + w - 5, frame),
           '<path d="M%g %g l10 -10" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
           % (x + 10, y + 18)]
    if box:
        out.append(S.path(S.rounded_rect_d(x - 4, y + h - 2, w + 8, 10, 4), "#b9784a", stroke="#7a4a2a", width=2))
        for i in range(4):
            c = box[i % len(box)]
            out.append(S.path(S.ellipse_d(x + 4 + i * (w - 8) / 3.0, y + h - 5, 6, 6), c, stroke=S.outline_of(c), width=1.5))
    return "".join(out)


def door(s, cx, base, w, h, color, knob="#ffd23f"):
    x = cx - w / 2.0
    d = "M%g %g V%g Q%g %g %g %g Q%g %g %g %g V%g Z" % (
        x, base, base - h + w / 2.0, x, base - h, cx, base - h, x + w, base - h, x + w, base - h + w / 2.0, base)
    return "".join([
        S.path(S.rounded_rect_d(x - 8, base - 6, w + 16, 8, 3), "#e6d2b4", stroke="#b39470", width=2),
        S.shape(s, d, color),
        S.path(S.rounded_rect_d(x + 8, base - h + 22, w - 16, h * 0.32, 8), S.lighter(color, 0.25),
               stroke=S.outline_of(color), width=1.5),
        S.path(S.ellipse_d(x + w - 10, base - h * 0.42, 4, 4), knob, stroke=S.outline_of(knob), width=1.5),
    ])


def awning(s, x, y, w, h, c1, c2, n=8):
    out = []
    sw = w / float(n)
    for i in range(n):
        c = c1 if i % 2 == 0 else c2
        x0 = x + i * sw
        out.append(S.path("M%g %g H%g V%g Q%g %g %g %g Z"
                          % (x0, y, x0 + sw, y + h, x0 + sw / 2.0, y + h + 12, x0, y + h),
                          c, stroke=S.outline_of(c1), width=2))
    out.append(S.path(S.rounded_rect_d(x - 4, y - 6, w + 8, 10, 4), S.darker(c1, 0.15), stroke=S.outline_of(c1), width=2))
    return "".join(out)


def sign(s, cx, cy, w, h, color, icon):
    return (S.path(S.rounded_rect_d(cx - w / 2.0, cy - h / 2.0, w, h, h / 2.0), s.radial(color),
                   stroke=S.outline_of(color), width=3)
            + S.path(S.rounded_rect_d(cx - w / 2.0 + 6, cy - h / 2.0 + 6, w - 12, h - 12, h / 2.0 - 6),
                     "none", stroke="#ffffff", width=2, opacity="0.7")
            + icon)


def icon_bread_milk(s, cx, cy):
    return "".join([
        S.shape(s, "M%g %g h22 v-34 l-5 -8 h-12 l-5 8 Z" % (cx - 38, cy + 20), "#ffffff"),
        S.path(S.rounded_rect_d(cx - 34, cy - 6, 14, 12, 3), "#6fb7ff", stroke="#3f7fc0", width=1.5),
        S.shape(s, "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z"
                % (cx - 8, cy + 18, cx - 12, cy - 14, cx + 12, cy - 16, cx + 36, cy - 14, cx + 32, cy + 18,
                   cx + 12, cy + 22, cx - 8, cy + 18), "#e8a54a"),
        '<path d="M%g %g l6 -10 M%g %g l6 -10 M%g %g l6 -10" stroke="#b06a22" stroke-width="2.5" stroke-linecap="round"/>'
        % (cx + 2, cy + 6, cx + 12, cy + 6, cx + 22, cy + 6),
    ])


def icon_toys(s, cx, cy):
    ball = S.circle(s, cx - 18, cy + 4, 17, "#ff5a5a") + (
        '<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#ffffff" stroke-width="3"/>'
        % (cx - 35, cy + 4, cx - 18, cy - 6, cx - 1, cy + 4))
    bear = "".join([
        S.circle(s, cx + 10, cy - 14, 6, "#c98b52"), S.circle(s, cx + 32, cy - 14, 6, "#c98b52"),
        S.circle(s, cx + 21, cy, 16, "#c98b52"),
        S.path(S.ellipse_d(cx + 21, cy + 6, 7, 5), "#f3d2ac", stroke="#a06a3a", width=1.5),
        '<circle cx="%g" cy="%g" r="2.4" fill="#5a3520"/><circle cx="%g" cy="%g" r="2.4" fill="#5a3520"/>'
        % (cx + 15, cy - 3, cx + 27, cy - 3),
        '<circle cx="%g" cy="%g" r="2.2" fill="#5a3520"/>' % (cx + 21, cy + 4),
    ])
    return ball + bear


def icon_lipstick(s, cx, cy):
    return "".join([
        S.shape(s, "M%g %g v-22 q0 -12 10 -18 v40 Z" % (cx - 20, cy + 8), "#ff3f7f"),
        S.path(S.rounded_rect_d(cx - 24, cy + 6, 18, 18, 3), "#ffd24a", stroke="#b8901c", width=2),
        S.path(S.ellipse_d(cx + 18, cy + 4, 16, 18), s.radial("#d6f1ff"), stroke="#7aa9c8", width=2.5),
        S.path(S.ellipse_d(cx + 18, cy + 4, 11, 13), "none", stroke="#ffffff", width=2, opacity="0.8"),
        S.path(S.rounded_rect_d(cx + 15, cy + 20, 6, 8, 2), "#c9a0e8", stroke="#8a62aa", width=1.5),
    ])


def roof_tiles(s, d, color):
    return S.shape(s, d, color, width=3)


def building(width, height, draw):
    s = S.Svg(width, height)
    draw(s, width, height)
    return s.text()


def draw_home(s, w, h):
    base = h - 2
    wall = "#ffd9c7"
    s.add(S.path(S.rounded_rect_d(212, 36, 30, 60, 4), "#c96b5a", stroke="#8a4436"))      # chimney
    s.add(S.rect(s, 18, 112, w - 36, base - 112, wall, r=6, width=3))
    s.add(S.soft_shade("M%d %d H%d V%d H%d Z" % (w - 60, 115, w - 21, base - 2, w - 60)))
    s.add(roof_tiles(s, "M4 122 Q0 114 8 108 L%g 12 Q%g 4 %g 12 L%d 108 Q%d 114 %d 122 Z"
                     % (w / 2.0 - 8, w / 2.0, w / 2.0 + 8, w - 8, w, w - 4), "#f2707a"))
    s.add(S.highlight(w / 2.0 - 50, 60, 30, 8, angle=-35, opacity=0.35))
    s.add(window(s, w / 2.0 - 22, 52, 44, 40, frame="#ffffff", glass="#ffe9a8"))           # attic
    s.add(window(s, 44, 146, 70, 62, box=["#ff6f91", "#ffd23f"]))
    s.add(window(s, w - 114, 146, 70, 62, box=["#b28cff", "#ff9a3c"]))
    s.add(door(s, 157, base, 64, 112, "#6cc0ea"))
    s.add(S.shape(s, B.heart_d(157, base - 88, 9), "#ff7f9f", width=2))


def draw_food(s, w, h):
    base = h - 2
    wall = "#fff0c2"
    s.add(S.rect(s, 10, 70, w - 20, base - 70, wall, r=8, width=3))
    s.add(S.soft_shade("M%d 72 H%d V%d H%d Z" % (w - 50, w - 13, base - 2, w - 50)))
    s.add(S.rect(s, 2, 52, w - 4, 26, "#4fae5a", r=8, width=3))
    s.add(sign(s, w / 2.0, 30, 150, 56, "#ffffff", icon_bread_milk(s, w / 2.0, 28)))
    s.add(awning(s, 12, 92, w - 24, 26, "#5fc06a", "#ffffff", n=9))
    # the shop window: boxes of fruit and vegetables
    s.add(S.path(S.rounded_rect_d(24, 138, 88, base - 150, 8), "#ffffff", stroke="#c8b07a"))
    s.add(S.path(S.rounded_rect_d(30, 144, 76, base - 162, 5), s.vertical("#eaf7ff", "#c6e8ff"),
                 stroke="#9cc6e0", width=1.5))
    for i, (c, r) in enumerate([("#ff4d4d", 9), ("#ffa02e", 9), ("#8bd14a", 9), ("#ffd23f", 8)]):
        s.add(S.circle(s, 44 + (i % 2) * 24, 186 + (i // 2) * 26, r, c, width=2))
    s.add(S.path(S.rounded_rect_d(34, 228, 68, 22, 4), "#c98b52", stroke="#8a5a2a", width=2))
    s.add(door(s, 155, base, 66, 118, "#ff8a5c"))
    s.add(window(s, 200, 142, 56, 70, box=["#ff6f6f", "#ffd23f"]))


def draw_toy(s, w, h):
    base = h - 2
    wall = "#d9ccff"
    # two little towers like a toy castle
    for tx in (22, w - 82):
        s.add(S.rect(s, tx, 60, 60, base - 60, "#c7b6ff", r=6, width=3))
        s.add(S.shape(s, "M%d 64 L%d 14 L%d 64 Z" % (tx - 6, tx + 30, tx + 66), "#5aa8f0", width=3))
        s.add(S.path("M%d 16 V0 L%d 6 L%d 12" % (tx + 30, tx + 44, tx + 30), "#ff6f91", stroke="#b03a5a", width=2))
        s.add(window(s, tx + 14, 92, 32, 38, glass="#fff1a8"))
    s.add(S.rect(s, 74, 98, w - 148, base - 98, wall, r=6, width=3))
    s.add(S.path("M74 98 " + " ".join("h%g v-14 h%g v14" % ((w - 148) / 14.0, (w - 148) / 14.0)
                                      for _ in range(7)) + " Z", wall, stroke=S.outline_of(wall), width=3))
    s.add(sign(s, w / 2.0, 124, 130, 50, "#ffe27a", icon_toys(s, w / 2.0, 124)))
    s.add(door(s, 150, base, 62, 104, "#ff6f91"))
    for i, c in enumerate(["#ff6f6f", "#ffd23f", "#6fd36b", "#3fb8ff", "#b28cff"]):
        s.add(S.circle(s, 96 + i * 27, 166, 6, c, width=1.5))   # bunting dots
    s.add(S.path("M86 160 Q150 178 214 160", "none", stroke="#9b7fd6", width=2))


def draw_cosmetics(s, w, h):
    base = h - 2
    wall = "#ffd6ea"
    s.add(S.rect(s, 12, 80, w - 24, base - 80, wall, r=8, width=3))
    s.add(S.soft_shade("M%d 82 H%d V%d H%d Z" % (w - 56, w - 15, base - 2, w - 56)))
    # scalloped roof edge
    s.add(S.path("M4 92 " + " ".join("q%g 22 %g 0" % ((w - 8) / 24.0, (w - 8) / 12.0) for _ in range(12))
                 + " V60 H4 Z", "#c98cf0", stroke=S.outline_of("#c98cf0"), width=3))
    s.add(S.rect(s, 4, 46, w - 8, 22, "#b070e0", r=8, width=3))
    s.add(sign(s, 150, 32, 160, 56, "#ffffff", icon_lipstick(s, 150, 30)))
    s.add(S.shape(s, B.heart_d(w - 60, 30, 16), "#ff7fb0"))
    # the big window with a mirror and bottles
    s.add(S.path(S.rounded_rect_d(32, 128, 200, base - 150, 12), "#ffffff", stroke="#d9a6c6"))
    s.add(S.path(S.rounded_rect_d(40, 136, 184, base - 166, 8), s.vertical("#fff3fb", "#f3dcff"),
                 stroke="#c9a6d9", width=1.5))
    for i, (c, hh) in enumerate([("#ff5f9f", 34), ("#8a7dff", 26), ("#5fd3c0", 40), ("#ffb13b", 30), ("#ff7f7f", 22)]):
        x = 58 + i * 34
        s.add(S.path(S.rounded_rect_d(x, base - 36 - hh, 18, hh, 5), c, stroke=S.outline_of(c), width=2))
        s.add(S.path(S.rounded_rect_d(x + 4, base - 44 - hh, 10, 10, 2), "#ffffff", stroke=S.outline_of(c), width=1.5))
    s.add(S.path(S.rounded_rect_d(40, base - 38, 184, 8, 3), "#e8c1d8", stroke="#b98aa8", width=1.5))
    s.add(door(s, 307, base, 64, 112, "#b070e0"))
    s.add(window(s, 352, 140, 40, 56, glass="#ffe2f0"))


# ------------------------------------------------------------------ trees, flowers, leaves

def tree(kind):
    if kind == "round":          # caycoi: a round leafy tree
        w, h = 150, 220
        s = S.Svg(w, h)
        s.add(S.shape(s, "M68 %d Q72 140 66 110 H84 Q78 140 84 %d Z" % (h - 2, h - 2), "#b07a4a"))
        s.add(S.shape(s, B.blob_d([(75, 6), (118, 24), (142, 70), (132, 118), (96, 136), (54, 136),
                                   (16, 118), (8, 70), (30, 24)]), "#6cc56a", width=3))
        s.add(S.highlight(52, 42, 22, 10, angle=-30, opacity=0.35))
    elif kind == "pine":         # caycoi4: a tall pointed tree
        w, h = 120, 250
        s = S.Svg(w, h)
        s.add(S.shape(s, "M54 %d V200 H66 V%d Z" % (h - 2, h - 2), "#a06a3e"))
        for i, (y, hw) in enumerate([(150, 56), (100, 46), (56, 34)]):
            s.add(S.shape(s, "M60 %d Q%d %d %d %d Q60 %d %d %d Q%d %d 60 %d Z"
                          % (y - 70, 60 + hw + 4, y + 40, 60 + hw, y + 52, y + 60, 60 - hw, y + 52,
                             60 - hw - 4, y + 40, y - 70), ("#4fae62", "#5cbf6c", "#6bcf78")[i], width=3))
        s.add(S.highlight(48, 36, 7, 14, angle=20, opacity=0.35))
    elif kind == "blossom":      # caycoi5: a pink blossom tree
        w, h = 160, 230
        s = S.Svg(w, h)
        s.add(S.shape(s, "M72 %d Q76 150 60 118 L70 112 Q82 136 86 120 L96 124 Q84 150 90 %d Z"
                      % (h - 2, h - 2), "#a9744a"))
        s.add(S.shape(s, B.blob_d([(80, 8), (126, 22), (152, 62), (146, 106), (110, 134), (60, 136),
                                   (18, 112), (8, 66), (32, 24)]), "#ffb3cf", width=3))
        for (x, y) in [(48, 50), (96, 40), (120, 86), (70, 96), (34, 90), (104, 116), (80, 66)]:
            s.add(S.shape(s, B.star_d(x, y, 7, 3.5, round_=1), "#ffffff", width=1.5))
        s.add(S.highlight(56, 40, 22, 9, angle=-30, opacity=0.35))
    else:                        # caycoi6: a tall orange tree
        w, h = 160, 290
        s = S.Svg(w, h)
        s.add(S.shape(s, "M70 %d Q74 200 68 150 H92 Q86 200 90 %d Z" % (h - 2, h - 2), "#a9744a"))
        s.add(S.shape(s, B.blob_d([(80, 6), (130, 28), (154, 84), (144, 150), (104, 176), (56, 176),
                                   (16, 150), (6, 84), (30, 28)]), "#58b85e", width=3))
        for (x, y) in [(46, 70), (98, 52), (124, 112), (72, 124), (36, 132), (104, 150), (80, 88)]:
            s.add(S.circle(s, x, y, 8, "#ff9a2e", width=2))
        s.add(S.highlight(54, 46, 22, 10, angle=-30, opacity=0.35))
    return s.text()


def flower_bed(w):
    h = 56
    s = S.Svg(w, h)
    s.add(S.path(S.rounded_rect_d(2, 30, w - 4, 24, 12), "#8a5a3a", stroke="#5e3a22", width=2.5))
    for i in range(int(w / 20)):
        x = 14 + i * 20
        s.add(S.path("M%d 38 Q%d 24 %d 16" % (x, x - 3, x), "none", stroke="#4f9a3a", width=2.5))
        s.add(S.path(S.ellipse_d(x - 6, 30, 5, 3), "#6cc56a", stroke="#3f8a2a", width=1.5))
    colors = ["#ff5f7f", "#ffd23f", "#b28cff", "#ff9a3c", "#ffffff", "#3fb8ff"]
    for i in range(int(w / 20)):
        x = 14 + i * 20
        c = colors[i % len(colors)]
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.add(S.path(S.ellipse_d(x + 6 * math.cos(a), 14 + 6 * math.sin(a), 4.5, 4.5), c,
                         stroke=S.outline_of(c), width=1.4))
        s.add('<circle cx="%d" cy="14" r="3.2" fill="#ffb13b" stroke="#c07a1a" stroke-width="1"/>' % x)
    return s.text()


def flower_pot():
    w, h = 70, 96
    s = S.Svg(w, h)
    for x, c in [(20, "#ff5f9f"), (35, "#ffd23f"), (50, "#b28cff")]:
        s.add(S.path("M35 60 Q%d 40 %d 24" % (x, x), "none", stroke="#4f9a3a", width=3))
    s.add(S.path(S.ellipse_d(22, 44, 8, 4), "#6cc56a", stroke="#3f8a2a", width=1.5))
    s.add(S.path(S.ellipse_d(48, 42, 8, 4), "#6cc56a", stroke="#3f8a2a", width=1.5))
    for x, y, c in [(20, 22, "#ff5f9f"), (35, 14, "#ffd23f"), (50, 22, "#b28cff")]:
        for k in range(6):
            a = math.radians(k * 60)
            s.add(S.path(S.ellipse_d(x + 6 * math.cos(a), y + 6 * math.sin(a), 4.5, 4.5), c,
                         stroke=S.outline_of(c), width=1.4))
        s.add('<circle cx="%d" cy="%d" r="3.5" fill="#fff3b0" stroke="#c0a040" stroke-width="1"/>' % (x, y))
    s.add(S.shape(s, "M10 58 H60 L54 94 H16 Z", "#e57a4a", width=2.5))
    s.add(S.rect(s, 6, 54, 58, 12, "#f08f5f", r=4, width=2.5))
    s.add(S.highlight(22, 72, 4, 9, angle=10, opacity=0.35))
    return s.text()


def leaf(color):
    s = S.Svg(24, 18)
    s.add(S.shape(s, "M3 14 Q4 3 20 3 Q19 15 3 14 Z", color, width=1.6))
    s.add('<path d="M4 13 Q11 9 17 5" fill="none" stroke="%s" stroke-width="1.2"/>' % S.darker(color, 0.35))
    return s.text()


# ------------------------------------------------------------------ car

CAR_W, CAR_H = 340, 160
WHEEL_R = 30


def car_body():
    """The car, facing right.  Its wheels hang at (55, 50) and (265, 50) in
    this picture's coordinates from the bottom left; the exhaust sits at the
    rear bumper, at wheel-top height, where the puffs appear."""
    s = S.Svg(CAR_W, CAR_H)
    Y = lambda v: CAR_H - v
    col = "#ff6f6f"
    body = ("M10 %g Q4 %g 8 %g L14 %g Q18 %g 40 %g L92 %g Q104 %g 120 %g L210 %g Q226 %g 244 %g "
            "L304 %g Q330 %g 334 %g Q338 %g 332 %g Z"
            % (Y(36), Y(40), Y(62), Y(90), Y(98), Y(100), Y(102), Y(150), Y(152), Y(152), Y(150),
               Y(104), Y(100), Y(96), Y(70), Y(48), Y(36)))
    # wheel arches cut out visually by dark wells
    s.add(S.shape(s, body, col, width=3))
    for wx in (55, 265):
        s.add(S.path(S.ellipse_d(wx, Y(50), WHEEL_R + 6, WHEEL_R + 6), "#6b3a3a", stroke="#5a2a2a", width=2))
    s.add(S.path("M10 %g H332" % Y(40), "none", stroke=S.outline_of(col), width=3))
    # windows
    s.add(S.path("M104 %g L122 %g Q126 %g 134 %g H168 V%g Z" % (Y(104), Y(142), Y(145), Y(145), Y(104)),
                 s.vertical("#e8f7ff", "#a9dcff"), stroke="#6a9cc0", width=2.5))
    s.add(S.path("M180 %g V%g H206 Q216 %g 222 %g L238 %g Z" % (Y(104), Y(145), Y(145), Y(140), Y(104)),
                 s.vertical("#e8f7ff", "#a9dcff"), stroke="#6a9cc0", width=2.5))
    # Mommy at the wheel, seen through the front window: long brown hair, facing ahead
    s.add('<clipPath id="frontwin"><path d="M180 %g V%g H206 Q216 %g 222 %g L238 %g Z"/></clipPath>'
          % (Y(104), Y(145), Y(145), Y(140), Y(104)))
    hair, skin = "#8a5233", "#ffd8bf"
    mom = "".join([
        S.path("M188 %g Q186 %g 200 %g Q216 %g 218 %g L220 %g H186 Z"
               % (Y(100), Y(138), Y(142), Y(140), Y(122), Y(100)), hair, stroke=S.outline_of(hair), width=2),
        S.path(S.ellipse_d(210, Y(124), 11, 12.5), skin, stroke=S.outline_of(skin), width=2),
        S.path("M197 %g Q204 %g 222 %g Q220 %g 206 %g Z" % (Y(128), Y(140), Y(130), Y(142), Y(138)),
               hair, stroke=S.outline_of(hair), width=1.5),
        '<circle cx="215" cy="%g" r="2.2" fill="#4a2a1a"/>' % Y(124),
        '<circle cx="216" cy="%g" r="3" fill="#ff8f8f" fill-opacity="0.55"/>' % Y(118),
        '<path d="M214 %g q3 2 6 0" fill="none" stroke="#b0504a" stroke-width="1.4" stroke-linecap="round"/>' % Y(115),
        S.path(S.rounded_rect_d(192, Y(112), 24, 12, 5), "#ff8fb5", stroke="#c0507a", width=1.5),
    ])
    s.add('<g clip-path="url(#frontwin)">%s</g>' % mom)
    s.add('<path d="M112 %g l14 -20 M226 %g l6 -8" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.75"/>'
          % (Y(110), Y(134)))
    # door line, handle, lights, bumpers
    s.add(S.path("M174 %g V%g" % (Y(102), Y(52)), "none", stroke=S.outline_of(col), width=2))
    s.add(S.path(S.rounded_rect_d(150, Y(92), 16, 6, 3), "#ffffff", stroke=S.outline_of(col), width=1.5))
    s.add(S.path(S.ellipse_d(322, Y(78), 9, 8), "#fff4a0", stroke="#c0a020", width=2))
    s.add(S.path(S.rounded_rect_d(8, Y(86), 10, 16, 4), "#ffb13b", stroke="#b86a10", width=2))
    # the bumpers end rounded, a little inside the picture's ends
    s.add(S.path(S.rounded_rect_d(300, Y(46), 37, 12, 6), "#d9dbe6", stroke="#8a8ca0", width=2))
    s.add(S.path(S.rounded_rect_d(3, Y(46), 31, 12, 6), "#d9dbe6", stroke="#8a8ca0", width=2))
    # exhaust pipe under the rear bumper
    s.add(S.path(S.rounded_rect_d(3, Y(66), 12, 8, 3), "#a0a2b4", stroke="#6a6c80", width=1.5))
    s.add(S.highlight(70, Y(86), 40, 6, angle=-4, opacity=0.4))
    s.add(S.highlight(190, Y(138), 14, 3, angle=0, opacity=0.0))
    s.add(S.shape(s, B.heart_d(250, Y(74), 10), "#ffffff", width=2))
    return s.text()


def wheel(variant):
    r = WHEEL_R
    size = 2 * r + 6
    c = size / 2.0
    s = S.Svg(size, size)
    s.add(S.path(S.ellipse_d(c, c, r, r), s.radial("#4a4c5e", light=0.25), stroke="#2c2d3a", width=3))
    hub = "#e9ebf5" if variant == 1 else "#f5f0e0"
    s.add(S.path(S.ellipse_d(c, c, r * 0.58, r * 0.58), s.radial(hub), stroke="#8a8ca0", width=2))
    for k in range(5):
        a = math.radians(k * 72)
        s.add('<path d="M%.1f %.1f L%.1f %.1f" stroke="#9a9cb0" stroke-width="3" stroke-linecap="round"/>'
              % (c + 4 * math.cos(a), c + 4 * math.sin(a), c + r * 0.5 * math.cos(a), c + r * 0.5 * math.sin(a)))
    s.add('<circle cx="%g" cy="%g" r="5" fill="#ff6f6f" stroke="#a83a3a" stroke-width="1.5"/>' % (c, c))
    s.add(S.highlight(c - r * 0.45, c - r * 0.5, 6, 3, angle=-40, opacity=0.45))
    return s.text()


def puff(i):
    """Exhaust puff frames 1..4: a little cloud that grows and fades.
    The car drives right, so the puff drifts left, away from the pipe."""
    s = S.Svg(30, 30)
    r = (5.0, 7.5, 10.0, 12.5)[i - 1]
    op = (0.95, 0.8, 0.6, 0.35)[i - 1]
    cx = (24, 20, 16, 14)[i - 1]
    cy = 16
    g = []
    for dx, dy, k in ((0, 0, 1.0), (-r * 0.6, -r * 0.25, 0.7), (r * 0.45, -r * 0.45, 0.6)):
        g.append(S.path(S.ellipse_d(cx + dx, cy + dy, r * k, r * k), "#ffffff", stroke="#b9c3d6", width=1.5))
    s.add('<g opacity="%g">%s</g>' % (op, "".join(g)))
    return s.text()


def go_button():
    s = S.Svg(150, 74)
    tri = '<path d="M112 26 L128 36 L112 46 Z" fill="#ffffff" stroke="#3c8a2c" stroke-width="2.5" stroke-linejoin="round"/>'
    s.add(B.pill_button(s, 3, 3, 144, 68, "#5fc74e", None, icon=tri))
    s.add(S.text(66, 48, "Go!", 34, fill="#ffffff", stroke="#3c8a2c", stroke_width=3.5))
    return s.text()


def pictures():
    out = [("selectmap/daitrang.png", sky())]
    out += bg_pictures()
    out += [("selectmap/may1.png", cloud(150, 70)), ("selectmap/may2.png", cloud(220, 96)),
            ("selectmap/may3.png", cloud(120, 56)), ("selectmap/may4.png", cloud(180, 80))]
    out += road_pictures()
    out += [("selectmap/hangrao%d.png" % (i + 1), fence(*piece)) for i, piece in enumerate(FENCE_PIECES)]
    out += [("selectmap/manhome.png", building(314, 300, draw_home)),
            ("selectmap/manfood.png", building(280, 290, draw_food)),
            ("selectmap/mantoy.png", building(300, 290, draw_toy)),
            ("selectmap/mantrangdiem.png", building(420, 290, draw_cosmetics))]
    out += [("selectmap/caycoi.png", tree("round")), ("selectmap/caycoi4.png", tree("pine")),
            ("selectmap/caycoi5.png", tree("blossom")), ("selectmap/caycoi6.png", tree("orange"))]
    out += [("selectmap/hoa1.png", flower_bed(120)), ("selectmap/hoa2.png", flower_bed(140)),
            ("selectmap/chauhoa.png", flower_pot())]
    out += [("selectmap/la1.png", leaf("#7cc95a")), ("selectmap/la2.png", leaf("#f5b83d"))]
    out += [("selectmap/thanoto.png", car_body()),
            ("selectmap/oto_lop1.png", wheel(1)), ("selectmap/oto_lop2.png", wheel(2))]
    out += [("selectmap/1_%02d.png" % i, puff(i)) for i in range(1, 5)]
    out += [("selectmap/btngoplay.png", go_button())]
    return out
