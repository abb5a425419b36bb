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
import tempfile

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


def pick_point(items, number):
    """A point of the item that no item made before it covers (those are picked first)."""
    box = items[number]
    for gy in range(1, 10):
        for gx in range(1, 10):
            x, y = box["x"] + box["w"] * gx / 10, box["y"] + box["h"] * gy / 10
            if not any(n < number and o["x"] <= x <= o["x"] + o["w"] and o["y"] <= y <= o["y"] + o["h"]
                       for n, o in items.items()):
                return x, y
    raise SystemExit("item %d cannot be touched" % number)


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
