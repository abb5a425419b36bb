#!/usr/bin/python3
"""Draws the examples' few pictures and their one sound into their folders.

Each example reads only its own folder, so that it shows what the engine needs and nothing of the
game. Run again after changing a drawing here, and commit what it writes:

    examples/make_assets.py
"""
import math
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4  # per side: edges are smoothed over 16 samples a pixel


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a) floats 0..1 at a point; each pixel averages a grid of them."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = pixel(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            colour = [c / acc[3] if acc[3] else 0 for c in acc[:3]]
            rows += bytes(round(max(0, min(1, c)) * 255) for c in colour + [a])

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def sky(top, bottom):
    def pixel(_x, y):
        t = y / 480
        return tuple(a + (b - a) * t for a, b in zip(top, bottom)) + (1,)
    return pixel


def rounded_box(x, y, left, top, right, bottom, radius):
    """Whether (x, y) is inside a box with rounded corners."""
    cx, cy = min(max(x, left + radius), right - radius), min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def kite(x, y):
    """A kite seen from the front: a diamond in four panels, its point upwards."""
    cx, cy = 48, 44
    dx, dy = x - cx, y - cy
    inside = abs(dx) / 34 + (abs(dy) / 40 if dy < 0 else abs(dy) / 48) <= 1
    if not inside:
        # The tail: a string with two bows below the diamond.
        if 90 <= y <= 96 and abs(x - 48) <= 1.2:
            return (0.3, 0.2, 0.1, 1)
        return (0, 0, 0, 0)
    edge = abs(dx) / 34 + (abs(dy) / 40 if dy < 0 else abs(dy) / 48) > 0.9
    if edge or abs(dx) < 1.2 or abs(dy) < 1.2:
        return (0.45, 0.15, 0.05, 1)
    left, upper = dx < 0, dy < 0
    return (0.95, 0.55, 0.1, 1) if left == upper else (0.95, 0.2, 0.25, 1)


def button(fill, shade):
    def pixel(x, y):
        if not rounded_box(x, y, 2, 2, 158, 78, 22):
            return (0, 0, 0, 0)
        if not rounded_box(x, y, 6, 6, 154, 74, 18):
            return shade + (1,)
        # A play triangle in the middle.
        if 66 <= x <= 102 and abs(y - 40) <= (x - 66) * -0.55 + 20:
            return (1, 1, 1, 1)
        return fill + (1,)
    return pixel


def spark(x, y):
    d = math.hypot(x - 16, y - 16) / 16
    return (1, 1, 1, max(0.0, 1 - d) ** 2)


def write_ding(path):
    """A short bell: two sines that fade, 44.1 kHz mono."""
    rate, seconds = 44100, 0.5
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        v = (math.sin(2 * math.pi * 880 * t) + 0.4 * math.sin(2 * math.pi * 1320 * t)) * math.exp(-6 * t)
        v *= min(1.0, t / 0.005)  # no click at the start
        frames += struct.pack("<h", int(v / 1.4 * 0.6 * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    write_png(os.path.join(HERE, "moving_picture", "sky.png"), 800, 480, sky((0.45, 0.7, 0.95), (0.85, 0.93, 1.0)))
    write_png(os.path.join(HERE, "moving_picture", "kite.png"), 96, 100, kite)
    write_png(os.path.join(HERE, "button_and_sound", "button.png"), 160, 80, button((0.3, 0.75, 0.3), (0.15, 0.45, 0.15)))
    write_png(os.path.join(HERE, "button_and_sound", "button_pressed.png"), 160, 80,
              button((0.2, 0.55, 0.2), (0.1, 0.35, 0.1)))
    write_ding(os.path.join(HERE, "button_and_sound", "ding.wav"))
    write_png(os.path.join(HERE, "particles", "spark.png"), 32, 32, spark)


if __name__ == "__main__":
    main()
