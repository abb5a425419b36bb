#!/usr/bin/python3
"""Check that every picture the game names exists under assets/ with the
size the game relies on.

The list of paths is asset-list.txt beside this file (pictures and sounds;
only the .png lines are checked here).  Some pictures have a size the code
depends on: sheets cut into fixed sub-rectangles, frames shown at a fixed
region, and the full-screen backdrops.  Those are checked exactly (or as a
minimum where the code only shows a region of the picture).

The twice-size set under assets/2x/ must hold every picture under assets/
(those the list names and the few the host's own screens use), each exactly
twice its size each side, and nothing else.

    check_pictures.py [ASSETS_DIR]

Prints every missing or wrongly sized picture and exits 1 if there is any.
"""

import os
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
    problems = check(assets, paths) + check_twice(assets)
    for line in problems:
        print(line)
    print("%d pictures checked, %d problems" % (len(paths), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
