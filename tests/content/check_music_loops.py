#!/usr/bin/python3
"""The five music loops, decoded as SDL_mixer plays them.

- Each lasts at least 60 s and is a whole number of its bars.
- It is more than one section: no half, third or quarter of it repeats as the rest
  (the sound shifted by that much differs from itself by at least half its level).
- The seam, from the last sample back to the first, is no different from the music around it:
  the step between the two samples and the bend (how far a sample lies off the line of the two
  before it) are no larger than anywhere in the last bar and the first bar, the change of level
  (50 ms after against 50 ms before) lies within the range of the same figure at the loop's own
  bar lines, and there is no silence at it.

Prints the figures of every loop. Exits 1 when a check fails.
"""

import math
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sounds"))
import played  # noqa: E402
import catalogue as cat  # noqa: E402

SHORTEST_S = 60.0
BARS = {cat.GAMEBG: 32, cat.DRESSING: 56, cat.MARKET: 28, cat.TOYS: 32, cat.COSMETICS: 20}
SILENCE = 10 ** (-60 / 20)
LEVEL_WINDOW_S = 0.05
LEAST_SELF_DIFFERENCE = 0.5


def joint(x, at):
    """Step, bend and level change where sample `at` follows sample at-1 (indices wrap)."""
    n = x.shape[0]
    i = np.arange(at - 2, at + 2) % n
    a, b, c, d = x[i[0]], x[i[1]], x[i[2]], x[i[3]]
    step = float(np.max(np.abs(c - b)))
    bend = float(max(np.max(np.abs(c - 2 * b + a)), np.max(np.abs(d - 2 * c + b))))
    w = int(LEVEL_WINDOW_S * played.RATE)
    before = x[np.arange(at - w, at) % n]
    after = x[np.arange(at, at + w) % n]
    change = 10 * math.log10((np.mean(after ** 2) + 1e-20) / (np.mean(before ** 2) + 1e-20))
    return step, bend, change


def around(x, width):
    """Largest step and bend within `width` samples either side of the seam, the seam's own
    samples left out."""
    y = np.concatenate([x[-width:], x[:width]])
    step = np.max(np.abs(np.diff(y, axis=0)), axis=1)
    bend = np.max(np.abs(np.diff(y, 2, axis=0)), axis=1)
    step[width - 1] = 0           # y[width] - y[width-1] is the seam
    bend[width - 2:width] = 0     # the two bends that span it
    return float(step.max()), float(bend.max())


def silence_at(x, at):
    """Longest run of samples under -60 dBFS on every channel that touches the joint, in ms."""
    quiet = np.all(np.abs(np.roll(x, -at, axis=0)) < SILENCE, axis=1)
    after = np.argmin(quiet) if not quiet.all() else quiet.size
    before = np.argmin(quiet[::-1]) if not quiet.all() else 0
    return (after + before) * 1000.0 / played.RATE


def main():
    mixer = played.Mixer()
    failures = []
    for loop in cat.LOOPS:
        x = mixer.decode(loop)
        n = x.shape[0]
        seconds = n / played.RATE
        bar = n / BARS[loop]
        print("%s: %.2f s, %d bars of %.3f s" % (loop, seconds, BARS[loop], bar / played.RATE))
        if seconds < SHORTEST_S:
            failures.append("%s lasts %.1f s" % (loop, seconds))
        if abs(bar - round(bar)) > 0.01:
            failures.append("%s is not a whole number of bars" % loop)

        level = math.sqrt(np.mean(x ** 2))
        for parts in (2, 3, 4):
            shift = n // parts
            diff = math.sqrt(np.mean((x - np.roll(x, shift, axis=0)) ** 2)) / level
            print("  against itself shifted by 1/%d: differs by %.2f of its level" % (parts, diff))
            if diff < LEAST_SELF_DIFFERENCE:
                failures.append("%s repeats itself every 1/%d" % (loop, parts))

        seam = joint(x, 0)
        near_step, near_bend = around(x, int(round(bar)))
        print("  seam step %.4f, largest in the bars either side %.4f" % (seam[0], near_step))
        print("  seam bend %.4f, largest in the bars either side %.4f" % (seam[1], near_bend))
        if seam[0] > near_step:
            failures.append("%s: step %.4f at the seam, over the %.4f around it" % (loop, seam[0], near_step))
        if seam[1] > near_bend:
            failures.append("%s: bend %.4f at the seam, over the %.4f around it" % (loop, seam[1], near_bend))
        changes = [joint(x, int(round(k * bar)))[2] for k in range(1, BARS[loop])]
        lo, hi = min(changes), max(changes)
        print("  seam level change %+.1f dB; at the bar lines %+.1f to %+.1f dB" % (seam[2], lo, hi))
        if not lo <= seam[2] <= hi:
            failures.append("%s: level change %+.1f dB at the seam, outside %+.1f to %+.1f"
                            % (loop, seam[2], lo, hi))
        gap = silence_at(x, 0)
        print("  silence at the seam: %.2f ms" % gap)
        if gap > 1.0:
            failures.append("%s: %.2f ms of silence at the seam" % (loop, gap))
    mixer.close()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
