#!/usr/bin/python3
"""The picture checker itself: it must catch a missing picture, a file that
is no PNG and every kind of wrong size, and pass good pictures."""

import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pictures  # noqa: E402


def write_png(path, w, h, alpha=lambda x, y: 0):
    """A w x h RGBA PNG, white, of the given alpha at each pixel (clear by default)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(w)) for y in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class CheckPictures(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, files, paths):
        for p, size in files.items():
            if size == "junk":
                os.makedirs(os.path.dirname(os.path.join(self.dir, p)) or self.dir, exist_ok=True)
                with open(os.path.join(self.dir, p), "wb") as f:
                    f.write(b"GIF89a not a png at all........")
            else:
                write_png(os.path.join(self.dir, p), *size)
        return check_pictures.check(self.dir, paths)

    def test_good_pictures_pass(self):
        files = {
            "character/bantay.png": (78, 24),
            "bggirl/bg-girl_0003.png": (170, 240),   # larger than the shown region is fine
            "loading/processBar.png": (315, 39),
            "mapplay2/backgroundplay.png": (800, 480),
            "dialogexit/background.png": (420, 260),  # the panel, not a backdrop
            "home/logo.png": (333, 111),              # free size
        }
        self.assertEqual(self.run_check(files, list(files)), [])

    def test_each_fault_is_reported(self):
        cases = [
            ("character/bantay.png", (78, 25), "wrong size"),
            ("selectmap/1_02.png", (32, 30), "wrong size"),
            ("utity/next2.png", (96, 80), "wrong size"),
            ("bggirl/bg-girl_0005.png", (158, 232), "too small"),
            ("loading/processBar.png", (314, 39), "too small"),
            ("loading/background.png", (800, 479), "wrong size"),
            ("selectmap/daitrang.png", (801, 480), "wrong size"),
            ("polycidialog/Background.png", "junk", "not a PNG"),
        ]
        for path, size, word in cases:
            with self.subTest(path=path):
                problems = self.run_check({path: size}, [path])
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(word) and path in problems[0], problems)

    def test_missing_picture(self):
        problems = self.run_check({"home/play.png": (100, 100)}, ["home/play.png", "home/logo.png"])
        self.assertEqual(problems, ["missing: home/logo.png"])

    def test_twice_size_set(self):
        good = {"home/logo.png": (33, 11), "2x/home/logo.png": (66, 22), "gate/card.png": (5, 4),
                "2x/gate/card.png": (10, 8)}
        self.run_check(good, [])
        self.assertEqual(check_pictures.check_twice(self.dir), [])
        faults = {"home/play.png": (10, 10),                               # no twice-size file
                  "home/a.png": (10, 10), "2x/home/a.png": (20, 21),       # one pixel too tall
                  "home/b.png": (10, 10), "2x/home/b.png": (10, 10),       # not scaled at all
                  "2x/home/gone.png": (4, 4),                              # of no picture
                  "home/c.png": (3, 3), "2x/home/c.png": "junk"}
        self.run_check(faults, [])
        self.assertEqual(check_pictures.check_twice(self.dir), [
            "no twice-size file: home/play.png",
            "twice-size file of no picture: 2x/home/gone.png",
            "wrong twice size: 2x/home/a.png is 20x21, must be 20x20",
            "wrong twice size: 2x/home/b.png is 10x10, must be 20x20",
            "not a PNG: 2x/home/c.png",
        ])

    def test_border(self):
        def drawn(at_x=None, at_y=None, a=255):
            """An 8 x 6 picture drawn in its middle, and with alpha a on column at_x or row at_y
            (away from the corners, which belong to two edges)."""
            return lambda x, y: (a if (x == at_x and 1 <= y < 5) or (y == at_y and 1 <= x < 7)
                                 else (255 if 2 <= x < 6 and 2 <= y < 4 else 0))
        cases = [
            ("mapplay3/item_4.png", drawn(), []),
            ("mapplay3/item_4.png", drawn(at_x=7), ["cut at the right edge: mapplay3/item_4.png"]),
            ("mapplay3/item_4.png", drawn(at_y=0, a=10), []),   # a soft edge's last whisper
            ("mapplay3/item_4.png", drawn(at_y=0, a=11), ["cut at the top edge: mapplay3/item_4.png"]),
            ("mapplay1/1_5.png", drawn(at_x=0, at_y=5), ["cut at the bottom and left edge: mapplay1/1_5.png"]),
            ("mapplay3/backgroundplay.png", drawn(at_x=0, at_y=5), []),   # a backdrop
            ("selectmap/manhome.png", drawn(at_y=5), []),                  # stands on the pavement
            ("selectmap/manhome.png", drawn(at_y=0), ["cut at the top edge: selectmap/manhome.png"]),
        ]
        for path, alpha, expected in cases:
            with self.subTest(path=path, expected=expected):
                write_png(os.path.join(self.dir, path), 8, 6, alpha)
                self.assertEqual(check_pictures.check_borders(self.dir, [path]), expected)

    def test_every_edge_rule_names_its_edges_and_why(self):
        for pattern, edges, why in check_pictures.TO_THE_EDGE:
            self.assertTrue(edges == "all" or set(edges.split()) <= {"top", "bottom", "left", "right"}, pattern)
            self.assertTrue(why, pattern)

    def test_list_holds_every_picture_once(self):
        paths = check_pictures.picture_paths(os.path.join(check_pictures.HERE, "asset-list.txt"))
        # The art brief's 270, and the desktop's notice for parents.
        self.assertEqual(len(paths), 271)
        self.assertEqual(len(set(paths)), 271)
        for p in check_pictures.FIXED:
            self.assertIn(p, paths)


if __name__ == "__main__":
    unittest.main()
