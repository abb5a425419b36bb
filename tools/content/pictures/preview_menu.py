#!/usr/bin/python3
"""Preview of the home menu as it stands after 7 s: the food market's
backdrop with its shelf pieces mirrored, Mommy on the left, the walking
girl, the logo, the play, more-games and music buttons, a little snow.
Writes build/previews/menu.png."""

import os
import sys

from compose import Node, render, preview_path, load, mommy, ASSETS


def shelf_items(content):
    """The 15 shelf items, placed the way the menu and the food market do."""
    px, py = 17.0, 75.0
    for j in range(9):
        pic = "mapplay1/1_%d.png" % (j + 1)
        w = load(pic).get_width()
        px, py = px + 0.75 * w, py + w * 30.0 / 95.0
        content.add(Node(pic, pos=(px, py), anchor=(1, 0)), z=20 - j)
    px, py = 25.0, 245.0
    for k in range(6):
        pic = "mapplay1/1_%d.png" % (k + 10)
        w = load(pic).get_width()
        px, py = px + 0.67 * w, py + w * 19.0 / 123.0
        content.add(Node(pic, pos=(px, py), anchor=(1, 0)), z=20 - k)


def menu():
    root = Node()
    root.add(Node("mapplay1/backgroundplay.png", anchor=(0, 0)), z=-1)
    if os.path.exists(os.path.join(ASSETS, "bggirl/bg-girl_0002.png")):
        root.add(Node("bggirl/bg-girl_0002.png", pos=(300, 324), rect=(0, 0, 158, 233)), z=0)
    content = mommy("menu")            # the mirrored content node, Mommy inside
    content.add(Node("mapplay1/banleft.png", anchor=(0, 0)), z=2)
    content.add(Node("mapplay1/khungright.png", pos=(800, 0), anchor=(1, 0)), z=2)
    shelf_items(content)
    root.add(content, z=1)
    for i in range(30):
        root.add(Node("test.png", pos=((i * 137) % 800, 40 + (i * 89) % 440), scale=0.25 + (i % 3) * 0.1,
                      opacity=0.8), z=5)
    root.add(Node("home/logo.png", pos=(568, 346), rotation=4), z=10)
    root.add(Node("home/play.png", pos=(568, 130), scale=1.05), z=10)
    root.add(Node("uibutton/btnMoregame.png", pos=(45, 45)), z=10)
    root.add(Node("uibutton/btnMusic_on.png", pos=(40, 444), scale=0.6), z=5)
    return root


def main():
    print(render(menu(), preview_path("menu.png")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
