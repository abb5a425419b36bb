#!/usr/bin/python3
"""How every voice line is spoken, measured on the files as SDL_mixer plays them.

- A line that the game follows with another sound on the same channel ends before it.
- An instruction that has the time is at most 3.5 syllables a second over the whole file, and
  has a pause (at least 150 ms under -35 dB of its loudest moment) at each sentence break.
- An exclamation rises and falls by at least 4 semitones (5th to 95th percentile of its pitch).
- Every line starts within 50 ms of its file's start.

Syllables are counted in the recogniser's pronouncing dictionary (vowels of each word).
Prints every line's figures. Exits 1 when a check fails.
"""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sounds"))
import played  # noqa: E402
import pitch  # noqa: E402
from voice_lines import read_lines  # noqa: E402

DICTIONARY = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"
EXTRA_SYLLABLES = {"tovalune": 3}
VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}
FASTEST = 3.5
LEAST_CONTOUR = 4.0
PAUSE_S = 0.15
PAUSE_UNDER_DB = 35.0
START_LIMIT_S = 0.05
SOUND = 10 ** (-40 / 20)


def syllable_counts():
    counts = dict(EXTRA_SYLLABLES)
    with open(DICTIONARY, encoding="latin-1") as f:
        for row in f:
            word, *phones = row.split()
            if "(" not in word:
                counts[word] = sum(1 for p in phones if p in VOWELS)
    return counts


def pauses(mono, rate):
    """Number of stretches of at least PAUSE_S, inside the line, whose 10 ms levels all lie
    PAUSE_UNDER_DB under the loudest 10 ms."""
    hop = rate // 100
    frames = mono[:mono.size // hop * hop].reshape(-1, hop)
    level = 10 * np.log10(np.mean(frames ** 2, axis=1) + 1e-20)
    quiet = level < level.max() - PAUSE_UNDER_DB
    sounding = np.nonzero(~quiet)[0]
    quiet = quiet[sounding[0]:sounding[-1] + 1]
    count, run = 0, 0
    for q in quiet:
        run = run + 1 if q else 0
        if run == int(PAUSE_S * 100):
            count += 1
    return count


def main():
    syllables = syllable_counts()
    mixer = played.Mixer()
    failures = []
    print("%6s %5s %6s %6s %7s  %-14s %s" % ("length", "syl", "syl/s", "pauses", "contour", "kind", "line"))
    for line in read_lines():
        s = mixer.decode(line.path)
        mono = s.mean(axis=1)
        seconds = mono.size / played.RATE
        n = sum(syllables[w] for w in line.words)
        rate = n / seconds
        breaks = len(line.sentences) - 1
        found = pauses(mono, played.RATE)
        contour, _ = pitch.contour_semitones(mono, played.RATE)
        start = np.argmax(np.abs(mono) >= SOUND) / played.RATE
        kinds = " ".join(sorted(line.kinds))
        print("%5.2fs %5d %6.2f %3d/%-2d %6.1f  %-14s %s%s" % (
            seconds, n, rate, found, breaks, contour, kinds, line.text,
            "" if line.ends_within is None else "  (ends before %.1f s)" % line.ends_within))
        if line.ends_within is not None and seconds > line.ends_within:
            failures.append("%s lasts %.2f s, past the next sound at %.2f s" % (line.path, seconds, line.ends_within))
        timed = line.ends_within is not None and n / FASTEST > line.ends_within
        if "instruction" in line.kinds and not timed:
            if rate > FASTEST:
                failures.append("%s: %.2f syllables a second" % (line.path, rate))
            if found < breaks:
                failures.append("%s: %d pauses for %d sentence breaks" % (line.path, found, breaks))
        if "exclamation" in line.kinds and contour < LEAST_CONTOUR:
            failures.append("%s: a contour of %.1f semitones" % (line.path, contour))
        if start > START_LIMIT_S:
            failures.append("%s starts at %.0f ms" % (line.path, 1000 * start))
    mixer.close()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
