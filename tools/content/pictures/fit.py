"""Keeping a drawing inside its canvas.

A good drawn a little too large (a leaf, a mallet, a ground shadow) would show cut straight
off at the canvas edge. fit() renders the SVG once with room around it, finds where the
drawing really reaches, and when that passes the canvas (less a small margin) wraps the
drawing in a transform that scales it down just enough and moves it in, keeping its bottom
where it stands (or lifting it only by the margin, or lowering it where only the top was
cut) and its middle as near as it can. The
canvas size stays what the game relies on.
"""

import os
import re
import subprocess
import tempfile

import cairo

MARGIN = 1.5          # design points left clear at every edge
SEEN_ALPHA = 10       # a pixel at or below this alpha counts as clear
ROOM = 40             # room drawn around the canvas to see what lies beyond it

_DOC = re.compile(r'^(<svg [^>]*?)width="(\d+)" height="(\d+)" viewBox="0 0 \d+ \d+">(.*)</svg>\n?$', re.S)


def reach(svg):
    """(x0, y0, x1, y1): where the drawing of svg has pixels above SEEN_ALPHA, in its own
    coordinates, looking ROOM beyond every edge; None for an empty drawing."""
    m = _DOC.match(svg)
    w, h = int(m.group(2)), int(m.group(3))
    padded = '%swidth="%d" height="%d" viewBox="%d %d %d %d">%s</svg>\n' % (
        m.group(1), w + 2 * ROOM, h + 2 * ROOM, -ROOM, -ROOM, w + 2 * ROOM, h + 2 * ROOM, m.group(4))
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "a.svg"), os.path.join(tmp, "a.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(padded)
        subprocess.run(["rsvg-convert", "--format", "png", "--output", png, src], check=True)
        surf = cairo.ImageSurface.create_from_png(png)
    data, stride = surf.get_data(), surf.get_stride()
    W, H = surf.get_width(), surf.get_height()
    xs, ys = [], []
    for y in range(H):
        row = data[y * stride:y * stride + 4 * W]
        alphas = row[3::4]
        hit = [x for x, a in enumerate(alphas) if a > SEEN_ALPHA]
        if hit:
            ys.append(y)
            xs.append(hit[0])
            xs.append(hit[-1] + 1)
    if not ys:
        return None
    return min(xs) - ROOM, min(ys) - ROOM, max(xs) - ROOM, max(ys) + 1 - ROOM


def fit(svg, stands=False, hangs=False):
    """svg, or svg with its drawing scaled and moved to stay MARGIN inside the canvas. A
    picture that `stands` on the ground of the scene (a building, a tree) keeps its base cut
    by the bottom edge: it is scaled about the middle of that edge. One that `hangs` (a lamp
    from the ceiling, a bag from Mommy's shoulder, a dress from hers) keeps its top where it
    is and is scaled about the middle of the top edge."""
    m = _DOC.match(svg)
    if not m:
        raise ValueError("not a document of style.doc()")
    w, h = int(m.group(2)), int(m.group(3))
    r = reach(svg)
    if r is None:
        return svg
    x0, y0, x1, y1 = r
    if stands:
        y1 = max(y1, h)
    if x0 >= MARGIN and y0 >= MARGIN and x1 <= w - MARGIN and (stands or y1 <= h - MARGIN):
        return svg
    if hangs:
        if x0 >= MARGIN and x1 <= w - MARGIN and y1 <= h - MARGIN:
            return svg
        s = min(1.0, (w - 2 * MARGIN) / (x1 - x0), (h - MARGIN) / y1)
        half = s * (x1 - x0) / 2
        middle = min(max((x0 + x1) / 2, MARGIN + half), w - MARGIN - half)
        return _wrapped(m, w, h, s, middle - s * (x0 + x1) / 2, 0.0)
    if stands:
        s = min(1.0, (w - 2 * MARGIN) / (x1 - x0), (h - MARGIN) / (h - y0))
        y1 = h
    else:
        s = min(1.0, (w - 2 * MARGIN) / (x1 - x0), (h - 2 * MARGIN) / (y1 - y0))
    # The bottom stays, or comes up to the margin; the middle moves only as far as it must.
    bottom = h if stands else min(y1, h - MARGIN)
    half = s * (x1 - x0) / 2
    middle = min(max((x0 + x1) / 2, MARGIN + half), w - MARGIN - half)
    tx = middle - s * (x0 + x1) / 2
    ty = bottom - s * y1
    # A drawing cut only at the top comes down instead, where there is room below it.
    ty += max(0.0, MARGIN - (s * y0 + ty))
    return _wrapped(m, w, h, s, tx, ty)


def _wrapped(m, w, h, s, tx, ty):
    """The document of match m with its drawing under the transform (s, tx, ty)."""
    body = m.group(4)
    defs = ""
    if body.startswith("<defs>"):
        end = body.index("</defs>") + len("</defs>")
        defs, body = body[:end], body[end:]
    return '%swidth="%d" height="%d" viewBox="0 0 %d %d">%s<g transform="matrix(%.4f 0 0 %.4f %.3f %.3f)">%s</g></svg>\n' % (
        m.group(1), w, h, w, h, defs, s, s, tx, ty, body)
