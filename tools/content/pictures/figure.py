"""Drawing in design points (y up) for pictures that are cut out of one scene.

Mommy and her stroller are drawn once as one figure in design points and then
cut into part pictures. Paths here are written with y pointing up, as the game
places things, and flipped into SVG's y-down space on the way out. Only
absolute path commands are used (M L H V C S Q T A Z).
"""

import re

import style

H = 480  # the design height: svg y = H - design y

_TOKEN = re.compile(r"[MLHVCSQTAZmlhvcsqtaz]|-?\d*\.?\d+(?:e-?\d+)?")
_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def flip(d):
    """A path written in design points (y up) as an SVG path (y down)."""
    out = []
    cmd = None
    nums = []

    def emit():
        if cmd is None:
            return
        n = _ARITY[cmd]
        if n == 0:
            out.append("Z")
            return
        for i in range(0, len(nums), n):
            chunk = nums[i:i + n]
            if cmd == "H":
                vals = chunk
            elif cmd == "V":
                vals = [H - chunk[0]]
            elif cmd == "A":
                rx, ry, rot, large, sweep, x, y = chunk
                vals = [rx, ry, -rot, large, 1 - sweep, x, H - y]
            else:
                vals = [v if j % 2 == 0 else H - v for j, v in enumerate(chunk)]
            out.append(cmd + " ".join("%g" % round(v, 2) for v in vals))

    for tok in _TOKEN.findall(d):
        if tok.isalpha():
            emit()
            if tok.islower():
                raise ValueError("relative path commands are not supported: %r" % tok)
            cmd, nums = tok, []
        else:
            nums.append(float(tok))
    emit()
    return " ".join(out)


def sh(svg, d, color, width=2.5, gradient=True, **extra):
    """A shape in design points with the house look (lit fill, darker outline)."""
    stroke = extra.pop("stroke", None)
    if stroke:
        fill = svg.radial(color) if gradient else color
        return style.path(flip(d), fill, stroke=stroke, width=width, **extra)
    return style.shape(svg, flip(d), color, width, gradient, **extra)


def flat(d, fill, opacity=None, **extra):
    """A plain fill without an outline (patterns, shades, highlights)."""
    a = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    e = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in extra.items())
    return '<path d="%s" fill="%s"%s%s/>' % (flip(d), fill, a, e)


def line(points, color, width, opacity=None, cap="round"):
    """An open stroked polyline or curve ("C" triples allowed via a path string)."""
    d = points if isinstance(points, str) else "M" + " L".join("%g %g" % p for p in points)
    a = ' stroke-opacity="%g"' % opacity if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="%s" '
            'stroke-linejoin="round"%s/>' % (flip(d), color, width, cap, a))


def limb(points, color, width, outline=2.5):
    """A rounded limb along a polyline: a darker outline stroke under the fill stroke,
    with a soft light stripe along its upper side."""
    o = style.outline_of(color)
    return "".join([
        line(points, o, width + 2 * outline),
        line(points, color, width),
        line([(x - width * 0.18, y + width * 0.18) for x, y in points],
             style.lighter(color, 0.5), width * 0.28, opacity=0.6),
    ])


def ell(svg, cx, cy, rx, ry, color, width=2.5, gradient=True, **extra):
    return style.ellipse(svg, cx, H - cy, rx, ry, color, width, gradient, **extra)


def dot(cx, cy, r, fill, opacity=None):
    a = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, H - cy, r, fill, a)


def oval(cx, cy, rx, ry, fill, opacity=None, angle=0):
    a = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    t = ' transform="rotate(%g %g %g)"' % (-angle, cx, H - cy) if angle else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        cx, H - cy, rx, ry, fill, a, t)


def shine(cx, cy, rx, ry, angle=30, opacity=0.5):
    """The one gentle highlight, tilted (counter-clockwise degrees, y up)."""
    return style.highlight(cx, H - cy, rx, ry, -angle, opacity)


def cut(box, draw, size=None):
    """One picture cut out of the figure.

    box is (x0, y0, x1, y1) in design points (y up); the picture is the part of
    the figure inside it, one pixel per point. draw(svg) adds the shapes.
    """
    x0, y0, x1, y1 = box
    w, h = size or (x1 - x0, y1 - y0)
    svg = style.Svg(int(round(w)), int(round(h)))
    draw(svg)
    body = style.group(svg.body, transform="translate(%g %g)" % (-x0, -(H - y1)))
    return style.doc(svg.width, svg.height, body, "".join(svg.defs))


def centred(cx, cy, w, h):
    """The box of a w x h picture whose centre is at (cx, cy)."""
    return (cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0)


def hung(x, top, w, h):
    """The box of a w x h picture whose top-centre is at (x, top)."""
    return (x - w / 2.0, top - h, x + w / 2.0, top)
