#!/usr/bin/python3
"""Regenerate every picture of the game into assets/.

Each drawing module gen_<name>.py beside this file defines pictures(),
returning a list of (asset_path, svg_text), asset_path being the game's
own path relative to assets/ (e.g. "home/background.png").  This driver
imports them all, writes the SVG sources to build/content/svg/ and renders
them with rsvg-convert, in parallel, to assets/<asset_path> at one pixel per
design point, and again from the same SVG at two pixels per design point to
assets/2x/<asset_path>, the set the game shows on large windows.

    make_pictures.py [--only SUBSTRING] [--jobs N] [--list]

The output is deterministic: running it twice gives identical files.
"""

import argparse
import concurrent.futures
import importlib.util
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
# The twice-size set: the same paths under this folder, each picture exactly twice each side.
TWICE = os.path.join(ASSETS, "2x")
SVG_DIR = os.path.join(ROOT, "build", "content", "svg")


# Pictures drawn free in their canvas, kept inside it by fit.fit(): the goods of the shops and
# the wardrobe, and the street's and the room's loose pieces. Those that stand on the scene's
# ground keep their base at the bottom edge. Mommy's parts are not among them: they meet each
# other at fixed points, so they are drawn inside their canvases by hand.
FREE = re.compile(r"^(mapplay1/1_\d+|mapplay[234]/item_\d+|mapplay3/otodichuyen|mapplay0/(ao|quan|vay|giay|tui)/\w+"
                  r"|selectmap/1_0\d|utity/tip)\.png$")
STANDING = re.compile(r"^selectmap/(caycoi\d*|chauhoa|hoa\d|man\w+)\.png$")
# Hanging from their top edge: the cosmetics shop's lamps, and Mommy's bags, dresses, plain
# skirt and hair, which hang from her shoulders, waist and head (their tops meet her there, so
# the tops stay where they are).
HANGING = re.compile(r"^(mapplay4/den\d|character/((tui|vay)_\d+|vaydon|toc))\.png$")


def kept_inside(asset_path, svg):
    if not (FREE.match(asset_path) or STANDING.match(asset_path) or HANGING.match(asset_path)):
        return svg
    import fit
    return fit.fit(svg, stands=bool(STANDING.match(asset_path)), hangs=bool(HANGING.match(asset_path)))


def load_modules():
    """Import every gen_*.py in this folder, in name order."""
    if HERE not in sys.path:
        sys.path.insert(0, HERE)
    mods = []
    for name in sorted(os.listdir(HERE)):
        if name.startswith("gen_") and name.endswith(".py"):
            stem = name[:-3]
            spec = importlib.util.spec_from_file_location(stem, os.path.join(HERE, name))
            mod = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(mod)
            if not hasattr(mod, "pictures"):
                raise SystemExit("%s has no pictures()" % name)
            mods.append((stem, mod))
    return mods


def collect(only=None):
    """All (asset_path, svg_text, module) to render; a path drawn twice is an error."""
    seen = {}
    out = []
    for stem, mod in load_modules():
        for asset_path, svg in mod.pictures():
            if asset_path.startswith("/") or ".." in asset_path.split("/"):
                raise SystemExit("%s: bad asset path %r" % (stem, asset_path))
            if not asset_path.endswith(".png"):
                raise SystemExit("%s: %r is not a .png path" % (stem, asset_path))
            if asset_path in seen:
                raise SystemExit("%r drawn by both %s and %s" % (asset_path, seen[asset_path], stem))
            seen[asset_path] = stem
            if only and only not in asset_path:
                continue
            out.append((asset_path, svg, stem))
    return out


def rasterise(src, dst, zoom):
    """Renders the SVG file src to the PNG dst at zoom pixels per design point; an error text or None."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = dst + ".tmp"
    r = subprocess.run(["rsvg-convert", "--format", "png", "--zoom", str(zoom), "--output", tmp, src],
                       capture_output=True, text=True)
    if r.returncode != 0:
        if os.path.exists(tmp):
            os.remove(tmp)
        return r.stderr.strip() or "rsvg-convert failed"
    os.replace(tmp, dst)
    return None


def render(asset_path, svg):
    svg = kept_inside(asset_path, svg)
    src = os.path.join(SVG_DIR, asset_path[:-4] + ".svg")
    os.makedirs(os.path.dirname(src), exist_ok=True)
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    err = rasterise(src, os.path.join(ASSETS, asset_path), 1)
    err = err or rasterise(src, os.path.join(TWICE, asset_path), 2)
    return asset_path, err


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--only", help="render only the pictures whose path contains this")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--list", action="store_true", help="list the paths and exit")
    args = ap.parse_args(argv)

    items = collect(args.only)
    if args.list:
        for asset_path, _, stem in items:
            print("%-14s %s" % (stem, asset_path))
        return 0
    if not shutil.which("rsvg-convert"):
        raise SystemExit("rsvg-convert not found: apt-get install librsvg2-bin")

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for asset_path, err in pool.map(lambda it: render(it[0], it[1]), items):
            if err:
                failed.append(asset_path)
                print("FAILED %s: %s" % (asset_path, err), file=sys.stderr)
    print("rendered %d pictures into %s and %s" % (len(items) - len(failed), os.path.relpath(ASSETS, ROOT),
                                                 os.path.relpath(TWICE, ROOT)))
    if failed:
        return 1
    # The sizes the game gives a missing picture's placeholder follow the pictures.
    return subprocess.call([sys.executable, os.path.join(HERE, "make_picture_sizes.py"), ASSETS])


if __name__ == "__main__":
    sys.exit(main())
