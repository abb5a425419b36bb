#!/usr/bin/python3
"""What the twice-size pictures cost: the game's peak resident memory over the dressing-room
session at 1600 x 960 on the software renderer (where they are drawn), and the size of all the
assets together, each against its budget.

    pictures_bench.py BUILD/tovalune ASSETS SCRIPT [--enforce]
"""
import os
import resource
import subprocess
import sys
import tempfile

PEAK_BUDGET_MB = 150
ASSETS_BUDGET_MB = 25
MB = 1024 * 1024


def report(name, value, unit, budget):
    ok = value <= budget
    print("bench %s %.1f %s budget %g %s" % (name, value, unit, budget, "ok" if ok else "over"), flush=True)
    return ok


def peak_megabytes(binary, assets, script, size):
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, SDL_RENDER_DRIVER="software", SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run([binary, "--headless", "--seed", "1", "--assets", assets, "--settings",
                              os.path.join(tmp, "settings.txt"), "--script", script, "--shots", tmp, "--size", size],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            raise SystemExit("the session failed: " + run.stderr)
    # Kilobytes on Linux; only one child has been waited for.
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(folder) for f in fs)


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    binary, assets, script = argv[1:4]
    enforce = "--enforce" in argv[4:]
    ok = report("pictures.session_peak_1600x960_software", peak_megabytes(binary, assets, script, "1600x960"),
                "MB", PEAK_BUDGET_MB)
    ok = report("pictures.all_assets", folder_bytes(assets) / MB, "MB", ASSETS_BUDGET_MB) and ok
    print("bench pictures.twice_size_set %.1f MB budget - info" % (folder_bytes(os.path.join(assets, "2x")) / MB))
    return 1 if enforce and not ok else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
