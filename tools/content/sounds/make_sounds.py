#!/usr/bin/python3
"""Make every sound of the game under assets/, at the paths the game plays.

    tools/content/sounds/make_sounds.py [voices|effects|music ...]

With no argument all three groups are made. The output is the same, byte for
byte, on every run: no tool is given a clock, a random seed or a tag to write.

Voices: the lines of voices.tsv, spoken by festival with the HTS voice
cmu_us_slt_arctic_hts in one festival process, lifted a little in pitch and
pace with sox, trimmed to start on their first sound, peak-normalised, MP3 mono.

Music: the tunes in music/*.abc, turned into MIDI with abc2midi (each tune
played three times over), rendered with fluidsynth and the FluidR3 GM
soundfont, and the middle pass cut out at its exact sample count. The tail
of the first pass rings on into the cut, just as the end of the cut rings on
into its own start when the game loops it, so the loop has no seam.

Effects: clicks, chime, end sound and the studio jingle, built from sine
partials with sox synth.

Everything is encoded by LAME at 44.1 kHz with its info tag (encoder delay and
padding), which the decoder needs to give back the exact samples.
"""

import array
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# The HTS voice speaks 10 % slower than its own pace, clearer for small
# children; sox then brightens it (pitch up 2.5 semitones, formants with it)
# and gives it back a touch of pace, which makes it livelier.
VOICE_HTS_SPEED = 0.90
VOICE_PITCH_CENTS = 250
VOICE_TEMPO = 1.04
VOICE_PEAK_DB = -1.5
# Lines louder than this (RMS of the trimmed line) are turned down to it, so
# that all lines sound about as loud; the quieter ones already peak at
# VOICE_PEAK_DB and come out within 1.5 dB below it.
VOICE_RMS_DB = -16.5

# Loudness (RMS of the whole loop) of every music track, about 8 dB under
# the voices.
MUSIC_RMS_DB = -24.5

# fluidsynth renders in blocks of 64 samples and drives its MIDI player in
# whole milliseconds (441 samples are 10 ms); a pass whose length is a
# multiple of both lands every event of the next pass on the same sample
# offset, so the passes are identical and the cut loops exactly.
PASS_GRANULE = 28224  # lcm(64, 441)

# Pronunciations the lexicon gets wrong or does not know.
LEXICON = [
    '("tovalune" n (((t ow) 1) ((v ax) 0) ((l uw n) 1)))',
    '("eyeliner" n (((ay) 1) ((l ay) 0) ((n er) 0)))',
]


def run(cmd, **kw):
    subprocess.run(cmd, check=True, **kw)


def out(cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True)


def asset_path(rel):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def duration(wav):
    return float(out(["soxi", "-D", wav]).stdout)


def rms_db(wav):
    """RMS level of a file in dBFS (all channels together)."""
    stats = out(["sox", wav, "-n", "stats"]).stderr
    m = re.search(r"^RMS lev dB\s+(\S+)", stats, re.M)
    return float(m.group(1))


def sox(*args):
    # -D: no dither, -R: fixed random numbers, so output never varies.
    run(["sox", "-D", "-R", "-V1"] + [str(a) for a in args])


def lame(wav, mp3, mono, kbps):
    # No ID3 tag is written (no tag options, and the input has none); the
    # LAME info frame stays, it carries the encoder delay and padding.
    mode = "m" if mono else "j"
    run(["lame", "--quiet", "--nohist", "-q", "2", "-m", mode, "-b", str(kbps),
         "--resample", "44.1", wav, mp3])


# ---------------------------------------------------------------- voices

def read_voices():
    lines = []
    with open(os.path.join(HERE, "voices.tsv"), encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw or raw.startswith("#"):
                continue
            cols = raw.split("\t")
            fit = float(cols[2]) if len(cols) > 2 and cols[2] else None
            lines.append((cols[0], cols[1], fit))
    return lines


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def make_voices(tmp):
    lines = read_voices()
    script = ["(voice_cmu_us_slt_arctic_hts)",
              "(set! hts_engine_params (append hts_engine_params "
              "(list '(\"-r\" %.2f))))" % VOICE_HTS_SPEED]
    script += ["(lex.add.entry '%s)" % e for e in LEXICON]
    # Utterance does not evaluate its arguments, so each line is written out.
    for i, (_, text, _) in enumerate(lines):
        script.append("(utt.save.wave (utt.synth (Utterance Text %s)) %s 'riff)"
                      % (scheme_string(text),
                         scheme_string(os.path.join(tmp, "v%02d.wav" % i))))
    scm = os.path.join(tmp, "voices.scm")
    with open(scm, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    run(["festival", "--batch", scm])

    for i, (rel, text, fit) in enumerate(lines):
        raw = os.path.join(tmp, "v%02d.wav" % i)
        tempo = VOICE_TEMPO
        # The pace that the line needs to end before the game's next sound.
        if fit is not None:
            spoken = trimmed_length(raw, tmp)
            tempo = max(VOICE_TEMPO, spoken / (fit - 0.09))
        wav = os.path.join(tmp, "v%02d_done.wav" % i)
        sox(raw, "-r", RATE, "-b", "16", wav,
            "highpass", "90",
            "pitch", VOICE_PITCH_CENTS,
            "tempo", "-s", "%.4f" % tempo,
            "treble", "+2", "3000",
            "rate", "-v", RATE,
            # trim the silence at both ends, keep 10 ms before the first sound
            "silence", "1", "0.005", "-45d", "fade", "0.003",
            "reverse", "silence", "1", "0.005", "-50d", "fade", "0.03", "reverse",
            "pad", "0.01", "0.08",
            "norm", VOICE_PEAK_DB)
        level = rms_db(wav)
        if level > VOICE_RMS_DB:
            even = os.path.join(tmp, "v%02d_even.wav" % i)
            sox(wav, even, "gain", "%.3f" % (VOICE_RMS_DB - level))
            wav = even
        lame(wav, asset_path(rel), mono=True, kbps=64)
        note = "" if fit is None else "  (fits %.2f s, tempo %.3f)" % (fit, tempo)
        print("voice %-5.2fs %s%s" % (duration(wav), rel, note), flush=True)


def trimmed_length(raw, tmp):
    """Length of the spoken part of a raw festival line, in seconds."""
    probe = os.path.join(tmp, "probe.wav")
    sox(raw, probe, "silence", "1", "0.005", "-45d",
        "reverse", "silence", "1", "0.005", "-50d", "reverse")
    return duration(probe)


# ---------------------------------------------------------------- effects

def tone(tmp, name, length, partials, attack=0.004, fade="l"):
    """A decaying tone: partials are (frequency, amplitude) pairs, summed to
    mono, shaped by a quick attack and a fade of the given sox kind."""
    chans = len(partials)
    path = os.path.join(tmp, name + ".wav")
    synth = []
    for freq, _ in partials:
        synth += ["sine", str(freq)]
    mix = ",".join("%dv%.4f" % (n + 1, amp) for n, (_, amp) in enumerate(partials))
    sox("-n", "-r", RATE, "-c", chans, "-b", "32", path,
        "synth", "%.4f" % length, *synth,
        "remix", mix,
        "fade", "q", attack,
        "fade", fade, "0", "%.4f" % length, "%.4f" % (length - attack))
    return path


def bell(tmp, name, freq, length, amp=1.0):
    # a soft glass bell: the fundamental, a quiet octave and a faint 3rd partial
    return tone(tmp, name, length,
                [(freq, 0.6 * amp), (2 * freq, 0.22 * amp), (3 * freq, 0.07 * amp)])


def mix(tmp, name, parts):
    """Mix (wav, start seconds) parts into one file."""
    inputs = []
    for n, (wav, start) in enumerate(parts):
        shifted = os.path.join(tmp, "%s_part%d.wav" % (name, n))
        sox(wav, shifted, "pad", "%.4f" % start, "0")
        inputs += ["-v", "1", shifted]
    path = os.path.join(tmp, name + ".wav")
    sox("-m", *inputs, "-b", "32", path)
    return path


def finish_effect(src, rel, peak_db, tmp, extra=()):
    wav = os.path.join(tmp, os.path.basename(rel) + ".16.wav")
    sox(src, "-b", "16", "-c", "1", wav, *extra, "norm", peak_db)
    lame(wav, asset_path(rel), mono=True, kbps=80)
    print("effect %-5.2fs %s" % (duration(wav), rel), flush=True)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def make_effects(tmp):
    # The button click: a short, soft wooden tick.
    tick = tone(tmp, "tick", 0.045, [(1250, 0.7), (2500, 0.2), (3900, 0.06)],
                attack=0.0015)
    finish_effect(tick, "amthanh/buttonclick.mp3", -6, tmp)

    # The menu click: a small round pop that slides up.
    pop = os.path.join(tmp, "pop.wav")
    sox("-n", "-r", RATE, "-c", 1, "-b", "32", pop,
        "synth", "0.07", "sine", "520-1040",
        "fade", "q", "0.002", "fade", "l", "0", "0.07", "0.066")
    finish_effect(pop, "sounds/home/category_selection_1.mp3", -6, tmp)

    # Success: a bright rising chime C6 E6 G6 C7 over the sparkle burst.
    notes = [84, 88, 91, 96]
    parts = [(bell(tmp, "chime%d" % n, midi_hz(m), 1.0 if n < 3 else 1.3), 0.07 * n)
             for n, m in enumerate(notes)]
    parts.append((bell(tmp, "chime_top", midi_hz(103), 0.6, amp=0.35), 0.28))
    chime = mix(tmp, "chime", parts)
    finish_effect(chime, "amthanh/success.mp3", -2, tmp,
                  extra=("reverb", "25", "50", "40", "100", "0", "0", "trim", "0", "1.65"))

    # The end of a shop, also sounded on every touch after it: soft, short,
    # two low bells stepping down to rest.
    parts = [(bell(tmp, "end0", midi_hz(76), 0.28, amp=0.8), 0.0),
             (bell(tmp, "end1", midi_hz(72), 0.38), 0.13)]
    end = mix(tmp, "end", parts)
    finish_effect(end, "amthanh/endmap.mp3", -12, tmp,
                  extra=("lowpass", "3000"))

    # The studio jingle under the logo, about two seconds: a quick rising
    # figure G5 C6 E6 G6 landing on a bright open C major chord.
    parts = []
    for n, m in enumerate([79, 84, 88, 91]):
        parts.append((bell(tmp, "j%d" % n, midi_hz(m), 0.45), 0.11 * n))
    for n, m in enumerate([72, 79, 84, 88, 96]):
        parts.append((bell(tmp, "jc%d" % n, midi_hz(m), 1.5, amp=0.55), 0.5))
    jingle = mix(tmp, "jingle", parts)
    finish_effect(jingle, "Intro/introdev/music.mp3", -2, tmp,
                  extra=("reverb", "30", "50", "50", "100", "0", "0", "trim", "0", "2.1",
                         "fade", "0", "2.1", "0.25"))


# ---------------------------------------------------------------- music

TRACKS = [
    # abc file, asset path
    ("gamebg.abc", "amthanh/gamebg.mp3"),
    ("scene-1.abc", "amthanh/bgs/scene-1.mp3"),
    ("scene-2.abc", "amthanh/bgs/scene-2.mp3"),
    ("scene-3.abc", "amthanh/bgs/scene-3.mp3"),
    ("scene-4.abc", "amthanh/bgs/scene-4.mp3"),
]


def tripled_abc(text):
    """The tune with the body of every voice written out three times.

    The header ends at the K: line; every V: line starts a voice whose body
    runs to the next V: line. A "% pass-samples" comment gives the length of
    one pass in samples, which must match the notes."""
    lines = text.splitlines()
    k = next(i for i, l in enumerate(lines) if l.startswith("K:"))
    head, body = lines[:k + 1], lines[k + 1:]
    voices, cur = [], None
    for l in body:
        if l.startswith("V:"):
            cur = [l, []]
            voices.append(cur)
        elif cur is not None and l.startswith("%%"):
            cur[0] += "\n" + l   # a voice's own directives, given once
        elif cur is not None and l.strip() and not l.startswith("%"):
            cur[1].append(l)
        elif cur is None and l.strip() and not l.startswith("%"):
            raise SystemExit("music line before the first V: line")
    outl = list(head)
    for vline, notes in voices:
        outl.append(vline)
        for _ in range(3):
            outl += notes
    return "\n".join(outl) + "\n"


def pass_samples(text):
    m = re.search(r"^% pass-samples\s+(\d+)", text, re.M)
    if not m:
        raise SystemExit("tune without a '% pass-samples' line")
    return int(m.group(1))


def check_periodic(raw, length, rendered, name):
    """The second and third passes of a render must be the same sound.

    If the notes do not fill the pass length they differ everywhere. Where
    a note starts, fluidsynth's handling of the voices still ringing from
    before can differ by a few parts in ten thousand; that is inaudible, but
    at the seam itself (the first 100 ms of a pass, which follows the end
    of the pass before in both cases) the two must agree closely."""
    data = array.array("f")
    data.frombytes(subprocess.run(["sox", raw, "-t", "f32", "-"], check=True,
                                  capture_output=True).stdout)
    ch = len(data) // rendered
    a = data[ch * length:ch * 2 * length]
    b = data[ch * 2 * length:]
    n = min(len(a), len(b))
    peak = max(abs(x) for x in a)

    def rel_db(count):
        diff = max(abs(x - y) for x, y in zip(a[:count], b[:count]))
        return 20 * math.log10(diff / peak) if diff > 0 else -math.inf

    whole, seam = rel_db(n), rel_db(ch * RATE // 10)
    if whole > -30 or seam > -80:
        raise SystemExit("%s: the passes differ by %.1f dB of the peak (%.1f dB at "
                         "the seam); the tune does not repeat every %d samples"
                         % (name, whole, seam, length))
    return whole, seam


def make_music(tmp):
    for abc_name, rel in TRACKS:
        with open(os.path.join(HERE, "music", abc_name), encoding="utf-8") as f:
            text = f.read()
        length = pass_samples(text)
        if length % PASS_GRANULE:
            raise SystemExit("%s: a pass of %d samples is not a multiple of %d"
                             % (abc_name, length, PASS_GRANULE))
        stem = os.path.join(tmp, abc_name[:-4])
        with open(stem + "_x3.abc", "w", encoding="utf-8") as f:
            f.write(tripled_abc(text))
        run(["abc2midi", stem + "_x3.abc", "1", "-o", stem + ".mid", "-silent"],
            stdout=subprocess.DEVNULL)
        dry = stem + "_dry.wav"
        # fluidsynth's own reverb and chorus are off: their delay lines are
        # modulated by oscillators that do not repeat with the tune, so the
        # passes would differ. The room comes from sox's reverb instead,
        # which changes nothing over time.
        run(["fluidsynth", "-q", "-n", "-i", "-C", "0", "-R", "0",
             "-g", "0.5", "-r", str(RATE), "-O", "float", "-T", "wav",
             "-F", dry, SOUNDFONT, stem + ".mid"],
            stdout=subprocess.DEVNULL)
        raw = stem + "_x3.wav"
        sox(dry, raw, "reverb", "35", "50", "60", "80", "8", "-4")
        rendered = int(out(["soxi", "-s", raw]).stdout)
        if rendered < 3 * length:
            raise SystemExit("%s: rendered %d samples, fewer than three passes of %d"
                             % (abc_name, rendered, length))
        whole, seam = check_periodic(raw, length, rendered, abc_name)
        cut = stem + "_cut.wav"
        sox(raw, cut, "trim", "%ds" % length, "%ds" % length)
        gain = MUSIC_RMS_DB - rms_db(cut)
        wav = stem + "_16.wav"
        sox(cut, "-b", "16", wav, "gain", "%.3f" % gain)
        lame(wav, asset_path(rel), mono=False, kbps=112)
        print("music  %-5.2fs %s (%d samples, gain %+.1f dB; passes 2 and 3 "
              "differ by %.0f dB of the peak, %.0f dB at the seam)"
              % (length / RATE, rel, length, gain, whole, seam), flush=True)


def main():
    groups = sys.argv[1:] or ["voices", "effects", "music"]
    makers = {"voices": make_voices, "effects": make_effects, "music": make_music}
    for g in groups:
        if g not in makers:
            raise SystemExit("unknown group %r (voices, effects, music)" % g)
    tmp = tempfile.mkdtemp(prefix="sounds-")
    try:
        for g in groups:
            makers[g](tmp)
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
