#!/usr/bin/python3
"""Loudness and peaks of every sound of the game, decoded as SDL_mixer plays them.

- No sample clipped, true peak at most -1 dBTP.
- Loudness is EBU R128 integrated loudness; a sound shorter than 5 s is measured looped to 6 s.
- Every voice stands 6 to 10 LU above every music loop.
- The end sound is no quieter than the loops it ends; a click is no more than 6 LU under any loop.
- The pitched effects (chime, end sound, jingle) use only notes of the key of every loop they
  sound over: each pitch class that carries a tenth of an effect's energy is one of the seven
  strongest of the loop (below 1 kHz, where its notes' own pitches lie).
- All sounds together take at most 10 MB.

Prints the figures of every sound and the voice-over-music margin for each loop.
Exits 1 when a check fails.
"""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sounds"))
import played  # noqa: E402
import catalogue as cat  # noqa: E402
from voice_lines import read_lines  # noqa: E402
sys.path.insert(0, os.path.join(played.ROOT, "tools", "content", "sounds"))
import r128  # noqa: E402

TRUE_PEAK_LIMIT = -1.0
MARGIN_LOWEST, MARGIN_HIGHEST = 6.0, 10.0
CLICK_UNDER_LOOP = 6.0
SIZE_LIMIT = 10 * 1000 * 1000
# Where the notes' own pitches lie: a loop's melody, chords and bass, whose mallets' inharmonic
# overtones above would blur its key; an effect's bells.
LOOP_NOTES_HZ = (80, 1000)
EFFECT_NOTES_HZ = (100, 5000)
NOTE_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def pitch_classes(samples, rate, low, high):
    """Share of the energy between low and high Hz in each of the 12 pitch classes."""
    mono = samples.mean(axis=1)
    power = np.abs(np.fft.rfft(mono * np.hanning(mono.size))) ** 2
    freq = np.fft.rfftfreq(mono.size, 1.0 / rate)
    band = (freq > low) & (freq < high)
    pc = np.round(12 * np.log2(freq[band] / 440.0)).astype(int) % 12
    profile = np.bincount((pc + 9) % 12, weights=power[band], minlength=12)
    return profile / profile.sum()


def main():
    mixer = played.Mixer()
    voices = [l.path for l in read_lines()]
    every = voices + cat.EFFECTS + cat.LOOPS
    failures = []
    loud, decoded = {}, {}
    print("%-8s %7s %8s %8s %8s  %s" % ("kind", "length", "LUFS", "dBTP", "peak", "file"))
    for rel in every:
        s = mixer.decode(rel)
        decoded[rel] = s
        loud[rel] = r128.loudness(r128.looped_for_measuring(s, played.RATE), played.RATE)
        tp, peak = r128.true_peak(s), r128.sample_peak(s)
        clipped = int(np.count_nonzero(np.abs(s) >= 32767 / 32768.0))
        kind = "voice" if rel in voices else "music" if rel in cat.LOOPS else "effect"
        print("%-8s %6.2fs %8.1f %8.1f %8.1f  %s" % (kind, s.shape[0] / played.RATE, loud[rel], tp, peak, rel))
        if clipped:
            failures.append("%s: %d clipped samples" % (rel, clipped))
        if tp > TRUE_PEAK_LIMIT:
            failures.append("%s: true peak %.2f dBTP over %.0f" % (rel, tp, TRUE_PEAK_LIMIT))
    mixer.close()

    print()
    print("voices over each loop (every voice against the loop): lowest and highest margin")
    for loop in cat.LOOPS:
        margins = sorted((loud[v] - loud[loop], v) for v in voices)
        lo, hi = margins[0], margins[-1]
        print("  %-26s %5.1f LU (%s) to %5.1f LU (%s)" % (loop, lo[0], lo[1], hi[0], hi[1]))
        if lo[0] < MARGIN_LOWEST:
            failures.append("%s only %.1f LU above %s" % (lo[1], lo[0], loop))
        if hi[0] > MARGIN_HIGHEST:
            failures.append("%s %.1f LU above %s, over %.0f" % (hi[1], hi[0], loop, MARGIN_HIGHEST))

    print()
    for loop in cat.END_ENDS:
        d = loud[cat.END] - loud[loop]
        print("end sound against the loop it ends, %s: %+.1f LU" % (loop, d))
        if d < 0:
            failures.append("%s %.1f LU quieter than %s" % (cat.END, -d, loop))
    for click in cat.CLICKS:
        d = loud[click] - max(loud[l] for l in cat.LOOPS)
        print("click against the loudest loop, %s: %+.1f LU" % (click, d))
        if d < -CLICK_UNDER_LOOP:
            failures.append("%s %.1f LU under the loudest loop" % (click, -d))

    print()
    profiles = {rel: pitch_classes(decoded[rel], played.RATE, *LOOP_NOTES_HZ) for rel in cat.LOOPS}
    for effect, loops in cat.EFFECT_OVER.items():
        if effect in cat.CLICKS:
            continue
        prof = pitch_classes(decoded[effect], played.RATE, *EFFECT_NOTES_HZ)
        notes = [k for k in range(12) if prof[k] >= 0.1 * prof.max()]
        print("%-26s notes %s" % (effect, " ".join(NOTE_NAMES[k] for k in notes)))
        for loop in loops:
            scale = set(np.argsort(profiles[loop])[-7:])
            foreign = [NOTE_NAMES[k] for k in notes if k not in scale]
            print("  over %-26s its seven notes %s%s" % (
                loop, " ".join(NOTE_NAMES[k] for k in sorted(scale)),
                "; foreign: " + " ".join(foreign) if foreign else ""))
            if foreign:
                failures.append("%s has %s, not in the key of %s" % (effect, " ".join(foreign), loop))

    total = sum(os.path.getsize(os.path.join(played.ASSETS, r)) for r in every)
    print()
    print("all %d sounds: %.2f MB (limit %.0f MB)" % (len(every), total / 1e6, SIZE_LIMIT / 1e6))
    if total > SIZE_LIMIT:
        failures.append("sounds take %.2f MB" % (total / 1e6))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
