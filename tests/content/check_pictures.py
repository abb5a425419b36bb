#!/usr/bin/python3
"""Check that every picture the game names exists under assets/ with the
size the game relies on.

The list of paths is asset-list.txt beside this file (pictures and sounds;
only the .png lines are checked here).  Some pictures have a size the code
depends on: sheets cut into fixed sub-rectangles, frames shown at a fixed
region, and the full-screen backdrops.  Those are checked exactly (or as a
minimum where the code only shows a region of the picture).

No picture may have visible pixels on its canvas border, which would show
as a drawing cut straight off, unless it is meant to run to that edge: those
are in TO_THE_EDGE below, each with the edges it may touch and why.

The twice-size set under assets/2x/ must hold every picture under assets/
(those the list names and the few the host's own screens use), each exactly
twice its size each side, and nothing else.

    check_pictures.py [ASSETS_DIR]

Prints every missing or wrongly sized picture and exits 1 if there is any.
"""

import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

FULL_SCREEN = (800, 480)
# The folder of the twice-size set under the asset root.
TWICE = "2x"

# path -> ("exact" | "min", width, height)
FIXED = {
    "character/bantay.png": ("exact", 78, 24),
    "mapplay0/dentuyp.png": ("exact", 326, 75),
    "mapplay0/dentuyp1.png": ("exact", 326, 75),
    "utity/handClick_1.png": ("exact", 172, 168),
    "utity/handClick_2.png": ("exact", 172, 168),
    "utity/next1.png": ("exact", 97, 80),
    "utity/next2.png": ("exact", 97, 80),
    "loading/processBar.png": ("min", 315, 39),
    "selectmap/daitrang.png": ("exact",) + FULL_SCREEN,
    "polycidialog/Background.png": ("exact",) + FULL_SCREEN,
    "dialogexit/Layer.png": ("exact",) + FULL_SCREEN,
}
for _i in range(6):
    FIXED["bggirl/bg-girl_%04d.png" % _i] = ("min", 158, 233)
for _i in range(1, 5):
    FIXED["selectmap/1_%02d.png" % _i] = ("exact", 30, 30)


# A border pixel above this alpha (of 255) counts as drawn: fainter ones are the last whisper
# of a soft edge.
SEEN_ALPHA = 10

# The pictures that run to their canvas edge on purpose: (pattern, edges, why). Edges are
# any of "top", "bottom", "left", "right"; "all" is every one.
TO_THE_EDGE = [
    (r"(.*/)?(background|backgroundplay|bglogo|Background|daitrang)\.png", "all", "a backdrop fills the screen"),
    (r"dialogexit/Layer\.png|gate/shade\.png", "all", "a translucent shade over the whole screen"),
    (r"selectmap/bg[123]\.png", "bottom left right", "the street's sky strips: tiles laid edge to edge"),
    (r"selectmap/duongdi[123]\.png", "bottom left right", "the street's road: tiles laid edge to edge"),
    (r"selectmap/hangrao[123]\.png", "bottom left right", "the street's fence: pieces laid edge to edge"),
    (r"selectmap/(man\w+|caycoi\d*|chauhoa|hoa\d)\.png", "bottom", "stands on the street's pavement"),
    (r"loading/bgprocessBar\.png|gate/fill\.png", "all", "a bar's track and fill, cut to length by the game"),
    (r"mapplay1/(banleft|khungright)\.png", "bottom left right", "the food market's frame pieces, at the screen's edges"),
    (r"mapplay2/ban[1-5]\.png", "bottom left right", "the fruit shop's stands and counters, at the screen's edges"),
    (r"mapplay3/ban[1-5]\.png", "all", "the toy shop's shelves, cut at the screen's edges or meeting each other"),
    (r"mapplay4/ban[1-7]\.png", "all", "the cosmetics shop's counters and shelves, at the screen's edges or meeting each other"),
    (r"mapplay4/den\d\.png", "top", "the cosmetics shop's lamps hang from the ceiling"),
    (r"character/(tui_\d+)\.png", "top", "the bag's strap runs on under Mommy's hair at her shoulder"),
    (r"character/(body|chanphai|giay_\d+)\.png", "top", "Mommy's neck, leg and feet run on under the head, skirt and legs"),
    (r"character/dau\.png", "top bottom", "the head's top is its anchor; the neck runs on under the shirt"),
    (r"character/khuutaytrai\.png", "bottom left", "Mommy's left wrist runs on under her hand"),
    (r"character/(khuutayphai|bantay|baptay\w+)\.png", "all", "Mommy's arm parts meet each other at the elbows and wrists"),
    (r"character/xedaymat(ngoai|trong)\.png", "all", "the stroller's front and back meet each other and Mommy's hands"),
]


def allowed_edges(path):
    """The edges `path` may touch, as a set; empty for a picture drawn inside its canvas."""
    for pattern, edges, _ in TO_THE_EDGE:
        if re.fullmatch(pattern, path):
            return {"top", "bottom", "left", "right"} if edges == "all" else set(edges.split())
    return set()


def touched_edges(filename):
    """The edges of a PNG with a pixel above SEEN_ALPHA on them."""
    import cairo
    surf = cairo.ImageSurface.create_from_png(filename)
    w, h, stride, data = surf.get_width(), surf.get_height(), surf.get_stride(), surf.get_data()
    if surf.get_format() != cairo.FORMAT_ARGB32:
        return {"top", "bottom", "left", "right"}
    alpha = lambda x, y: data[y * stride + 4 * x + 3]
    lines = {"top": ((x, 0) for x in range(w)), "bottom": ((x, h - 1) for x in range(w)),
             "left": ((0, y) for y in range(h)), "right": ((w - 1, y) for y in range(h))}
    return {edge for edge, points in lines.items() if any(alpha(x, y) > SEEN_ALPHA for x, y in points)}


def check_borders(assets_dir, paths):
    """A problem for each picture drawn on an edge it is not meant to run to."""
    problems = []
    for p in paths:
        full = os.path.join(assets_dir, p)
        if not os.path.isfile(full):
            continue
        cut = touched_edges(full) - allowed_edges(p)
        if cut:
            problems.append("cut at the %s edge: %s" % (" and ".join(sorted(cut)), p))
    return problems


def fixed_size(path):
    """The size rule of a path, or None when its size is free."""
    if path in FIXED:
        return FIXED[path]
    name = path.rsplit("/", 1)[-1]
    # Every scene backdrop fills the screen.  "dialogexit/background.png" is
    # the exit dialog's panel, centred on the screen, not a backdrop.
    if name in ("background.png", "backgroundplay.png") and path != "dialogexit/background.png":
        return ("exact",) + FULL_SCREEN
    return None


def png_size(filename):
    """Width and height from a PNG's IHDR chunk, or None if it is no PNG."""
    with open(filename, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def picture_paths(list_file):
    with open(list_file, encoding="utf-8") as f:
        return [ln.strip() for ln in f if ln.strip().endswith(".png")]


def check(assets_dir, paths):
    """A list of problems, one line each; empty when all is well."""
    problems = []
    for p in paths:
        full = os.path.join(assets_dir, p)
        if not os.path.isfile(full):
            problems.append("missing: %s" % p)
            continue
        size = png_size(full)
        if size is None:
            problems.append("not a PNG: %s" % p)
            continue
        rule = fixed_size(p)
        if rule is None:
            continue
        kind, w, h = rule
        if kind == "exact" and size != (w, h):
            problems.append("wrong size: %s is %dx%d, must be %dx%d" % ((p,) + size + (w, h)))
        elif kind == "min" and (size[0] < w or size[1] < h):
            problems.append("too small: %s is %dx%d, must be at least %dx%d" % ((p,) + size + (w, h)))
    return problems


def pictures_on_disk(folder):
    """Every .png under folder, as paths relative to it."""
    out = set()
    for d, _, files in os.walk(folder):
        for f in files:
            if f.endswith(".png"):
                out.add(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/"))
    return out


def check_twice(assets_dir):
    """Problems of the twice-size set: a picture without its twice-size file, one of the wrong
    size, or a twice-size file of no picture."""
    twice_dir = os.path.join(assets_dir, TWICE)
    singles = {p for p in pictures_on_disk(assets_dir) if not p.startswith(TWICE + "/")}
    doubles = pictures_on_disk(twice_dir)
    problems = ["no twice-size file: %s" % p for p in sorted(singles - doubles)]
    problems += ["twice-size file of no picture: %s/%s" % (TWICE, p) for p in sorted(doubles - singles)]
    for p in sorted(singles & doubles):
        one, two = png_size(os.path.join(assets_dir, p)), png_size(os.path.join(twice_dir, p))
        if one is None or two is None:
            problems.append("not a PNG: %s" % (p if one is None else TWICE + "/" + p))
        elif two != (2 * one[0], 2 * one[1]):
            problems.append("wrong twice size: %s/%s is %dx%d, must be %dx%d"
                            % ((TWICE, p) + two + (2 * one[0], 2 * one[1])))
    return problems


def main(argv):
    assets = argv[1] if len(argv) > 1 else os.path.join(ROOT, "assets")
    paths = picture_paths(os.path.join(HERE, "asset-list.txt"))
    on_disk = sorted(p for p in pictures_on_disk(assets) if not p.startswith(TWICE + "/"))
    problems = check(assets, paths) + check_twice(assets) + check_borders(assets, on_disk)
    for line in problems:
        print(line)
    print("%d pictures checked, %d problems" % (len(paths), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
