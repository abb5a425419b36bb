#!/usr/bin/python3
"""Measure the game's sounds the way the game decodes them.

    tools/content/sounds/measure.py [--sdl] [file.mp3 ...]

Decodes every MP3 under assets/ (or the files given) with libmpg123, the
decoder SDL_mixer uses, with its gapless handling on, and prints for each:
length, peak and RMS level, the level of its sounding part, and where its
first sound starts. For the music loops it also plays each loop three
times in a row and looks at the samples around each seam: the step across
the seam against the largest step nearby, and any run of silence there.

With --sdl the loops are also played three times through SDL_mixer itself
on SDL's disk audio driver, and the seams of that output are measured.

Exits with 1 if a check fails: a clipped sample, a first sound later than
50 ms, a loop shorter than a minute, a seam with a gap or a jump. Loudness
(EBU R128), true peaks and the voices' margin over the music are measured by
tests/content/check_sound_levels.py.
"""

import array
import ctypes
import ctypes.util
import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets"))

MUSIC = ["amthanh/gamebg.mp3", "amthanh/bgs/scene-1.mp3", "amthanh/bgs/scene-2.mp3",
         "amthanh/bgs/scene-3.mp3", "amthanh/bgs/scene-4.mp3"]
EFFECTS = ["amthanh/buttonclick.mp3", "sounds/home/category_selection_1.mp3",
           "amthanh/success.mp3", "amthanh/endmap.mp3", "Intro/introdev/music.mp3"]

START_LIMIT_MS = 50.0
SOUND_THRESHOLD = 10 ** (-40 / 20.0)   # "first sound": the first sample above -40 dBFS
GATE_DB = -45.0                        # windows below this are pauses, not sound
SEAM_WINDOW = 2048                     # samples each side of a seam that are compared
SILENCE = 10 ** (-60 / 20.0)
SEAM_LINE = ("  %-6s %-24s seam %d at %7d: step %.4f (near %.4f), bend %.4f (near %.4f), "
             "gap %.2f ms, level %+.1f dB")


# ------------------------------------------------------------ decoding

class Mpg123:
    ENC_SIGNED_16 = 0xD0
    DONE, NEW_FORMAT, OK = -12, -11, 0

    def __init__(self):
        lib = ctypes.CDLL(ctypes.util.find_library("mpg123") or "libmpg123.so.0")
        lib.mpg123_new.restype = ctypes.c_void_p
        lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
        lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
        lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t,
                                    ctypes.POINTER(ctypes.c_size_t)]
        lib.mpg123_close.argtypes = [ctypes.c_void_p]
        lib.mpg123_delete.argtypes = [ctypes.c_void_p]
        if hasattr(lib, "mpg123_init"):
            lib.mpg123_init()
        self.lib = lib

    def decode(self, path):
        """(rate, channels, interleaved int16 samples) of an MP3 file."""
        lib = self.lib
        err = ctypes.c_int()
        h = lib.mpg123_new(None, ctypes.byref(err))
        try:
            lib.mpg123_format_none(h)
            for ch in (1, 2):
                lib.mpg123_format(h, 44100, ch, self.ENC_SIGNED_16)
                lib.mpg123_format(h, 22050, ch, self.ENC_SIGNED_16)
                lib.mpg123_format(h, 48000, ch, self.ENC_SIGNED_16)
            if lib.mpg123_open(h, path.encode()) != self.OK:
                raise RuntimeError("cannot open " + path)
            samples = array.array("h")
            buf = ctypes.create_string_buffer(1 << 16)
            done = ctypes.c_size_t()
            while True:
                r = lib.mpg123_read(h, buf, len(buf), ctypes.byref(done))
                if done.value:
                    samples.frombytes(buf.raw[:done.value])
                if r == self.DONE:
                    break
                if r not in (self.OK, self.NEW_FORMAT):
                    raise RuntimeError("decoding %s failed (%d)" % (path, r))
            rate, ch, enc = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
            lib.mpg123_getformat(h, ctypes.byref(rate), ctypes.byref(ch), ctypes.byref(enc))
            lib.mpg123_close(h)
            return rate.value, ch.value, samples
        finally:
            lib.mpg123_delete(h)


# ------------------------------------------------------------ figures

def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def level(samples):
    """Peak and RMS in dBFS, the RMS of the sounding 50 ms windows, and the
    number of clipped samples."""
    peak = max((abs(s) for s in samples), default=0) / 32768.0
    sq = sum(s * s for s in samples)
    rms = math.sqrt(sq / max(1, len(samples))) / 32768.0
    win = 2205 * 1  # 50 ms of one channel at 44.1 kHz (per interleaved sample)
    gated_sq, gated_n = 0, 0
    for i in range(0, len(samples) - win + 1, win):
        part = samples[i:i + win]
        s2 = sum(s * s for s in part)
        if db(math.sqrt(s2 / win) / 32768.0) > GATE_DB:
            gated_sq += s2
            gated_n += win
    if not gated_n:  # shorter than one window: the whole sound
        gated_sq, gated_n = sq, max(1, len(samples))
    gated = math.sqrt(gated_sq / gated_n) / 32768.0
    clipped = sum(1 for s in samples if s >= 32767 or s <= -32768)
    return db(peak), db(rms), db(gated), clipped


def first_sound_ms(samples, rate, ch):
    limit = SOUND_THRESHOLD * 32768
    for i, s in enumerate(samples):
        if abs(s) >= limit:
            return (i // ch) * 1000.0 / rate
    return math.inf


def channels_of(samples, ch):
    return [samples[c::ch] for c in range(ch)]


def seam_figures(stream, seams, rate):
    """For each seam (index of the first sample after it) in a list of
    per-channel sample arrays: the step across it, the largest step within
    SEAM_WINDOW samples around it, and the longest run of near-silence
    (all channels below -60 dBFS) that touches it, in ms."""
    res = []
    quiet_limit = SILENCE * 32768
    for at in seams:
        step = max(abs(c[at] - c[at - 1]) for c in stream)
        # a click shows best as a sample far off the line of the two before it
        def bend(c, i):
            return abs(c[i] - 2 * c[i - 1] + c[i - 2])
        kink = max(max(bend(c, at), bend(c, at + 1)) for c in stream)
        near = near_kink = 0
        for c in stream:
            for i in range(at - SEAM_WINDOW, at + SEAM_WINDOW):
                if i != at:
                    near = max(near, abs(c[i] - c[i - 1]))
                if i not in (at, at + 1):
                    near_kink = max(near_kink, bend(c, i))
        def quiet(i):
            return all(abs(c[i]) < quiet_limit for c in stream)
        run = 0
        i = at - 1
        while i >= 0 and quiet(i):
            run += 1
            i -= 1
        i = at
        while i < len(stream[0]) and quiet(i):
            run += 1
            i += 1
        # level on both sides (50 ms), to catch a drop or jump in loudness
        w = rate // 20
        before = math.sqrt(sum(c[j] ** 2 for c in stream for j in range(at - w, at)) / (w * len(stream)))
        after = math.sqrt(sum(c[j] ** 2 for c in stream for j in range(at, at + w)) / (w * len(stream)))
        res.append({"step": step / 32768.0, "near": near / 32768.0,
                    "kink": kink / 32768.0, "near_kink": near_kink / 32768.0,
                    "gap_ms": run * 1000.0 / rate,
                    "level_change_db": db(after / 32768.0) - db(before / 32768.0) if before and after else math.inf})
    return res


# ------------------------------------------------------------ SDL_mixer

def sdl_three_plays(path):
    """The output of SDL_mixer playing path three times in a row on the
    disk audio driver, as per-channel arrays, and the loop length it decoded."""
    out_file = tempfile.NamedTemporaryFile(suffix=".raw", delete=False).name
    os.environ["SDL_AUDIODRIVER"] = "disk"
    os.environ["SDL_DISKAUDIODELAY"] = "0"
    os.environ["SDL_DISKAUDIOFILE"] = out_file
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mix.Mix_LoadMUS.restype = ctypes.c_void_p
    mix.Mix_LoadMUS.argtypes = [ctypes.c_char_p]
    mix.Mix_PlayMusic.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mix.Mix_FreeMusic.argtypes = [ctypes.c_void_p]
    mix.Mix_MusicDuration.restype = ctypes.c_double
    mix.Mix_MusicDuration.argtypes = [ctypes.c_void_p]
    sdl.SDL_Init(0x10)  # audio
    mix.Mix_Init(0x8)   # mp3
    if mix.Mix_OpenAudio(44100, 0x8010, 2, 1024) != 0:  # signed 16-bit, stereo
        raise RuntimeError("Mix_OpenAudio failed")
    m = mix.Mix_LoadMUS(path.encode())
    if not m:
        raise RuntimeError("Mix_LoadMUS failed for " + path)
    length = mix.Mix_MusicDuration(m)
    mix.Mix_PlayMusic(m, 3)
    while mix.Mix_PlayingMusic():
        sdl.SDL_Delay(5)
    sdl.SDL_Delay(50)
    mix.Mix_HaltMusic()
    mix.Mix_FreeMusic(m)
    mix.Mix_CloseAudio()
    mix.Mix_Quit()
    sdl.SDL_Quit()
    data = array.array("h")
    with open(out_file, "rb") as f:
        data.frombytes(f.read())
    os.unlink(out_file)
    return channels_of(data, 2), length


# ------------------------------------------------------------ report

def main():
    args = sys.argv[1:]
    use_sdl = "--sdl" in args
    args = [a for a in args if a != "--sdl"]
    if args:
        files = [os.path.relpath(os.path.abspath(a), ASSETS) for a in args]
    else:
        files = sorted(os.path.relpath(os.path.join(d, f), ASSETS)
                       for d, _, fs in os.walk(ASSETS) for f in fs if f.endswith(".mp3"))
    dec = Mpg123()
    failures = []
    voice_levels, music_levels = [], []
    total_bytes = 0
    print("%-7s %7s %5s %3s %7s %7s %7s %6s  %s"
          % ("kind", "length", "rate", "ch", "peak", "rms", "sound", "start", "file"))
    decoded = {}
    for rel in files:
        path = os.path.join(ASSETS, rel)
        total_bytes += os.path.getsize(path)
        rate, ch, s = dec.decode(path)
        decoded[rel] = (rate, ch, s)
        kind = "music" if rel in MUSIC else "effect" if rel in EFFECTS else "voice"
        peak, rms, sounding, clipped = level(s)
        start = first_sound_ms(s, rate, ch)
        frames = len(s) // ch
        print("%-7s %6.3fs %5d %3d %6.1fdB %6.1fdB %6.1fdB %4.0fms  %s"
              % (kind, frames / rate, rate, ch, peak, rms, sounding, start, rel))
        if clipped:
            failures.append("%s: %d clipped samples" % (rel, clipped))
        if start > START_LIMIT_MS:
            failures.append("%s: first sound at %.0f ms" % (rel, start))
        if rate != 44100:
            failures.append("%s: %d Hz" % (rel, rate))
        if kind == "voice":
            voice_levels.append(sounding)
            if ch != 1:
                failures.append("%s: a voice in %d channels" % (rel, ch))
        if kind == "music":
            music_levels.append(sounding)
            if frames / rate < 60.0:
                failures.append("%s: loop of %.1f s" % (rel, frames / rate))

    music_here = [m for m in MUSIC if m in decoded]
    if music_here:
        print()
        print("seams of each loop played three times: the step across the seam and the largest "
              "step within %d samples; the bend (distance from the line of the two samples "
              "before) at the seam and the largest nearby; silence at the seam; level of the "
              "50 ms after against the 50 ms before (a downbeat rises)" % SEAM_WINDOW)
    for rel in music_here:
        rate, ch, s = decoded[rel]
        one = channels_of(s, ch)
        n = len(one[0])
        stream = [c * 3 for c in one]
        figs = seam_figures(stream, [n, 2 * n], rate)
        for k, f in enumerate(figs):
            print(SEAM_LINE % ("mpg123", rel, k + 1, (k + 1) * n, f["step"], f["near"], f["kink"],
                               f["near_kink"], f["gap_ms"], f["level_change_db"]))
            check_seam(rel, f, failures)
        if use_sdl:
            out, length = sdl_three_plays(os.path.join(ASSETS, rel))
            # find where the music starts in the output, then the seams follow
            lim = SOUND_THRESHOLD * 32768
            first = next(i for i in range(len(out[0])) if abs(out[0][i]) >= lim or abs(out[1][i]) >= lim)
            src_first = next(i for i in range(n) if abs(one[0][i]) >= lim or abs(one[-1][i]) >= lim)
            origin = first - src_first
            mismatch = max(abs(out[c % 2][origin + i] - stream[c % ch][i])
                           for c in range(2) for i in range(0, 3 * n, 97))
            figs = seam_figures(out, [origin + n, origin + 2 * n], rate)
            for k, f in enumerate(figs):
                print(SEAM_LINE % ("SDL", rel, k + 1, (k + 1) * n, f["step"], f["near"], f["kink"],
                                   f["near_kink"], f["gap_ms"], f["level_change_db"]))
                check_seam(rel + " (SDL)", f, failures)
            print("  SDL    %-24s Mix_MusicDuration %.4f s; the output against three decoded "
                  "passes end to end: largest difference %d" % (rel, length, mismatch))
            if mismatch > 2:
                failures.append("%s: SDL output differs from three passes by %d" % (rel, mismatch))

    print()
    if voice_levels:
        v = sorted(voice_levels)
        print("voices: sounding RMS %.1f to %.1f dB, median %.1f dB"
              % (v[0], v[-1], v[len(v) // 2]))
    if music_levels:
        m = sorted(music_levels)
        print("music:  sounding RMS %.1f to %.1f dB" % (m[0], m[-1]))
    if voice_levels and music_levels:
        lo = min(voice_levels) - max(music_levels)
        hi = max(voice_levels) - min(music_levels)
        print("voices above music: %.1f to %.1f dB RMS (every voice against every track)" % (lo, hi))
    print("total size: %d bytes in %d files" % (total_bytes, len(files)))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


def check_seam(rel, f, failures):
    if f["gap_ms"] > 1.0:
        failures.append("%s: %.1f ms of silence at a seam" % (rel, f["gap_ms"]))
    if f["step"] > f["near"]:
        failures.append("%s: the step across a seam (%.4f) is the largest around it (%.4f)"
                        % (rel, f["step"], f["near"]))
    if f["kink"] > f["near_kink"]:
        failures.append("%s: the bend across a seam (%.4f) is the largest around it (%.4f)"
                        % (rel, f["kink"], f["near_kink"]))


if __name__ == "__main__":
    sys.exit(main())
