#!/usr/bin/python3
"""Plays the four shops headless from the street, as a child would, and takes screenshots.

Runs the game binary with a script on standard input and reads its trace: it taps through the
policy notice and the menu, drives to the food market and presses Go, plays the food market to
its end with a wrong, a misplaced and the right items, follows the arrow into the fruit shop and
plays it, then goes back to the street for the toy shop and the cosmetics shop.

    play_shops.py BUILD/tovalune ASSETS SHOTS_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import struct
import tempfile
import zlib

# The tree and the asset folder the pick points are worked out from.
GAME_NODES = [[]]
ASSETS = [""]
STROLLER = (520, 220)
NOWHERE = (760, 300)
PATTERNS = {
    "MapPlay1": re.compile(r"mapplay1/1_(\d+)\.png"),
    "MapPlay2": re.compile(r"mapplay2/item_(\d+)\.png"),
    "MapPlay3": re.compile(r"mapplay3/item_(\d+)\.png"),
    "MapPlay4": re.compile(r"mapplay4/item_(\d+)\.png"),
}
FRUIT_GROUPS = [(1, 3), (4, 7), (8, 11), (12, 15), (16, 18), (19, 20), (21, 22), (23, 24), (25, 26), (27, 28)]


class Game:
    def __init__(self, binary, assets, shots):
        self.settings = tempfile.mkdtemp() + "/settings.txt"
        self.proc = subprocess.Popen(
            [binary, "--headless", "--assets", assets, "--settings", self.settings, "--seed", "5",
             "--script", "-", "--trace", "-", "--shots", shots],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.marks = 0
        self.log = []
        self.checked = 0

    def send(self, *lines):
        """Runs the lines and returns the trace lines they wrote."""
        self.marks += 1
        mark = "mark%d" % self.marks
        for line in lines + ("echo " + mark,):
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        out = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise SystemExit("the game ended early")
            line = line.rstrip("\n")
            if line.endswith("echo " + mark):
                return out
            out.append(line)
            self.log.append(line)

    def tree(self):
        nodes = []
        for line in self.send("tree"):
            f = line.split()
            if len(f) >= 12 and f[1] == "node":
                nodes.append({"depth": int(f[2]), "type": f[3], "file": f[4], "x": float(f[5]), "y": float(f[6]),
                              "w": float(f[7]), "h": float(f[8]), "visible": f[9] == "1", "z": int(f[10]),
                              "tag": int(f[11])})
        GAME_NODES[0] = nodes
        return nodes

    def wait_for(self, text, limit=30.0, step=0.25):
        """Waits until the trace shows `text`, looking first at what came since the last wait."""
        waited = 0.0
        while True:
            for i in range(self.checked, len(self.log)):
                if text in self.log[i]:
                    self.checked = i + 1
                    return
            if waited >= limit:
                raise SystemExit("never saw " + text)
            self.send("wait %g" % step)
            waited += step

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=30)


def shelf(nodes, shop):
    """Visible shelf items by number, with their boxes: the items inside the content node."""
    items = {}
    for n in nodes:
        m = PATTERNS[shop].fullmatch(n["file"])
        if m and n["depth"] == 3 and n["z"] <= 20 and n["visible"]:
            items[int(m.group(1))] = n
    return items


def wished(nodes, shop):
    for n in nodes:
        m = PATTERNS[shop].fullmatch(n["file"])
        if m and n["depth"] == 2 and n["z"] == 30 and n["visible"]:
            return int(m.group(1))
    return None


def png_alpha(path):
    """Width, height and the alpha rows of an 8-bit RGBA or grey-and-alpha PNG (what the generator writes)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 6
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (4, 6):
                return width, height, None
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    size = 4 if kind == 6 else 2
    raw, stride, rows, prev = zlib.decompress(idat), width * size, [], bytearray(width * size)
    for y in range(height):
        filt, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - size] if i >= size else 0
            b, c = prev[i], prev[i - size] if i >= size else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[size - 1::size])
        prev = line
    return width, height, rows


def seen_point(nodes, item, assets, alphas={}):
    """Where the child sees the item on top: an opaque pixel of it that nothing drawn over it covers
    (the tree lists nodes in drawing order), nearest the middle of its box."""
    def opaque(n, x, y):
        if n["file"] not in alphas:
            alphas[n["file"]] = png_alpha(os.path.join(assets, n["file"])) if n["file"].endswith(".png") else (0, 0, None)
        w, h, rows = alphas[n["file"]]
        px, py = int((x - n["x"]) / n["w"] * w), int((n["y"] + n["h"] - y) / n["h"] * h) if n["h"] else -1
        return rows is not None and 0 <= px < w and 0 <= py < h and rows[py][px] >= 128
    above = [n for n in nodes[nodes.index(item) + 1:] if n["visible"] and n["file"] != "-" and n["w"] > 0]
    cx, cy = item["x"] + item["w"] / 2, item["y"] + item["h"] / 2
    points = sorted(((item["x"] + i + 0.5, item["y"] + j + 0.5) for i in range(int(item["w"])) for j in range(int(item["h"]))),
                    key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
    for x, y in points:
        near = [(x + dx, y + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)]
        if all(opaque(item, *q) for q in near) and not any(
                o["x"] <= x <= o["x"] + o["w"] and o["y"] <= y <= o["y"] + o["h"] and any(opaque(o, *q) for q in near)
                for o in above):
            return x, y
    raise SystemExit("item %s cannot be touched" % item["file"])


def pick_point(items, number):
    return seen_point(GAME_NODES[0], items[number], ASSETS[0])


def same_kind(shop, a, b):
    return a == b or (shop == "MapPlay2" and any(f <= a <= l and f <= b <= l for f, l in FRUIT_GROUPS))


def drag(game, start, end):
    return game.send("drag %.1f %.1f %.1f %.1f 0.3" % (start + end))


def play(game, shop, name):
    """Plays the running shop to its end; returns the number of turns."""
    turn = 0
    while True:
        # Wait for the bubble with the wish, or for the end.
        for _ in range(80):
            nodes = game.tree()
            wish = wished(nodes, shop)
            if wish:
                break
            out = game.send("wait 0.25")
            if any("effect play" in l and ("endmap" in l or "Welldone" in l or "Verygood" in l) for l in out):
                return turn
        else:
            return turn
        game.send("wait 0.4")
        nodes = game.tree()
        items = shelf(nodes, shop)
        if turn == 0:
            game.send("shot %s_turn0" % name)
            wrong = next(n for n in sorted(items) if not same_kind(shop, n, wish))
            out = drag(game, pick_point(items, wrong), STROLLER)
            assert any("Nopleasechooseagain" in l for l in out), "item %d was not refused" % wrong
            game.send("wait 1.5")
        elif turn == 1:
            drag(game, pick_point(items, wish), NOWHERE)
            game.send("wait 0.5")
        print("%s turn %d: Mommy wishes for %d" % (shop, turn, wish))
        out = drag(game, pick_point(items, wish), STROLLER)
        assert not any("Nopleasechooseagain" in l for l in out), "item %d was refused" % wish
        game.send("wait 2.3")
        if turn == 1:
            game.send("shot %s_stroller" % name)
        turn += 1


def main():
    binary, assets, shots = sys.argv[1:4]
    ASSETS[0] = assets
    game = Game(binary, assets, shots)
    game.send("wait 1", "tap 400 48")          # the policy notice's OK
    game.wait_for("scene MenuScene")
    game.send("wait 3", "tap 568 130")       # play
    game.wait_for("scene SelectScene")
    game.send("wait 7", "tap 730 240")         # on to the food market
    game.send("wait 6", "tap 310 174")         # Go
    game.wait_for("scene MapPlay1")

    stops = [("MapPlay1", "market", "tap 750 40", "scene MapPlay2"),      # the arrow
             ("MapPlay2", "fruit", "tap 760 430", "scene SelectScene"),    # street button
             ("MapPlay3", "toy", "tap 760 430", "scene SelectScene"),
             ("MapPlay4", "cosmetics", None, "scene SelectScene")]        # leaves by itself
    go = {"MapPlay3": "tap 340 174", "MapPlay4": "tap 560 174"}
    for shop, name, leave, arrives in stops:
        if shop in go:
            game.send("wait 8", go[shop])
            game.wait_for("scene " + shop)
        turns = play(game, shop, name)
        print("%s ended after %d turns" % (shop, turns))
        game.send("wait 2")
        game.send("shot %s_end" % name)
        if leave:
            game.send("wait 4", leave)
        game.wait_for(arrives, limit=10)
    game.quit()
    stored = open(game.settings).read()
    shutil.rmtree(os.path.dirname(game.settings))
    assert "NUMSCEBE 4" in stored, "the toy shop's street button should have stored 4"
    print("played all four shops; shots in", shots)


if __name__ == "__main__":
    main()
