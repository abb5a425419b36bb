"""Loudness and true peak of a sound, as EBU R128 measures them (ITU-R BS.1770-4).

    loudness(samples, rate)   integrated loudness in LUFS, gated
    true_peak(samples)        the largest sample of the sound oversampled 4 times, in dBTP
    sample_peak(samples)      the largest sample, in dBFS

`samples` is a float array of shape (frames, channels) with full scale at 1.0.
A sound shorter than 5 s is measured looped to 6 s (`looped_for_measuring`), so that a
short click or word is weighed against its own sound, not against the silence around it.

The K-weighting (a high shelf of +4 dB above about 1.7 kHz and a high pass at about 38 Hz)
is the standard's pair of biquads, derived for the sound's own rate. It is applied in the
frequency domain over the whole sound with a second of silence after it for the filters'
tails, which gives the same result as running the two filters sample by sample.
"""

import math

import numpy as np

BLOCK_S = 0.4
STEP_S = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OVERSAMPLE = 4


def _shelf(rate):
    gain_db, f0, q = 3.999843853973347, 1681.974450955533, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return b, a


def _high_pass(rate):
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return [1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]


def _response(b, a, n, rate):
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(n, 1.0 / rate) / rate)
    return (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)


def k_weighted(samples, rate):
    frames = samples.shape[0]
    n = 1 << int(math.ceil(math.log2(frames + rate)))
    h = _response(*_shelf(rate), n, rate) * _response(*_high_pass(rate), n, rate)
    spectrum = np.fft.rfft(samples, n=n, axis=0)
    return np.fft.irfft(spectrum * h[:, None], n=n, axis=0)[:frames]


def looped_for_measuring(samples, rate):
    """The sound itself, or looped to 6 s when it is shorter than 5 s."""
    frames = samples.shape[0]
    if frames >= 5 * rate or frames == 0:
        return samples
    reps = int(math.ceil(6 * rate / frames))
    return np.tile(samples, (reps, 1))[:6 * rate]


def loudness(samples, rate):
    """Integrated loudness in LUFS (every channel weighted 1, as for left and right)."""
    y = k_weighted(samples, rate)
    block, step = int(BLOCK_S * rate), int(STEP_S * rate)
    if y.shape[0] < block:
        return -math.inf
    power = np.cumsum(np.concatenate([np.zeros((1, y.shape[1])), y * y]), axis=0)
    starts = np.arange(0, y.shape[0] - block + 1, step)
    z = ((power[starts + block] - power[starts]) / block).sum(axis=1)
    with np.errstate(divide="ignore"):
        lk = -0.691 + 10 * np.log10(z)
    kept = z[lk > ABSOLUTE_GATE]
    if kept.size == 0:
        return -math.inf
    threshold = -0.691 + 10 * math.log10(kept.mean()) + RELATIVE_GATE
    kept = z[(lk > ABSOLUTE_GATE) & (lk > threshold)]
    return -0.691 + 10 * math.log10(kept.mean())


def _interpolator():
    """A windowed-sinc low pass for 4x oversampling, split into its 4 phases."""
    taps_per_phase = 16
    n = np.arange(OVERSAMPLE * taps_per_phase) - (OVERSAMPLE * taps_per_phase - 1) / 2
    h = np.sinc(n / OVERSAMPLE) * np.kaiser(n.size, 8.0)
    return [h[p::OVERSAMPLE] * OVERSAMPLE / h.sum() for p in range(OVERSAMPLE)]


def true_peak(samples):
    """The peak of the 4x oversampled sound in dBTP (silence around it included)."""
    peak = 0.0
    phases = _interpolator()
    for c in range(samples.shape[1]):
        x = samples[:, c]
        for h in phases:
            peak = max(peak, float(np.max(np.abs(np.convolve(x, h)))))
    peak = max(peak, float(np.max(np.abs(samples))) if samples.size else 0.0)
    return 20 * math.log10(peak) if peak > 0 else -math.inf


def sample_peak(samples):
    peak = float(np.max(np.abs(samples))) if samples.size else 0.0
    return 20 * math.log10(peak) if peak > 0 else -math.inf
