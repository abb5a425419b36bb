"""The game's spoken lines: the one table of them that the sound generator speaks from."""

import os
import re

from played import ROOT

TABLE = os.path.join(ROOT, "tools", "content", "sounds", "voices.tsv")


class Line:
    def __init__(self, path, text, ends_within, kinds):
        self.path = path
        self.text = text
        self.ends_within = ends_within   # seconds before the game's next sound on its channel
        self.kinds = kinds               # "instruction", "exclamation", "naming"

    @property
    def words(self):
        return re.findall(r"[a-z']+", self.text.lower())

    @property
    def sentences(self):
        return [s for s in re.findall(r"[^.!?]+[.!?]*", self.text) if s.strip()]


def read_lines():
    lines = []
    with open(TABLE, encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw or raw.startswith("#"):
                continue
            path, text, fit, kinds = raw.split("\t")
            lines.append(Line(path, text, float(fit) if fit else None, set(kinds.split())))
    return lines
