"""Drawing bits the four shops share: rounded polygons, wooden boards and
stepped stands, item documents, and the check that every good stands on a
board.  It draws no picture of its own (pictures() is empty); the shop
modules gen_food, gen_fruit, gen_toys and gen_cosmetics use it.

Coordinates: shop pieces are laid out in design points (origin bottom left,
y up); a piece's own SVG has y down.  Piece.y() converts.
"""

import math

import style as S


def pictures():
    return []


# ---------------------------------------------------------------- geometry

def rpoly_d(pts, r=4.0):
    """Closed path through pts with every corner rounded by about r."""
    n = len(pts)

    def toward(p, q, dist):
        dx, dy = q[0] - p[0], q[1] - p[1]
        ln = math.hypot(dx, dy) or 1.0
        dist = min(dist, ln / 2.0)
        return (p[0] + dx * dist / ln, p[1] + dy * dist / ln)

    corners = []
    for i in range(n):
        p = pts[i]
        corners.append((toward(p, pts[i - 1], r), p, toward(p, pts[(i + 1) % n], r)))
    d = "M%.2f %.2f" % corners[0][2]
    for i in range(1, n + 1):
        a, p, b = corners[i % n]
        d += " L%.2f %.2f Q%.2f %.2f %.2f %.2f" % (a[0], a[1], p[0], p[1], b[0], b[1])
    return d + " Z"


def poly(s, pts, color, r=4.0, width=S.OUTLINE_WIDTH, gradient=True, **extra):
    return S.shape(s, rpoly_d(pts, r), color, width, gradient, **extra)


def flat(d, color, width=S.OUTLINE_WIDTH, **extra):
    """A flat fill with the darker outline (for big surfaces and boards)."""
    return S.path(d, color, stroke=S.outline_of(color), width=width, **extra)


def lin(s, color, light=0.25, dark=0.18, vertical=True):
    """A gentle top-to-bottom (or left-to-right) gradient of one colour."""
    if vertical:
        return s.linear([(0, S.lighter(color, light)), (1, S.darker(color, dark))])
    return s.linear([(0, S.lighter(color, light)), (1, S.darker(color, dark))], 0, 0, 1, 0)


# ---------------------------------------------------------------- pieces

class Piece:
    """A shop picture placed at a known spot: its design-point origin
    (bottom-left corner in design points) and its size."""

    def __init__(self, w, h, x0=0, y0=0):
        self.svg = S.Svg(w, h)
        self.w, self.h = w, h
        self.x0, self.y0 = x0, y0

    def x(self, xd):
        return xd - self.x0

    def y(self, yd):
        return self.h - (yd - self.y0)

    def pt(self, p):
        return (self.x(p[0]), self.y(p[1]))

    def add(self, *els):
        self.svg.add(*els)

    def text(self):
        return self.svg.text()


def board(pc, x0, x1, top, thick, color, lip=3):
    """A shelf board in design points: its top surface at y=top from x0 to
    x1, a front edge thick high.  Returns the elements."""
    s = pc.svg
    X0, X1 = pc.x(x0) - lip, pc.x(x1) + lip
    Yt = pc.y(top)
    els = [S.path(S.rounded_rect_d(X0, Yt, X1 - X0, thick, 3), lin(s, color),
                  stroke=S.outline_of(color), width=2)]
    els.append('<rect x="%g" y="%g" width="%g" height="2" rx="1" fill="#ffffff" fill-opacity="0.45"/>'
               % (X0 + 4, Yt + 2, max(0, X1 - X0 - 8)))
    return els


def ground(cx, bottom, rx, ry=3.0, opacity=0.16):
    """A soft contact shadow under a good, in the good's own SVG coordinates."""
    return S.ground_shadow(cx, bottom, rx, ry, opacity)


# ---------------------------------------------------------------- checks

def standing_problems(shelf_pngs, items, gap=3):
    """For each item (name, cx, bottom, width) in design points check that a
    shelf picture is opaque just under its bottom, at its centre and at a
    third of its width either side.  shelf_pngs: (cairo surface, x0, y0) with
    the picture's bottom-left corner in design points.  Returns messages."""
    import struct
    msgs = []

    def alpha(surf, x0, y0, xd, yd):
        w, h = surf.get_width(), surf.get_height()
        px, py = int(round(xd - x0)), int(round(h - (yd - y0)))
        if not (0 <= px < w and 0 <= py < h):
            return 0
        data = surf.get_data()
        off = py * surf.get_stride() + px * 4
        return struct.unpack("<I", bytes(data[off:off + 4]))[0] >> 24

    for name, cx, bottom, width in items:
        for fx in (-0.3, 0.0, 0.3):
            xd = cx + fx * width
            if not any(alpha(sf, x0, y0, xd, bottom - gap) > 128 for sf, x0, y0 in shelf_pngs):
                msgs.append("%s: nothing under (%.0f, %.0f)" % (name, xd, bottom - gap))
                break
    return msgs
