"""The pitch contour of a voice: a YIN pitch track (de Cheveigné and Kawahara, 2002)."""

import numpy as np

LOWEST_HZ, HIGHEST_HZ = 90.0, 600.0
WINDOW_S, HOP_S = 0.04, 0.01
THRESHOLD = 0.15      # largest normalised difference that still counts as a period
QUIET_DB = 30.0       # frames this far under the loudest frame are not voiced


def f0_track(mono, rate):
    """F0 in Hz every HOP_S seconds; NaN where the frame is unvoiced or quiet."""
    n = int(WINDOW_S * rate)
    tmax = int(rate / LOWEST_HZ)
    tmin = int(rate / HIGHEST_HZ)
    width = n + tmax + 1
    hop = int(HOP_S * rate)
    if mono.size < width:
        return np.array([])
    starts = np.arange(0, mono.size - width + 1, hop)
    seg = mono[starts[:, None] + np.arange(width)[None, :]]
    head = seg[:, :n]
    size = 1 << int(np.ceil(np.log2(2 * width)))
    cross = np.fft.irfft(np.conj(np.fft.rfft(head, size)) * np.fft.rfft(seg, size), size)[:, :tmax + 1]
    sq = np.concatenate([np.zeros((seg.shape[0], 1)), np.cumsum(seg * seg, axis=1)], axis=1)
    shifted_energy = sq[:, np.arange(tmax + 1) + n] - sq[:, np.arange(tmax + 1)]
    d = (sq[:, n:n + 1] + shifted_energy - 2 * cross)
    d[:, 0] = 0
    cum = np.cumsum(d[:, 1:], axis=1)
    cmnd = np.ones_like(d)
    cmnd[:, 1:] = d[:, 1:] * np.arange(1, tmax + 1) / np.maximum(cum, 1e-12)

    level = 10 * np.log10(np.mean(head * head, axis=1) + 1e-20)
    loud = level > level.max() - QUIET_DB
    f0 = np.full(starts.size, np.nan)
    for i in np.nonzero(loud)[0]:
        row = cmnd[i]
        below = np.nonzero(row[tmin:tmax] < THRESHOLD)[0]
        if below.size == 0:
            continue
        t = tmin + below[0]
        while t + 1 < tmax and row[t + 1] < row[t]:
            t += 1
        a, b, c = row[t - 1], row[t], row[t + 1]
        den = a - 2 * b + c
        f0[i] = rate / (t + (0.5 * (a - c) / den if den else 0.0))
    return f0


def contour_semitones(mono, rate):
    """The spread of the voiced pitch, 5th to 95th percentile, in semitones; frames more than
    half an octave off the median of their neighbours (octave slips) are left out."""
    f0 = f0_track(mono, rate)
    voiced = np.nonzero(~np.isnan(f0))[0]
    if voiced.size < 5:
        return 0.0, voiced.size
    st = 12 * np.log2(f0[voiced] / np.median(f0[voiced]))
    keep = []
    for k in range(st.size):
        near = st[max(0, k - 3):k + 4]
        if abs(st[k] - np.median(near)) <= 6:
            keep.append(st[k])
    keep = np.array(keep)
    return float(np.percentile(keep, 95) - np.percentile(keep, 5)), keep.size
