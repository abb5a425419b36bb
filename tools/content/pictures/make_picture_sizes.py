#!/usr/bin/python3
"""Write assets/picture-sizes.txt: the width and height of every picture under
assets/, read from the committed PNG headers.

The game ships this small manifest with its pictures.  When a picture is
missing or broken on a player's disk, its placeholder takes the size listed
here, so the layout and every touch target stay whole (a missing button is
still tapped where it stands).

    make_picture_sizes.py [--check] [ASSETS_DIR]

With --check nothing is written: it exits 1 and says so when the manifest
does not match the pictures (run it again without --check after changing
pictures; make_pictures.py does so itself).
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
MANIFEST = "picture-sizes.txt"
SIGNATURE = b"\x89PNG\r\n\x1a\n"

HEADER = (
    "# The size of every picture, in pixels, read from its PNG header by\n"
    "# tools/content/pictures/make_picture_sizes.py. A missing or broken picture\n"
    "# is drawn as a placeholder of this size. One picture a line: PATH WIDTH HEIGHT\n"
)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != SIGNATURE or head[12:16] != b"IHDR":
        raise SystemExit("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


# The twice-size set (assets/2x/) is left out: a missing file there falls back to the
# picture's own, so no placeholder is ever made of it.
SKIPPED = {"2x"}


def manifest_text(assets):
    lines = []
    for folder, dirs, files in os.walk(assets):
        if folder == assets:
            dirs[:] = [d for d in dirs if d not in SKIPPED]
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".png"):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, assets).replace(os.sep, "/")
            if " " in rel:
                raise SystemExit("picture path with a space: %r" % rel)
            width, height = png_size(path)
            lines.append("%s %d %d\n" % (rel, width, height))
    return HEADER + "".join(sorted(lines))


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    assets = rest[0] if rest else os.path.join(ROOT, "assets")
    target = os.path.join(assets, MANIFEST)
    text = manifest_text(assets)
    if check:
        try:
            with open(target, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != text:
            print("%s does not match the pictures: run tools/content/pictures/make_picture_sizes.py" % target)
            return 1
        return 0
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %s (%d pictures)" % (os.path.relpath(target, ROOT), text.count("\n") - HEADER.count("\n")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
