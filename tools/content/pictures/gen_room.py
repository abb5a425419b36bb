#!/usr/bin/python3
"""The dressing room: its backdrop, the tube lamp, the clothes rail and the
three category buttons.

The wardrobe rows hang from points that climb to the right with each item's
width, so the rail and the shoe shelf are drawn along those same lines: the
rows' corners are computed here from the widths gen_clothes.py draws.
"""

import math

import style
from figure import H, flip, cut, centred, sh, flat, line, limb, ell, dot, oval, shine
import gen_clothes

WALL = "#fde3d3"
WALL_STRIPE = "#fbd3c2"
FLOOR = "#e3ae7c"
WOOD = "#c98a55"
PANEL = "#e9dcfb"

# Wardrobe rows: first point, x factor, y factor (of the width), item width, count.
SHIRT_ROW = ((-10, 326), 0.55, 12.5 / 112, 112, 5)
TROUSER_ROW = ((-10, 328), 0.6, 12.5 / 112, 100, 6)
DRESS_ROW = ((-10, 328), 0.6, 12.5 / 112, 112, 5)
SHOE_ROW = ((-8, 103), 0.55, 16 / 112, 96, 6)
SHOE_HEIGHT = 60
BAG_SPOTS = [(480, 321), (524, 308), (568, 302), (480, 218), (524, 206), (568, 203)]
BAG_HEIGHT = 70


def row_points(row):
    (x, y), fx, fy, w, n = row
    pts = []
    for _ in range(n):
        x, y = x + fx * w, y + fy * w
        pts.append((x, y))
    return pts


def _fit(points):
    """Least-squares line y = a + b x through the points."""
    n = len(points)
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    b = sum((p[0] - mx) * (p[1] - my) for p in points) / sum((p[0] - mx) ** 2 for p in points)
    return my - b * mx, b


# The rail passes through the hanger hooks (6 points under each item's top).
_hooks = [(x, y - 6) for r in (SHIRT_ROW, TROUSER_ROW, DRESS_ROW) for x, y in row_points(r)]
RAIL_A, RAIL_B = _fit(_hooks)
# The shoe shelf's top runs under the soles (5 points above each picture's bottom).
_soles = [(x, y - SHOE_HEIGHT + 5) for x, y in row_points(SHOE_ROW)]
SHELF_A, SHELF_B = _fit(_soles)


def rail_y(x):
    return RAIL_A + RAIL_B * x


def shelf_y(x):
    return SHELF_A + SHELF_B * x


# --- backdrop --------------------------------------------------------------------

def draw_background(svg):
    # wall with soft stripes and a little border of dots
    svg.add(flat("M0 480 L800 480 L800 100 L0 100 Z", WALL))
    for x in range(0, 800, 40):
        svg.add(flat("M%d 480 L%d 480 L%d 100 L%d 100 Z" % (x, x + 18, x + 18, x), WALL_STRIPE, 0.7))
    svg.add(flat("M0 118 L800 118 L800 100 L0 100 Z", "#f6c2ae"))
    svg.add(line([(0, 118), (800, 118)], "#e9a98f", 2.5))
    # wooden floor
    svg.add('<rect x="0" y="%g" width="800" height="100" fill="%s"/>' % (H - 100, svg.vertical(
        style.lighter(FLOOR, 0.15), style.darker(FLOOR, 0.1))))
    for y in (80, 56, 30):
        svg.add(line([(0, y), (800, y)], style.darker(FLOOR, 0.2), 1.5, opacity=0.6))
    for k, y0 in enumerate((80, 56, 30, 0)):
        for x in range(60 + 70 * (k % 2), 800, 140):
            svg.add(line([(x, y0), (x, y0 + (20 if k == 0 else 24))], style.darker(FLOOR, 0.2), 1.5, opacity=0.5))
    # a round rug where Mommy stands
    svg.add(oval(675, 42, 120, 24, "#f7a7c4"))
    svg.add(oval(675, 42, 100, 18, "#fbc8da"))
    svg.add(oval(675, 42, 120, 24, "none"))
    # window with curtains behind Mommy
    svg.add(sh(svg, "M600 448 L776 448 L776 250 L600 250 Z", "#fff7ee", 3, gradient=False))
    svg.add(flat("M610 438 L766 438 L766 260 L610 260 Z", "#bfe6ff"))
    svg.add(flat("M610 300 C650 320 700 290 766 310 L766 260 L610 260 Z", "#cdeec0"))
    svg.add(oval(650, 400, 22, 10, "#ffffff", 0.9), oval(670, 406, 16, 9, "#ffffff", 0.9))
    svg.add(line([(688, 438), (688, 260)], "#fff7ee", 5), line([(610, 350), (766, 350)], "#fff7ee", 5))
    for side in (-1, 1):
        x = 600 if side < 0 else 776
        svg.add(sh(svg, "M%g 462 C%g 400 %g 320 %g 240 L%g 240 C%g 320 %g 400 %g 462 Z" % (
            x - 14 * side * -1, x + 18 * side * -1, x + 30 * side * -1, x + 6 * side * -1,
            x - 22 * side * -1, x - 24 * side * -1, x - 26 * side * -1, x - 26 * side * -1), "#ff9bb3"))
    svg.add(limb([(584, 462), (792, 462)], "#d9a36f", 6))
    # the wardrobe: a wooden frame round a lavender back panel
    svg.add(sh(svg, "M-6 472 L424 472 L424 14 L-6 14 Z", WOOD, 3))
    svg.add(sh(svg, "M8 458 L410 458 L410 28 L8 28 Z", PANEL, 2.5))
    for x in range(30, 410, 46):
        svg.add(line([(x, 150), (x, 450)], style.darker(PANEL, 0.06), 10, opacity=0.7, cap="butt"))
    svg.add(shine(90, 440, 60, 6, 0, 0.35))
    # The clothes rail's far end, behind its picture (which ends in a cap at x 359): the rod
    # runs on to a wooden socket on the wardrobe's right wall, so the rail is held there.
    svg.add(limb([(350, rail_y(350)), (404, rail_y(404))], "#c7ccd8", 7))
    svg.add(line([(350, rail_y(350) + 2), (402, rail_y(402) + 2)], "#ffffff", 2, opacity=0.8))
    svg.add(sh(svg, "M396 %g L410 %g L410 %g L396 %g Z" % (rail_y(404) + 11, rail_y(404) + 13, rail_y(404) - 11,
                                                           rail_y(404) - 9), WOOD, 2))
    # the slanting shoe shelf under the computed soles
    x0, x1 = 8, 410
    svg.add(sh(svg, "M%g %g L%g %g L%g %g L%g %g Z" % (
        x0, shelf_y(x0), x1, shelf_y(x1), x1, shelf_y(x1) - 12, x0, shelf_y(x0) - 12), WOOD, 2.5))
    svg.add(line([(x0, shelf_y(x0) - 1), (x1, shelf_y(x1) - 1)], style.lighter(WOOD, 0.35), 2.5))
    for x in (60, 200, 340):
        svg.add(limb([(x, shelf_y(x) - 12), (x, shelf_y(x) - 30)], style.darker(WOOD, 0.15), 6))
    # the pegboard for the bags, one peg over each bag's strap
    svg.add(sh(svg, "M446 390 L604 390 L604 150 L446 150 Z", "#ffe9b8", 2.5))
    for x in range(456, 600, 16):
        for y in range(160, 390, 16):
            svg.add(dot(x, y, 1.6, "#e7c98a"))
    for x, y in BAG_SPOTS:
        top = y + BAG_HEIGHT / 2.0
        svg.add(limb([(x, top + 2), (x, top - 4)], "#b98a5a", 5, 1.5))
    # a little shelf with a plant on the right wall
    svg.add(sh(svg, "M740 212 L790 212 L790 204 L740 204 Z", WOOD, 2))
    svg.add(sh(svg, "M752 212 L778 212 L774 236 L756 236 Z", "#f28c5a", 2))
    for a in (-30, 0, 30):
        r = math.radians(a + 90)
        svg.add(sh(svg, "M765 236 C%g %g %g %g %g %g C%g %g %g %g 765 236 Z" % (
            765 + 10 * math.cos(r) - 6, 236 + 10 * math.sin(r), 765 + 18 * math.cos(r), 236 + 18 * math.sin(r),
            765 + 22 * math.cos(r), 236 + 24 * math.sin(r), 765 + 18 * math.cos(r) + 6, 236 + 12 * math.sin(r),
            765 + 6 * math.cos(r) + 6, 236 + 4 * math.sin(r)), "#5cc46a", 2))


# --- lamp, bracket, holder, rail -----------------------------------------------------

LAMP_BOX = centred(182, 411, 326, 75)  # x 19..345, y 373.5..448.5
TUBE_Y = 430


def draw_lamp(svg, lit):
    x0, x1 = 40, 324
    if lit:
        # the glow spreads down onto the clothes and fades out before the picture's top
        glow = svg.soft_blur(6)
        svg.add('<ellipse cx="182" cy="%g" rx="150" ry="14" fill="#fff6b0" fill-opacity="0.75" filter="%s"/>'
                % (H - (TUBE_Y - 10), glow))
    tube = "#fffde8" if lit else "#e8e4d6"
    svg.add(sh(svg, "M%g %g L%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z" % (
        x0, TUBE_Y + 7, x1, TUBE_Y + 7, x1 + 7, TUBE_Y + 7, x1 + 7, TUBE_Y - 7, x1, TUBE_Y - 7,
        x0, TUBE_Y - 7, x0 - 7, TUBE_Y - 7, x0 - 7, TUBE_Y + 7, x0, TUBE_Y + 7),
        tube, 2, gradient=False, stroke="#d6c98e" if lit else "#b9b3a0"))
    svg.add(line([(x0 + 4, TUBE_Y + 3), (x1 - 4, TUBE_Y + 3)], "#ffffff", 3, opacity=0.9 if lit else 0.5))
    if lit:
        # soft rays down onto the clothes
        for k in range(7):
            x = 60 + k * 42
            svg.add(line([(x, TUBE_Y - 12), (x - 4, 380)], "#fff3a0", 4, opacity=0.55))


def draw_bracket(svg):
    # the wooden bar the lamp hangs on, fixed to the wardrobe's top (its outline inside the
    # picture's top edge)
    svg.add(sh(svg, "M20 420 L314 420 L314 438 L20 438 Z", style.darker(WOOD, 0.05), 2.5))
    svg.add(line([(24, 435), (310, 435)], style.lighter(WOOD, 0.4), 2.5))


def draw_holder(svg):
    # the two end caps that hold the tube
    for x in (30, 334):
        svg.add(sh(svg, "M%g %g L%g %g L%g %g L%g %g Z" % (x - 9, TUBE_Y + 12, x + 9, TUBE_Y + 12,
                                                          x + 9, TUBE_Y - 12, x - 9, TUBE_Y - 12), "#9aa3b5", 2))
        svg.add(shine(x - 3, TUBE_Y + 6, 2, 4, 0, 0.5))


RAIL_BOX = centred(180, 354, 380, 110)


def draw_rail(svg):
    # Both ends finish in a round cap inside the picture, past the last hooks (x 50 and 350).
    x0, x1 = 4, 359
    for x in (x0, x1):
        svg.add(ell(svg, x, rail_y(x), 8, 8, "#c7ccd8", 2))
    svg.add(limb([(x0, rail_y(x0)), (x1, rail_y(x1))], "#c7ccd8", 7))
    svg.add(line([(x0, rail_y(x0) + 2), (x1, rail_y(x1) + 2)], "#ffffff", 2, opacity=0.8))


# --- category buttons --------------------------------------------------------------

BTN = (92, 76)


def category_button(kind):
    colour = {"ao": "#8fd3ff", "quan": "#a6e59a", "vay": "#ffb3d1"}[kind]
    w, h = BTN

    def draw(svg):
        svg.add(sh(svg, gen_clothes.style_rect(3, h - 3, w - 6, h - 6, 18), colour, 3))
        svg.add(shine(24, h - 16, 14, 5, 10, 0.45))
        # the garment, small, from the wardrobe's drawing
        if kind == "ao":
            n, inner = 1, gen_clothes.wardrobe_shirt(1)
        elif kind == "quan":
            n, inner = 1, gen_clothes.wardrobe_trousers(1)
        else:
            n, inner = 1, gen_clothes.wardrobe_dress(1)
        svg.add(_embed(inner, w / 2.0, h / 2.0 - 2, 54 if kind != "ao" else 62))
    return cut((0, 0, w, h), draw)


def _embed(svg_text, cx, cy, height):
    """Put a whole picture's drawing (its defs and body) scaled into another, centred
    on (cx, cy) in design points of the host picture."""
    import re
    m = re.search(r'width="(\d+)" height="(\d+)"', svg_text)
    pw, ph = float(m.group(1)), float(m.group(2))
    k = height / ph
    inner = svg_text[svg_text.index(">", svg_text.index("<svg")) + 1: svg_text.rindex("</svg>")]
    # ids must not clash with the host's
    inner = re.sub(r'id="([a-z]+\d+)"', r'id="e_\1"', inner)
    inner = re.sub(r'url\(#([a-z]+\d+)\)', r'url(#e_\1)', inner)
    return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (
        cx - pw * k / 2.0, H - cy - ph * k / 2.0, k, inner)


def pictures():
    full = (0, 0, 800, 480)
    return [
        ("mapplay0/background.png", cut(full, draw_background)),
        ("mapplay0/dentuyp.png", cut(LAMP_BOX, lambda s: draw_lamp(s, True))),
        ("mapplay0/dentuyp1.png", cut(LAMP_BOX, lambda s: draw_lamp(s, False))),
        ("mapplay0/chotden.png", cut(centred(167, 410, 300, 64), draw_bracket)),
        ("mapplay0/chotganden.png", cut(LAMP_BOX, draw_holder)),
        ("mapplay0/xaophoi.png", cut(RAIL_BOX, draw_rail)),
        ("mapplay0/itemao.png", category_button("ao")),
        ("mapplay0/itemquan.png", category_button("quan")),
        ("mapplay0/itemvay.png", category_button("vay")),
    ]
