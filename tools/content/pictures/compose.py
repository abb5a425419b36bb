#!/usr/bin/python3
"""Lay the game's pictures out on the 800 x 480 screen, the way the game does.

Previews use this to judge the art apart from the scenes. Positions are design
points with the origin at the bottom left; every node has an anchor point, a
z-order, a scale, a clockwise rotation in degrees, and a picture may show only
a sub-rectangle of its file (pixels from the top-left). Children are drawn in
their parent's coordinates, sorted by z-order and then by the order in which
they were added, with negative z-orders under the parent's own picture.

    from compose import Node, render, mommy
    root = Node()
    root.add(Node("mapplay1/backgroundplay.png", anchor=(0, 0)), z=-1)
    root.add(mommy("shop"), z=30)
    render(root, "build/previews/shop.png")

Runs on Debian's Python with python3-cairo.
"""

import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(REPO, "assets")
PREVIEWS = os.path.join(REPO, "build", "previews")
WIDTH, HEIGHT = 800, 480


class Affine:
    """2 x 3 affine map: x' = a x + c y + e, y' = b x + d y + f."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.a, self.b, self.c, self.d, self.e, self.f = a, b, c, d, e, f

    def then(self, other):
        """The map that applies self first, then other."""
        o = other
        return Affine(
            o.a * self.a + o.c * self.b,
            o.b * self.a + o.d * self.b,
            o.a * self.c + o.c * self.d,
            o.b * self.c + o.d * self.d,
            o.a * self.e + o.c * self.f + o.e,
            o.b * self.e + o.d * self.f + o.f,
        )

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f)

    def cairo(self):
        return cairo.Matrix(self.a, self.b, self.c, self.d, self.e, self.f)


def _translate(x, y):
    return Affine(e=x, f=y)


def _scale(sx, sy):
    return Affine(a=sx, d=sy)


def _rotate_clockwise(deg):
    # y points up, so a clockwise turn is the negative mathematical angle.
    t = math.radians(deg)
    return Affine(a=math.cos(t), b=-math.sin(t), c=math.sin(t), d=math.cos(t))


_surfaces = {}


def load(path, assets=None):
    """The picture at an asset path (or an absolute path), cached; None if missing."""
    full = path if os.path.isabs(path) else os.path.join(assets or ASSETS, path)
    if full not in _surfaces:
        if os.path.exists(full):
            _surfaces[full] = cairo.ImageSurface.create_from_png(full)
        else:
            sys.stderr.write("compose: missing picture %s\n" % path)
            _surfaces[full] = None
    return _surfaces[full]


def forget_cache():
    _surfaces.clear()


class Node:
    """One node of the layout: an empty node when pic is None, else a picture.

    pos      position in the parent's coordinates (design points, y up)
    anchor   anchor point as fractions of the content size; (0.5, 0.5) for a
             picture, (0, 0) for an empty node unless given
    scale    a number or an (sx, sy) pair; a negative sx mirrors
    rotation degrees, clockwise positive
    rect     (x, y, w, h) sub-rectangle of the picture in its own pixels from
             the top-left; the node's content size is then w x h
    mirror   flip the picture left to right (as a horizontally flipped sprite)
    """

    def __init__(self, pic=None, pos=(0, 0), anchor=None, z=0, scale=1.0,
                 rotation=0.0, rect=None, mirror=False, visible=True,
                 opacity=1.0, name=None):
        self.pic = pic
        self.pos = tuple(pos)
        self.anchor = anchor if anchor is not None else ((0.5, 0.5) if pic else (0, 0))
        self.z = z
        self.scale = scale
        self.rotation = rotation
        self.rect = rect
        self.mirror = mirror
        self.visible = visible
        self.opacity = opacity
        self.name = name or pic
        self.children = []
        self._order = 0
        self._next_order = 0

    def add(self, child, z=None):
        """Add a child (drawn over earlier children of the same z-order); returns it."""
        if z is not None:
            child.z = z
        child._order = self._next_order
        self._next_order += 1
        self.children.append(child)
        return child

    def size(self, assets=None):
        if self.rect:
            return (self.rect[2], self.rect[3])
        if self.pic:
            s = load(self.pic, assets)
            if s is not None:
                return (s.get_width(), s.get_height())
        return (0, 0)

    def local(self, assets=None):
        w, h = self.size(assets)
        sx, sy = self.scale if isinstance(self.scale, tuple) else (self.scale, self.scale)
        m = _translate(-self.anchor[0] * w, -self.anchor[1] * h)
        m = m.then(_scale(sx, sy))
        m = m.then(_rotate_clockwise(self.rotation))
        return m.then(_translate(*self.pos))

    def find(self, name):
        """The first node (depth first) whose name is name, or None."""
        if self.name == name:
            return self
        for c in self.children:
            hit = c.find(name)
            if hit is not None:
                return hit
        return None

    def bbox(self, assets=None, parent=None):
        """Bounding box (x0, y0, x1, y1) of this node's own picture in design points."""
        m = self.local(assets).then(parent or Affine())
        w, h = self.size(assets)
        pts = [m.apply(x, y) for x, y in ((0, 0), (w, 0), (0, h), (w, h))]
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return (min(xs), min(ys), max(xs), max(ys))


def _draw_picture(ctx, node, world, assets, opacity):
    surf = load(node.pic, assets)
    w, h = node.size(assets)
    ctx.save()
    ctx.set_matrix(world.cairo())
    # Local content coordinates are y-up; the picture's pixels are y-down.
    ctx.translate(0, h)
    ctx.scale(1, -1)
    if node.mirror:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.rectangle(0, 0, w, h)
    ctx.clip()
    if surf is None:
        ctx.set_source_rgba(1, 0, 1, 0.5 * opacity)
        ctx.paint()
    else:
        rx, ry = (node.rect[0], node.rect[1]) if node.rect else (0, 0)
        ctx.set_source_surface(surf, -rx, -ry)
        ctx.get_source().set_filter(cairo.FILTER_BILINEAR)
        ctx.paint_with_alpha(opacity)
    ctx.restore()


def _draw(ctx, node, parent, assets, opacity):
    if not node.visible:
        return
    world = node.local(assets).then(parent)
    opacity *= node.opacity
    kids = sorted(node.children, key=lambda c: (c.z, c._order))
    for c in kids:
        if c.z < 0:
            _draw(ctx, c, world, assets, opacity)
    if node.pic:
        _draw_picture(ctx, node, world, assets, opacity)
    for c in kids:
        if c.z >= 0:
            _draw(ctx, c, world, assets, opacity)


def render(root, out_path, assets=None, background=(1, 1, 1), size=(WIDTH, HEIGHT)):
    """Draw the tree into a PNG of size (800 x 480 by default); returns the path.

    background is an (r, g, b) fill in 0..1, or None for a transparent canvas.
    """
    w, h = size
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    if background is not None:
        ctx.set_source_rgb(*background)
        ctx.paint()
    screen = Affine(d=-1, f=h)  # design points (y up) to canvas pixels (y down)
    _draw(ctx, root, screen, assets, 1.0)
    d = os.path.dirname(os.path.abspath(out_path))
    os.makedirs(d, exist_ok=True)
    surf.write_to_png(out_path)
    return out_path


def preview_path(name):
    return os.path.join(PREVIEWS, name)


# --- Mommy's rig -----------------------------------------------------------

# (name, picture, position, anchor, z-order); the rows in the order the game
# adds them, so that equal z-orders stack the same way.
RIG = [
    ("shadow", "character/shadow-mama.png", (520, 37), (0.5, 0.5), 20),
    ("stroller_back", "character/xedaymattrong.png", (490, 162), (0.5, 0.5), 20),
    ("stroller_front", "character/xedaymatngoai.png", (505, 132), (0.5, 0.5), 25),
    ("body", "character/body.png", (641, 208), (0.5, 0.5), 21),
    ("right_leg", "character/chanphai.png", (655, 244), (0.5, 1), 20),
    ("head", "character/dau.png", (659, 431), (0.5, 1), 25),
    ("left_upper_arm", "character/baptaytrai.png", (678, 314), (0.5, 0.5), 23),
    ("left_forearm", "character/khuutaytrai.png", (651, 274), (0.5, 0.5), 25),
    ("left_hand", "character/bantay.png", (615, 255), (0.5, 0.5), 25),
    ("right_upper_arm", "character/baptayphai.png", (627, 316), (0.5, 0.5), 22),
    ("right_forearm", "character/khuutayphai.png", (605, 283), (0.5, 0.5), 22),
    ("right_hand", "character/bantay.png", (575, 260), (0.5, 0.5), 25),
    ("nose", "character/mui.png", (646, 388), (0.5, 0.5), 26),
    ("eyelid", "character/mimat.png", (648, 389), (0.5, 0.5), 26),
    ("eye", "character/mat.png", (648, 389), (0.5, 0.5), 26),
    ("mouth", "character/miengbt.png", (646, 370), (0.5, 0.5), 26),
    ("eyelash", "character/longmi.png", (649, 399), (0.5, 0.5), 26),
    ("hair", "character/toc.png", (654, 379), (0.5, 0.5), 26),
    ("shirt", "character/ao_%i.png", (639, 286), (0.5, 0.5), 24),
    ("dress", "character/vay_%i.png", (650, 250), (0.5, 0.5), 23),
    ("trousers", "character/quan_%i.png", (651, 264), (0.5, 1), 23),
    ("plain_skirt", "character/vaydon.png", (654, 210), (0.5, 0.5), 23),
    ("shoes", "character/giay_%i.png", (663, 64), (0.5, 0.5), 23),
    ("bag", "character/tui_%i.png", (658, 352), (0.5, 1), 24),
]

HAND_RECTS = {"right_hand": (0, 0, 28, 24), "left_hand": (28, 0, 50, 24)}
BAG_LOW_SPOT = (673, 294)  # bags 3 and 6 hang here

SHIFT = {"shop": (0, 0), "menu": (0, 0), "cosmetics": (60, 0), "room": (30, -25)}

# Landing points of the items given to Mommy (bottom-left, bottom-centre,
# bottom-right anchors), in the container's coordinates.
STROLLER_SPOTS = [((430, 132), (0, 0)), ((500, 128), (0.5, 0)), ((575, 124), (1, 0))]

DEFAULT_OUTFIT = {"state": 0, "idao": 1, "idvay": 1, "idquan": 1, "idgiay": 1, "idtui": 1}


def mommy_parts(variant, outfit=None):
    """Mommy's part nodes for "shop", "cosmetics", "menu" or "room".

    Positions are in the container's coordinates with the variant's shift
    applied (cosmetics +60 in x, room +30/-25). outfit is a dict of the stored
    keys ("state", "idao", "idvay", "idquan", "idgiay", "idtui"); the menu
    ignores it, and the room starts from shirt 1 over the plain skirt unless an
    outfit is given (to show the room after a choice). Returns the nodes in the
    game's order of adding; put them into one container with Node.add.
    """
    if variant not in SHIFT:
        raise ValueError("unknown variant %r" % variant)
    o = dict(DEFAULT_OUTFIT)
    if outfit and variant != "menu":
        o.update(outfit)
    dx, dy = SHIFT[variant]
    state = o["state"]
    visible = {
        "shirt": state in (0, 1),
        "dress": state == 2,
        "trousers": state == 1,
        "plain_skirt": state == 0,
    }
    order = [r[0] for r in RIG]
    if variant == "room":
        clothes = ["shirt", "plain_skirt", "dress", "trousers", "shoes", "bag"]
        order = order[:18] + clothes
    elif variant == "menu":
        order = order[:18] + ["shirt", "plain_skirt", "shoes"]
    rows = {r[0]: r for r in RIG}
    nodes = []
    for name in order:
        _, pic, pos, anchor, z = rows[name]
        rotation = 0.0
        if variant == "room":
            if name in ("shadow", "stroller_back", "stroller_front", "right_forearm", "right_hand"):
                continue
            if name == "left_forearm":
                pos, anchor, rotation = (680, 296), (1, 1), -25.0
            elif name == "left_hand":
                pos, anchor, rotation = (656, 258), (1, 1), -25.0
            elif name == "right_upper_arm":
                z = 20
            elif name == "shirt":
                pos = (640, 286)
        if variant == "menu":
            if name == "shirt":
                pos = (637, 286)
            elif name == "shoes":
                pos = (660, 64)
        key = {"shirt": "idao", "dress": "idvay", "trousers": "idquan",
               "shoes": "idgiay", "bag": "idtui"}.get(name)
        if key:
            ident = 1 if variant == "menu" else o[key]
            pic = pic % ident
            if name == "bag" and ident in (3, 6):
                pos = BAG_LOW_SPOT
        vis = visible.get(name, True)
        if variant == "menu" and name == "plain_skirt":
            vis = True
        n = Node(pic, pos=(pos[0] + dx, pos[1] + dy), anchor=anchor, z=z,
                 rotation=rotation, rect=HAND_RECTS.get(name), visible=vis, name=name)
        nodes.append(n)
    return nodes


def mommy(variant, outfit=None, items=(), at=(0, 0), scale=1.0):
    """Mommy ready to draw in design points.

    Shops and the menu: her container (at z-order 30 of the content node),
    with items given to her in the stroller: a list of picture paths, one per
    landing spot in turn, added at z-order 21 at rotation 8 as the game lands
    them. The menu returns the mirrored content node (x shown at 800 - x) with
    the container inside; the room returns an empty node holding the parts.
    """
    container = Node(pos=at, scale=scale, name="momyNode")
    for n in mommy_parts(variant, outfit):
        container.add(n)
    dx = SHIFT[variant][0]
    for i, pic in enumerate(items):
        (x, y), anchor = STROLLER_SPOTS[i % 3]
        container.add(Node(pic, pos=(x + dx, y), anchor=anchor, rotation=8.0,
                           name="given_%d" % i), z=21)
    if variant == "menu":
        content = Node(pos=(800, 0), scale=(-1, 1), name="contentNode")
        content.add(container, z=30)
        return content
    container.z = 30
    return container


if __name__ == "__main__":
    for v in ("shop", "cosmetics", "menu", "room"):
        root = Node()
        root.add(mommy(v), z=1)
        print(render(root, preview_path("compose_%s.png" % v)))
