"""Shared look of every picture: colours, gradients, outlines, text, the SVG wrapper.

The look is a picture book: flat rounded shapes, a soft outline in a darker
shade of each fill (never black), a radial gradient lit from the top left,
one gentle highlight and one soft shade per shape.

Every function returns SVG text; nothing here draws by itself.  All output
is deterministic so that regenerating gives byte-identical PNGs.
"""

from xml.sax.saxutils import escape

# Rounded fonts installed from Debian (fonts-quicksand, fonts-sil-andika,
# fonts-comic-neue).  Quicksand is the main one; Andika is the fallback.
FONT = "Quicksand"
FONT_FAMILY = "Quicksand, Andika, 'Comic Neue'"
FONT_ALT = "Andika"

OUTLINE_WIDTH = 2.5


# ---------------------------------------------------------------- colours

def _rgb(hexcol):
    h = hexcol.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)


def _hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0 = a, 1 = b)."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return _hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def darker(c, t=0.35):
    """A darker shade of c, keeping its hue (mixed towards a deep warm brown
    rather than black so outlines never look black)."""
    return mix(c, "#2a1408", t)


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def outline_of(c):
    """The outline colour of a fill: a clearly darker shade of it."""
    return darker(c, 0.45)


# ---------------------------------------------------------------- document

class Svg:
    """Collects defs and body elements and wraps them into a document.

    Gradient ids are numbered in the order they are made, so the same
    drawing code gives the same text every time.
    """

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, stem="g"):
        self._n += 1
        return "%s%d" % (stem, self._n)

    def add(self, *elements):
        for e in elements:
            if e:
                self.body.append(e)
        return self

    # -- gradients -------------------------------------------------------
    def radial(self, color, cx=0.36, cy=0.32, r=0.78, light=0.38, dark=0.28):
        """Radial gradient lit from the top left; returns 'url(#id)'."""
        gid = self.uid("r")
        self.defs.append(
            '<radialGradient id="%s" cx="%.3f" cy="%.3f" r="%.3f">'
            '<stop offset="0" stop-color="%s"/>'
            '<stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>'
            % (gid, cx, cy, r, lighter(color, light), color, darker(color, dark)))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """Linear gradient from a list of (offset, colour[, opacity])."""
        gid = self.uid("l")
        u = ' gradientUnits="%s"' % units if units else ""
        s = "".join(
            '<stop offset="%g" stop-color="%s"%s/>'
            % (st[0], st[1], (' stop-opacity="%g"' % st[2]) if len(st) > 2 else "")
            for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g"%s>%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, u, s))
        return "url(#%s)" % gid

    def vertical(self, top, bottom):
        return self.linear([(0, top), (1, bottom)])

    def soft_blur(self, dev=3.0):
        """A Gaussian blur filter id for soft shadows and glows."""
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, dev))
        return "url(#%s)" % fid

    def text(self):
        return doc(self.width, self.height, "".join(self.body), "".join(self.defs))


def doc(width, height, body, defs=""):
    """The SVG document wrapper: width/height in px = size in design points."""
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s%s</svg>\n' % (width, height, width, height, d, body))


# ---------------------------------------------------------------- shapes

def _attrs(extra):
    return "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in extra.items())


def path(d, fill, stroke=None, width=OUTLINE_WIDTH, **extra):
    """A path with a soft outline in a darker shade of its fill."""
    st = ""
    if stroke is not False:
        st = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke or outline_of(fill if fill.startswith("#") else "#888888"), width)
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, st, _attrs(extra))


def shape(svg, d, color, width=OUTLINE_WIDTH, gradient=True, **extra):
    """The standard good-looking shape: top-left lit gradient + darker outline."""
    fill = svg.radial(color) if gradient else color
    return path(d, fill, stroke=outline_of(color), width=width, **extra)


def rect(svg, x, y, w, h, color, r=6, width=OUTLINE_WIDTH, gradient=True, **extra):
    return shape(svg, rounded_rect_d(x, y, w, h, r), color, width, gradient, **extra)


def circle(svg, cx, cy, r, color, width=OUTLINE_WIDTH, gradient=True, **extra):
    return shape(svg, ellipse_d(cx, cy, r, r), color, width, gradient, **extra)


def ellipse(svg, cx, cy, rx, ry, color, width=OUTLINE_WIDTH, gradient=True, **extra):
    return shape(svg, ellipse_d(cx, cy, rx, ry), color, width, gradient, **extra)


def highlight(cx, cy, rx, ry, angle=-30, opacity=0.55):
    """One gentle white highlight (put it towards the top left of a shape)."""
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%g %g %g)" '
            'fill="#ffffff" fill-opacity="%g"/>' % (cx, cy, rx, ry, angle, cx, cy, opacity))


def soft_shade(d, color="#2a1408", opacity=0.14):
    """One soft shade (a darker area, usually the bottom right of a shape)."""
    return '<path d="%s" fill="%s" fill-opacity="%g"/>' % (d, color, opacity)


def ground_shadow(cx, cy, rx, ry, opacity=0.18):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#3a2410" fill-opacity="%g"/>' % (
        cx, cy, rx, ry, opacity)


def rounded_rect_d(x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    return ("M%g %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g H%g "
            "A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g Z"
            % (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
               x + r, r, r, x, y + h - r, y + r, r, r, x + r, y))


def ellipse_d(cx, cy, rx, ry):
    return ("M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 0 %g %g Z"
            % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def group(content, transform=None, opacity=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%g"' % opacity
    return "<g%s>%s</g>" % (a, "".join(content) if isinstance(content, (list, tuple)) else content)


def text(x, y, s, size, fill="#5a3a22", anchor="middle", weight="bold", family=FONT_FAMILY,
         stroke=None, stroke_width=0, **extra):
    """Text in the rounded font; (x, y) is the baseline point."""
    st = ""
    if stroke:
        st = (' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"'
              % (stroke, stroke_width))
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
            'text-anchor="%s" fill="%s"%s%s>%s</text>'
            % (x, y, family, size, weight, anchor, fill, st, _attrs(extra), escape(s)))
