#!/usr/bin/python3
"""Peak resident memory of the offscreen session on the engine's own GL path (Mesa's llvmpipe,
no window, no sound device): the dressing-room session from the policy notice to the food
market, played RUNS times, each run a process of its own. Prints the highest and the median.

    memory_bench.py BUILD/tovalune ASSETS SCRIPT [RUNS] [--enforce]
"""
import os
import statistics
import subprocess
import sys
import tempfile

BUDGET_MB = 120


def peak_megabytes(binary, assets, script):
    """One session's peak, as /usr/bin/time's %M gives it (kilobytes of the child alone)."""
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("SDL_RENDER_DRIVER", None)
        env.pop("TOVALUNE_RENDERER", None)
        timing = os.path.join(tmp, "time.txt")
        run = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", timing, binary, "--headless", "--seed", "1",
                              "--assets", assets, "--settings", os.path.join(tmp, "settings.txt"), "--script", script,
                              "--shots", tmp, "--verbose"],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            raise SystemExit("the session failed: " + run.stderr[-2000:])
        if "drawing with OpenGL" not in run.stderr:
            raise SystemExit("the session did not draw with the engine's GL path:\n" + run.stderr[-2000:])
        with open(timing) as f:
            return int(f.read().split()[-1]) / 1024


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) < 3:
        raise SystemExit(__doc__)
    binary, assets, script = args[:3]
    runs = int(args[3]) if len(args) > 3 else 3
    peaks = [peak_megabytes(binary, assets, script) for _ in range(runs)]
    highest = max(peaks)
    ok = highest <= BUDGET_MB
    print("bench memory.session_peak_offscreen_gl %.1f MB budget %d %s" % (highest, BUDGET_MB, "ok" if ok else "over"))
    print("bench memory.session_peak_offscreen_gl_median %.1f MB budget - info" % statistics.median(peaks), flush=True)
    return 1 if "--enforce" in argv and not ok else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
