"""Small shape builders shared by the front, UI and street pictures."""

import math

import style as S


def star_d(cx, cy, r_out, r_in, points=5, rot=-90, round_=0.0):
    """A star path; round_ > 0 softens the tips with quadratic curves."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_ <= 0:
        return "M" + " L".join("%.2f %.2f" % p for p in pts) + " Z"
    # rounded: go through midpoints, curve around every vertex
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M%.2f %.2f" % mids[-1]
    for i in range(n):
        d += " Q%.2f %.2f %.2f %.2f" % (pts[i][0], pts[i][1], mids[i][0], mids[i][1])
    return d + " Z"


def blob_d(points):
    """A smooth closed curve through the given points (Catmull-Rom)."""
    n = len(points)
    d = "M%.2f %.2f" % points[0]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += " C%.2f %.2f %.2f %.2f %.2f %.2f" % (c1 + c2 + p2)
    return d + " Z"


def cloud_d(x, y, w, h):
    """A puffy cloud filling the box (x, y, w, h), flat-ish bottom."""
    b = y + h
    pts = [
        (x + 0.08 * w, b - 0.10 * h), (x + 0.02 * w, b - 0.38 * h), (x + 0.16 * w, b - 0.62 * h),
        (x + 0.32 * w, b - 0.66 * h), (x + 0.42 * w, b - 0.98 * h), (x + 0.62 * w, b - 0.96 * h),
        (x + 0.72 * w, b - 0.66 * h), (x + 0.88 * w, b - 0.64 * h), (x + 0.98 * w, b - 0.36 * h),
        (x + 0.90 * w, b - 0.08 * h), (x + 0.50 * w, b - 0.02 * h),
    ]
    return blob_d(pts)


def pill_button(svg, x, y, w, h, color, label=None, size=None, text_color="#ffffff", icon=None):
    """A chunky rounded button: darker base lip, lit face, gloss, label."""
    lip = S.darker(color, 0.3)
    r = h / 2.0
    out = [
        S.path(S.rounded_rect_d(x, y + 4, w, h - 4, r), lip, stroke=S.outline_of(color), width=2.5),
        S.path(S.rounded_rect_d(x, y, w, h - 6, r), svg.radial(color, cx=0.35, cy=0.2, r=0.9),
               stroke=S.outline_of(color), width=2.5),
        '<path d="%s" fill="#ffffff" fill-opacity="0.35"/>'
        % S.rounded_rect_d(x + r * 0.6, y + 4, w - r * 1.2, (h - 6) * 0.36, (h - 6) * 0.18),
    ]
    if label:
        fs = size or h * 0.5
        out.append(S.text(x + w / 2.0, y + (h - 6) / 2.0 + fs * 0.36, label, fs, fill=text_color,
                          stroke=S.darker(color, 0.45), stroke_width=3))
    if icon:
        out.append(icon)
    return "".join(out)


def round_button(svg, cx, cy, r, color, icon=""):
    """A round button with a lip, lit from the top left, holding an icon."""
    lip = S.darker(color, 0.3)
    return "".join([
        S.path(S.ellipse_d(cx, cy + 3, r, r - 1), lip, stroke=S.outline_of(color), width=2.5),
        S.path(S.ellipse_d(cx, cy - 1, r - 1, r - 2), svg.radial(color, cx=0.35, cy=0.25, r=0.85),
               stroke=S.outline_of(color), width=2.5),
        S.highlight(cx - r * 0.38, cy - r * 0.48, r * 0.34, r * 0.16, angle=-35, opacity=0.5),
        icon,
    ])


def house_d(cx, by, w, h):
    """A simple rounded house shape (body + roof), bottom centre at (cx, by)."""
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    eave = by - h * 0.58
    return ("M%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Z"
            % (x0 + 3, by, x0 + 3, eave, cx - 2, by - h + 2, cx, by - h - 1, cx + 2, by - h + 2,
               x1 - 3, eave, x1 - 3, by))


def heart_d(cx, cy, s):
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
            "C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z"
            % (cx, cy + s * 0.9,
               cx - s * 0.2, cy + s * 0.7, cx - s, cy + s * 0.2, cx - s, cy - s * 0.25,
               cx - s, cy - s * 0.75, cx - s * 0.3, cy - s * 0.95, cx, cy - s * 0.5,
               cx + s * 0.3, cy - s * 0.95, cx + s, cy - s * 0.75, cx + s, cy - s * 0.25,
               cx + s, cy + s * 0.2, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.9))


def moon_d(cx, cy, r, cut=0.55):
    """A crescent moon facing right: outer circle minus an offset circle."""
    ox = cx + r * cut
    # intersection of the two circles of radius r centred cx and ox
    dx = ox - cx
    a = dx / 2.0
    hgt = math.sqrt(max(r * r - a * a, 0))
    ix = cx + a
    return ("M%.2f %.2f A%.2f %.2f 0 1 0 %.2f %.2f A%.2f %.2f 0 0 1 %.2f %.2f Z"
            % (ix, cy - hgt, r, r, ix, cy + hgt, r * 0.98, r * 0.98, ix, cy - hgt))


def sparkle_d(cx, cy, r):
    """A four-pointed twinkle."""
    k = r * 0.22
    return ("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
            % (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
               cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r))


def sky_with_hills(svg, w, h, top="#bfe6ff", bottom="#fff4e0", hills=True):
    """A soft daytime backdrop: sky gradient, sun glow, rolling hills."""
    out = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, svg.vertical(top, bottom))]
    if hills:
        out.append(S.path("M0 %d C%d %d %d %d %d %d C%d %d %d %d %d %d V%d H0 Z"
                          % (h * 0.70, w * 0.18, h * 0.58, w * 0.34, h * 0.62, w * 0.5, h * 0.72,
                             w * 0.68, h * 0.82, w * 0.84, h * 0.60, w, h * 0.66, h),
                          svg.vertical("#c6eaa2", "#9fd67f"), stroke="#86bf68", width=2.5))
        out.append(S.path("M0 %d C%d %d %d %d %d %d C%d %d %d %d %d %d V%d H0 Z"
                          % (h * 0.84, w * 0.2, h * 0.74, w * 0.42, h * 0.80, w * 0.6, h * 0.86,
                             w * 0.76, h * 0.91, w * 0.9, h * 0.78, w, h * 0.80, h),
                          svg.vertical("#b2e08c", "#8bcb6a"), stroke="#74b257", width=2.5))
    return "".join(out)


LOGO_COLOURS = ["#ff6f91", "#ffa93a", "#ffd23f", "#6fd36b", "#3fb8ff", "#8a7dff", "#ff7ad9", "#ff8b5c"]


def game_logo(svg, cx, baseline, size=64, word="Tovalune"):
    """The game's name: bouncy letters, each its own colour, on a white rim."""
    # rough advance widths of Quicksand Bold, in em
    adv = {"T": 0.58, "o": 0.62, "v": 0.56, "a": 0.58, "l": 0.28, "u": 0.60, "n": 0.60, "e": 0.58}
    total = sum(adv.get(c, 0.6) for c in word) * size
    x = cx - total / 2.0
    rim, body = [], []
    for i, c in enumerate(word):
        a = adv.get(c, 0.6) * size
        lx = x + a / 2.0
        ly = baseline + (-6 if i % 2 else 4) * size / 64.0
        rot = (-6, 5, -4, 6, -5, 4, -6, 5)[i % 8]
        col = LOGO_COLOURS[i % len(LOGO_COLOURS)]
        tr = "rotate(%d %.1f %.1f)" % (rot, lx, ly - size * 0.35)
        rim.append(S.text(lx, ly, c, size, fill="#ffffff", stroke="#ffffff",
                          stroke_width=size * 0.26, transform=tr))
        body.append(S.text(lx, ly, c, size, fill=svg.radial(col, cx=0.3, cy=0.2, r=0.9, light=0.45),
                           stroke=S.outline_of(col), stroke_width=size * 0.06, transform=tr))
        x += a
    shadow = ('<g transform="translate(3 5)" opacity="0.25">%s</g>'
              % "".join(r.replace('fill="#ffffff" stroke="#ffffff"', 'fill="#5a2a10" stroke="#5a2a10"')
                        for r in rim))
    return shadow + "".join(rim) + "".join(body)
