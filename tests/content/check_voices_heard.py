#!/usr/bin/python3
"""An independent recogniser hears every voice line of the game.

Each line, decoded as the game plays it, is resampled to 16 kHz mono and given to
pocketsphinx (Debian's pocketsphinx with its US English model) twice. The recogniser is
sensitive to the least bit of noise (two 16-bit roundings of the same sound can differ by a
few words over the set), so every file is heard in three copies, each rounded to 16 bits
with its own fixed dither, and the figures are over all three:

- with the model's own large language model: the word error rate over all lines together
  must stay at or under 30 %;
- with a grammar made of the game's own lines only: every file must come out as its own line.

Prints every line with what was heard, and both figures. Exits 1 when either fails.
"""

import os
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds"))
import played  # noqa: E402
from voice_lines import read_lines  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
MAX_WER = 0.30
# Words of the game that the recogniser's dictionary lacks, for the grammar run.
EXTRA_WORDS = {"tovalune": "T OW V AH L UW N"}
# Spellings that are the same word to the recogniser.
SAME_WORD = {"colour": "color"}
SILENCE_AROUND = 0.3   # seconds of silence put around each file, as a recording would have


def same_words(words):
    return [SAME_WORD.get(w, w) for w in words]


def edit_distance(a, b):
    d = list(range(len(b) + 1))
    for i in range(1, len(a) + 1):
        prev, d[0] = d[:], i
        for j in range(1, len(b) + 1):
            d[j] = min(prev[j] + 1, d[j - 1] + 1, prev[j - 1] + (a[i - 1] != b[j - 1]))
    return d[len(b)]


DITHER_SEEDS = (1, 2, 3)


def write_16k(samples, path, seed):
    """The sound at 16 kHz, 16 bits, mono, rounded with triangular dither from `seed`."""
    mono = samples.mean(axis=1).astype("<f4")
    raw = path + ".f32"
    mono.tofile(raw)
    pad = str(SILENCE_AROUND)
    low = subprocess.run(["sox", "-D", "-V1", "-t", "f32", "-r", str(played.RATE), "-c", "1", raw,
                          "-t", "f32", "-r", "16000", "-", "pad", pad, pad],
                         check=True, capture_output=True).stdout
    os.unlink(raw)
    x = np.frombuffer(low, dtype="<f4").astype(np.float64) * 32768
    rng = np.random.default_rng(seed)
    x = np.round(x + rng.random(x.size) - rng.random(x.size))
    pcm = np.clip(x, -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(16000)
        w.writeframes(pcm.tobytes())


def recognise(folder, names, extra_args, tag):
    """Hypotheses of pocketsphinx_batch for the 16 kHz WAV files folder/<name>.wav."""
    ctl = os.path.join(folder, "files_%s.ctl" % tag)
    hyp = os.path.join(folder, "heard_%s.txt" % tag)
    with open(ctl, "w") as f:
        f.write("".join(n + "\n" for n in names))
    subprocess.run(["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".wav",
                    "-adchdr", "44", "-ctl", ctl, "-hyp", hyp, "-hmm", MODEL + "/en-us",
                    "-logfn", "/dev/null"] + extra_args, check=True)
    heard = {}
    with open(hyp) as f:
        for row in f:
            words, _, tail = row.rstrip("\n").rpartition(" (")
            heard[tail.split()[0]] = words.split()
    return [heard.get(n, []) for n in names]


def grammar_files(folder, lines):
    gram = os.path.join(folder, "lines.gram")
    choices = sorted({" ".join(same_words(l.words)) for l in lines})
    with open(gram, "w") as f:
        f.write("#JSGF V1.0;\ngrammar lines;\npublic <line> = %s;\n"
                % " | ".join("( %s )" % c for c in choices))
    dic = os.path.join(folder, "words.dict")
    with open(MODEL + "/cmudict-en-us.dict", encoding="latin-1") as src, \
            open(dic, "w", encoding="latin-1") as dst:
        dst.write(src.read())
        for w, phones in EXTRA_WORDS.items():
            dst.write("%s %s\n" % (w, phones))
    return gram, dic


def main():
    lines = read_lines()
    mixer = played.Mixer()
    with tempfile.TemporaryDirectory(prefix="voices-heard-") as folder:
        names = []
        for i, line in enumerate(lines):
            sound = mixer.decode(line.path)
            for seed in DITHER_SEEDS:
                names.append("line%02d_%d" % (i, seed))
                write_16k(sound, os.path.join(folder, names[-1] + ".wav"), seed)
        gram, dic = grammar_files(folder, lines)
        # The two runs are independent; side by side they take half the time on two cores.
        with ThreadPoolExecutor(2) as pool:
            free = pool.submit(recognise, folder, names, ["-lm", MODEL + "/en-us.lm.bin",
                                                          "-dict", MODEL + "/cmudict-en-us.dict"], "lm")
            bound = pool.submit(recognise, folder, names, ["-jsgf", gram, "-dict", dic], "grammar")
            free, bound = free.result(), bound.result()
    mixer.close()

    errors = words = 0
    wrong_lines = []
    print("%-4s %-58s %-58s %s" % ("err", "line", "heard (language model)", "heard (grammar)"))
    copies = len(DITHER_SEEDS)
    for i, line in enumerate(lines):
        said = same_words(line.words)
        own = True
        for k in range(copies):
            heard, chosen = free[i * copies + k], bound[i * copies + k]
            e = edit_distance(said, same_words(heard))
            errors += e
            words += len(said)
            own = own and same_words(chosen) == said
            print("%-4d %-58s %-58s %s" % (e, line.text if k == 0 else "", " ".join(heard),
                                           " ".join(chosen)))
        if not own:
            wrong_lines.append(line.path)
            print("     ^ not always heard as its own line")
    wer = errors / words
    print()
    print("word error rate with the language model: %.1f %% (%d errors in %d words; limit %.0f %%)"
          % (100 * wer, errors, words, 100 * MAX_WER))
    print("recognised as their own line with the game's grammar, in every copy: %d of %d files"
          % (len(lines) - len(wrong_lines), len(lines)))
    failed = False
    if wer > MAX_WER:
        print("FAIL word error rate %.1f %% over %.0f %%" % (100 * wer, 100 * MAX_WER))
        failed = True
    for p in wrong_lines:
        print("FAIL %s is not recognised as its own line" % p)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
