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
import struct
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import r128  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# The voice is festival's HTS voice cmu_us_slt_arctic_hts and nothing shifts its pitch
# afterwards: the formants stay the speaker's own. Its intonation is made livelier inside
# the synthesiser by raising the global variance of log F0 in a copy of the voice model
# (the variance the generated pitch contour is drawn towards); exclamations get the wider
# contour. The factors scale the spread of the contour around its mean.
HTS_VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
CONTOUR_PLAIN = 1.15
CONTOUR_EXCLAIMED = 1.6
# Pace of instructions and of the names of things, in syllables a second over the whole line
# (pauses included), unless the line has to end sooner.
VOICE_PACE = 3.4
SHORTEST_LINE = 0.6               # a one-word name is not said in a breath
SENTENCE_PAUSE = 0.3              # the least rest at a pause of festival's inside a line
SHORTEST_PAUSE = 0.15             # the same in a line that has to hurry
VOICE_SPEED = 0.96                # the HTS speed factor of a line that needs no other
EXCLAIMED_SPEED = 0.92            # the same for praise, a little slower for its rise and fall
VOICE_SPEED_RANGE = (0.7, 1.6)    # the speed factors the pace may ask for
LEAD_IN = 0.01                    # kept before the first sound
TAIL = 0.08                       # kept after the last sound
FIT_MARGIN = 0.1                  # a timed line ends this much before its next sound
# Loudness of every voice as the game's stereo mixer plays it (EBU R128 integrated), and
# the true peak no voice may pass before encoding (the MP3 may add a few tenths).
VOICE_LUFS = -16.5
VOICE_TRUE_PEAK = -2.0

# Loudness of every music loop (EBU R128 integrated, as the mixer plays it), 8 LU under the
# voices.
MUSIC_LUFS = -24.5
# The effects: the clicks about as loud as the music under them, the end of a shop a little
# louder than the music it ends, the chime and the jingle bright over it. All effects are in
# C major or its notes (C, E, G), which every loop's key holds: C, F and G major.
CLICK_LUFS = -24.0
END_LUFS = -21.0
CHIME_LUFS = -18.0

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
    """(path, words, time the line must end within or None, kinds) for every line."""
    lines = []
    with open(os.path.join(HERE, "voices.tsv"), encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw or raw.startswith("#"):
                continue
            path, text, fit, kinds = raw.split("\t")
            lines.append((path, text, float(fit) if fit else None, set(kinds.split())))
    return lines


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def contour_voice(factor, path):
    """A copy of the HTS voice whose log-F0 global variance is scaled by factor**2.

    The voice file is a text header and a [DATA] part; the header gives the byte range of
    the log-F0 GV PDFs in it: an int32 count, then a float32 mean and variance per PDF."""
    with open(HTS_VOICE, "rb") as f:
        data = bytearray(f.read())
    header_end = data.index(b"[DATA]\n") + len(b"[DATA]\n")
    m = re.search(rb"GV_PDF\[LF0\]:(\d+)-(\d+)", data[:header_end])
    first = header_end + int(m.group(1))
    count = struct.unpack_from("<i", data, first)[0]
    if 4 + 8 * count != int(m.group(2)) - int(m.group(1)) + 1:
        raise SystemExit("unexpected layout of the voice's log-F0 GV")
    for i in range(count):
        mean, var = struct.unpack_from("<2f", data, first + 4 + 8 * i)
        struct.pack_into("<2f", data, first + 4 + 8 * i, mean * factor ** 2, var * factor ** 4)
    with open(path, "wb") as f:
        f.write(data)


# Phrase breaks where the line has its punctuation, so every sentence break (and comma) is a
# pause; the voice's own phrasing model runs "Wow! Let's" together.
PHRASING = ("(set! phrase_cart_tree '((lisp_token_end_punc in (\"?\" \".\" \":\" \"!\")) ((BB)) "
            "((lisp_token_end_punc in (\",\" \";\")) ((B)) ((n.name is 0) ((BB)) ((NB))))))"
            "(Parameter.set 'Phrase_Method 'cart_tree)")


def speak(jobs, voice, tmp, tag):
    """Synthesise (text, speed, wav) jobs in one festival process with the given voice file;
    returns for each text the syllable count festival found in it and the (start, end) in
    seconds of the pauses inside it."""
    script = ["(voice_cmu_us_slt_arctic_hts)", PHRASING]
    script += ["(lex.add.entry '%s)" % e for e in LEXICON]
    script.append("(define (say text speed file) "
                  "(set! hts_engine_params (list (list \"-m\" %s) (list \"-r\" speed))) "
                  "(let ((u (utt.synth (eval (list 'Utterance 'Text text))))) "
                  "(format t \"syllables %%d\\n\" (length (utt.relation.items u 'Syllable))) "
                  "(mapcar (lambda (s) (if (and (string-equal (item.name s) \"pau\") (item.prev s) (item.next s)) "
                  "(format t \"pause %%.4f %%.4f\\n\" (item.feat s \"segment_start\") (item.feat s \"end\")))) "
                  "(utt.relation.items u 'Segment)) "
                  "(utt.save.wave u file 'riff)))" % scheme_string(voice))
    for text, speed, wav in jobs:
        script.append("(say %s %.4f %s)" % (scheme_string(text), speed, scheme_string(wav)))
    scm = os.path.join(tmp, "speak_%s.scm" % tag)
    with open(scm, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    said = out(["festival", "--batch", scm]).stdout
    results = []
    for row in said.splitlines():
        if row.startswith("syllables "):
            results.append((int(row.split()[1]), []))
        elif row.startswith("pause "):
            results[-1][1].append(tuple(float(v) for v in row.split()[1:]))
    return results


def shaped(raw, pauses, pause):
    """The line at 44.1 kHz with the rumble removed, cut to its sound with LEAD_IN before and
    TAIL after it (short fades at the cuts), each pause inside it (festival's, given in seconds
    of the raw line) drawn out to at least `pause` seconds. Returns the samples and how many
    seconds the drawn-out pauses added."""
    wav = raw + ".44k.wav"
    sox(raw, "-r", RATE, "-b", "32", wav, "highpass", "80", "rate", "-v", RATE)
    mono = read_mono(wav)
    loud = np.nonzero(np.abs(mono) > 10 ** (-55 / 20))[0]
    first, last = loud[0], loud[-1] + 1
    added = 0
    pieces, at = [], first
    for start, end in pauses:
        short = pause - (end - start)
        if short <= 0:
            continue
        middle = int(round((start + end) / 2 * RATE))
        pieces.append(mono[at:middle])
        pieces.append(np.zeros(int(round(short * RATE))))
        added += short
        at = middle
    pieces.append(mono[at:last])
    body = np.concatenate(pieces)
    fade_in, fade_out = int(0.003 * RATE), int(0.03 * RATE)
    body[:fade_in] *= np.linspace(0, 1, fade_in)
    body[-fade_out:] *= np.linspace(1, 0, fade_out)
    lead, tail = np.zeros(int(round(LEAD_IN * RATE))), np.zeros(int(round(TAIL * RATE)))
    return np.concatenate([lead, body, tail]), added


def read_mono(wav):
    data = subprocess.run(["sox", wav, "-t", "f32", "-c", "1", "-"], check=True,
                          capture_output=True).stdout
    return np.frombuffer(data, dtype="<f4").astype(np.float64)


def write_mono(samples, wav):
    raw = wav + ".f32"
    samples.astype("<f4").tofile(raw)
    sox("-t", "f32", "-r", RATE, "-c", 1, raw, "-b", "16", wav)


def read_stereo(wav):
    data = subprocess.run(["sox", wav, "-t", "f32", "-c", "2", "-"], check=True,
                          capture_output=True).stdout
    return np.frombuffer(data, dtype="<f4").astype(np.float64).reshape(-1, 2)


def as_played(mono):
    """The mixer plays a mono sound on both channels."""
    return np.stack([mono, mono], axis=1)


def voice_plan(lines):
    """Per line: its path, words, time to end within, whether it is exclaimed and whether it
    is an instruction."""
    return [(rel, text, fit, "exclamation" in kinds, "instruction" in kinds)
            for rel, text, fit, kinds in lines]


def make_voices(tmp):
    plan = voice_plan(read_voices())
    voices = {False: os.path.join(tmp, "plain.htsvoice"), True: os.path.join(tmp, "exclaimed.htsvoice")}
    contour_voice(CONTOUR_PLAIN, voices[False])
    contour_voice(CONTOUR_EXCLAIMED, voices[True])
    # Each line is one utterance, so festival phrases it whole; its pauses (at sentence breaks
    # and commas) are then drawn out to a short rest. The first round speaks every line at the
    # same speed and measures it; the next two set each line's speed to the pace it needs (the
    # HTS speed factor stretches all states alike, so the spoken part goes with 1/speed) and
    # correct what that missed.
    speeds = [EXCLAIMED_SPEED if exclaimed else VOICE_SPEED for _, _, _, exclaimed, _ in plan]
    pauses = [SENTENCE_PAUSE] * len(plan)
    for round_ in range(4):
        lines, syllables, fixed = render_lines(plan, speeds, pauses, voices, tmp, round_)
        if round_ == 3:
            break
        for i, (_, _, fit, exclaimed, instruction) in enumerate(plan):
            length = lines[i].size / RATE
            if round_ == 0:
                if fit is not None and syllables[i] / VOICE_PACE > fit - FIT_MARGIN:
                    pauses[i] = SHORTEST_PAUSE   # a line that cannot reach the pace in its time
                natural = length
            target = length if round_ else natural
            if instruction or not exclaimed:   # praise keeps its own lively pace
                target = max(target, syllables[i] / VOICE_PACE, SHORTEST_LINE)
            if fit is not None:
                target = min(target, fit - FIT_MARGIN)
            if round_ and not (instruction or not exclaimed or fit is not None):
                continue
            speeds[i] *= (length - fixed[i]) / (target - fixed[i])
            speeds[i] = min(max(speeds[i], VOICE_SPEED_RANGE[0]), VOICE_SPEED_RANGE[1])

    for i, (rel, _, fit, _, _) in enumerate(plan):
        mono = lines[i]
        gain = VOICE_LUFS - r128.loudness(r128.looped_for_measuring(as_played(mono), RATE), RATE)
        peak = r128.true_peak(as_played(mono)) + gain
        if peak > VOICE_TRUE_PEAK:
            gain -= peak - VOICE_TRUE_PEAK
        wav = os.path.join(tmp, "v%02d_done.wav" % i)
        write_mono(mono * 10 ** (gain / 20), wav)
        lame(wav, asset_path(rel), mono=True, kbps=64)
        seconds = len(mono) / RATE
        note = "" if fit is None else ", ends before %.2f s" % fit
        print("voice %5.2fs %4.2f syl/s speed %.3f gain %+5.1f dB%s  %s"
              % (seconds, syllables[i] / seconds, speeds[i], gain, note, rel), flush=True)


def render_lines(plan, speeds, pauses, voices, tmp, round_):
    """Speaks every line at its speed; returns each line's samples, its syllables and the
    seconds of it that do not scale with the speed (the lead-in, the tail, added rests)."""
    lines = [None] * len(plan)
    syllables = [0] * len(plan)
    fixed = [0.0] * len(plan)
    for exclaimed in (False, True):
        jobs, owners = [], []
        for i, (_, text, _, ex, _) in enumerate(plan):
            if ex == exclaimed:
                jobs.append((text, speeds[i], os.path.join(tmp, "raw%02d.wav" % i)))
                owners.append(i)
        said = speak(jobs, voices[exclaimed], tmp, "%d%d" % (round_, exclaimed))
        for i, (count, inside) in zip(owners, said):
            syllables[i] = count
            lines[i], added = shaped(os.path.join(tmp, "raw%02d.wav" % i), inside, pauses[i])
            fixed[i] = LEAD_IN + TAIL + added
    return lines, syllables, fixed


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


def finish_effect(src, rel, lufs, tmp, extra=()):
    """Mono, set to the loudness `lufs` as the mixer plays it (a sound under 5 s measured
    looped to 6 s), turned down further if its true peak would pass VOICE_TRUE_PEAK."""
    shaped = os.path.join(tmp, os.path.basename(rel) + ".32.wav")
    sox(src, "-b", "32", "-c", "1", shaped, *extra)
    mono = read_mono(shaped)
    gain = lufs - r128.loudness(r128.looped_for_measuring(as_played(mono), RATE), RATE)
    gain = min(gain, VOICE_TRUE_PEAK - r128.true_peak(as_played(mono)))
    wav = os.path.join(tmp, os.path.basename(rel) + ".16.wav")
    write_mono(mono * 10 ** (gain / 20), wav)
    lame(wav, asset_path(rel), mono=True, kbps=80)
    print("effect %-5.2fs %s" % (duration(wav), rel), flush=True)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def make_effects(tmp):
    # The button click: a short, soft wooden tick.
    tick = tone(tmp, "tick", 0.045, [(1250, 0.7), (2500, 0.2), (3900, 0.06)],
                attack=0.0015)
    finish_effect(tick, "amthanh/buttonclick.mp3", CLICK_LUFS, tmp)

    # The menu click: a small round pop that slides up.
    pop = os.path.join(tmp, "pop.wav")
    sox("-n", "-r", RATE, "-c", 1, "-b", "32", pop,
        "synth", "0.07", "sine", "520-1040",
        "fade", "q", "0.002", "fade", "l", "0", "0.07", "0.066")
    finish_effect(pop, "sounds/home/category_selection_1.mp3", CLICK_LUFS, tmp)

    # Success: a bright rising chime C6 E6 G6 C7 over the sparkle burst.
    notes = [84, 88, 91, 96]
    parts = [(bell(tmp, "chime%d" % n, midi_hz(m), 1.0 if n < 3 else 1.3), 0.07 * n)
             for n, m in enumerate(notes)]
    parts.append((bell(tmp, "chime_top", midi_hz(103), 0.6, amp=0.35), 0.28))
    chime = mix(tmp, "chime", parts)
    finish_effect(chime, "amthanh/success.mp3", CHIME_LUFS, tmp,
                  extra=("reverb", "25", "50", "40", "100", "0", "0", "trim", "0", "1.65"))

    # The end of a shop, also sounded on every touch after it: soft, short,
    # two low bells stepping down to rest.
    parts = [(bell(tmp, "end0", midi_hz(76), 0.28, amp=0.8), 0.0),
             (bell(tmp, "end1", midi_hz(72), 0.38), 0.13)]
    end = mix(tmp, "end", parts)
    finish_effect(end, "amthanh/endmap.mp3", END_LUFS, tmp,
                  extra=("lowpass", "3000"))

    # The studio jingle under the logo, about two seconds: a quick rising
    # figure G5 C6 E6 G6 landing on a bright open C major chord.
    parts = []
    for n, m in enumerate([79, 84, 88, 91]):
        parts.append((bell(tmp, "j%d" % n, midi_hz(m), 0.45), 0.11 * n))
    for n, m in enumerate([72, 79, 84, 88, 96]):
        parts.append((bell(tmp, "jc%d" % n, midi_hz(m), 1.5, amp=0.55), 0.5))
    jingle = mix(tmp, "jingle", parts)
    finish_effect(jingle, "Intro/introdev/music.mp3", CHIME_LUFS, tmp,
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


# Stereo MP3 at this many kbit/s: five loops of over a minute in about 3.2 MB, so that the web
# version's download before its first frame stays within its 7 MB.
MUSIC_KBPS = 80
# Samples of the music encoded before and after each loop and cut off again by the decoder.
LOOP_CONTEXT = 2048


def crc16(data):
    """The CRC of LAME's info tag (CRC-16, polynomial 0x8005, reflected, starting at 0)."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def widen_encoder_gap(mp3, more_delay, more_padding):
    """Adds to the encoder delay and padding that LAME's info tag gives, so that the decoder
    leaves out that many more samples at the start and at the end."""
    with open(mp3, "rb") as f:
        data = bytearray(f.read())
    info = max(data.find(b"Info", 0, 64), data.find(b"Xing", 0, 64))
    flags = struct.unpack_from(">I", data, info + 4)[0]
    lame = info + 8 + 4 * bin(flags & 0xB).count("1") + (100 if flags & 4 else 0)
    if data[lame:lame + 4] != b"LAME":
        raise SystemExit("%s: no LAME info tag" % mp3)
    b = data[lame + 21:lame + 24]
    delay, padding = (b[0] << 4) | (b[1] >> 4), ((b[1] & 15) << 8) | b[2]
    delay, padding = delay + more_delay, padding + more_padding
    if max(delay, padding) > 4095:
        raise SystemExit("%s: encoder delay %d or padding %d too long for the tag" % (mp3, delay, padding))
    data[lame + 21:lame + 24] = bytes([delay >> 4, ((delay & 15) << 4) | (padding >> 8), padding & 255])
    struct.pack_into(">H", data, lame + 34, crc16(data[:lame + 34]))
    with open(mp3, "wb") as f:
        f.write(data)


def check_periodic(raw, length, rendered, name):
    """The second and third passes of a render must be the same sound.

    If the notes do not fill the pass length they differ everywhere. Where
    a note starts, fluidsynth's handling of the voices still ringing from
    before can differ by a few parts in ten thousand; that is inaudible, but
    at the seam itself (the first 100 ms of a pass, which follows the end
    of the pass before in both cases) the two must agree closely."""
    data = np.frombuffer(subprocess.run(["sox", raw, "-t", "f32", "-"], check=True,
                                        capture_output=True).stdout, dtype="<f4")
    ch = len(data) // rendered
    a = data[ch * length:ch * 2 * length]
    b = data[ch * 2 * length:ch * 3 * length]
    n = min(len(a), len(b))
    peak = float(np.max(np.abs(a)))

    def rel_db(count):
        diff = float(np.max(np.abs(a[:count] - b[:count])))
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
        gain = MUSIC_LUFS - r128.loudness(read_stereo(cut), RATE)
        # The loop is encoded with the end of the pass before it and the start of the pass
        # after it around it, as it sounds when the game loops it; the info tag then tells the
        # decoder to leave those out. So the encoder works on the music across both ends of the
        # loop, not on silence, and its rounding at the seam is like anywhere else.
        wav = stem + "_16.wav"
        sox(raw, "-b", "16", wav, "trim", "%ds" % (length - LOOP_CONTEXT), "%ds" % (length + 2 * LOOP_CONTEXT),
            "gain", "%.3f" % gain)
        lame(wav, asset_path(rel), mono=False, kbps=MUSIC_KBPS)
        widen_encoder_gap(asset_path(rel), LOOP_CONTEXT, LOOP_CONTEXT)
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
