#!/usr/bin/python3
"""Previews of the front scenes: the policy notice, the logo, the loading
scene at 1 s, the exit dialog over it.  Writes build/previews/front_*.png."""

import sys

from compose import Node, render, preview_path


def policy():
    root = Node()
    root.add(Node("polycidialog/Background.png", anchor=(0, 0)), z=0)
    root.add(Node("polycidialog/parents_desktop.png", pos=(400, 240)), z=0)
    from compose import load
    h = load("polycidialog/bt_OK.png").get_height()
    root.add(Node("polycidialog/bt_OK.png", pos=(400, h / 2.0 + 15)), z=10)
    return root


def logo():
    root = Node()
    root.add(Node("Intro/introdev/bglogo.png", pos=(400, 240)), z=-1)
    for i in range(24):   # a hint of the sparkle
        root.add(Node("test.png", pos=(400 + ((i * 53) % 360) - 180, 240 + ((i * 71) % 260) - 130),
                      scale=0.5 + (i % 3) * 0.4, opacity=0.7), z=10)
    return root


def loading(t=1.0):
    root = Node()
    w = 315 * t / 2.0
    root.add(Node("loading/background.png", anchor=(0, 0)), z=0)
    root.add(Node("loading/logo.png", pos=(400, 350)), z=0)
    root.add(Node("loading/bgprocessBar.png", pos=(242, 80), anchor=(0, 0.5)), z=1)
    if w > 0:
        root.add(Node("loading/processBar.png", pos=(242, 80), anchor=(0, 0.5), rect=(0, 0, w, 39)), z=1)
    root.add(Node("loading/star.png", pos=(242.5 + w, 85)), z=10)
    return root


def exit_dialog(under):
    from compose import load
    pw = load("dialogexit/background.png").get_width()
    dlg = Node()
    dlg.add(Node("dialogexit/Layer.png", anchor=(0, 0)), z=0)
    panel = dlg.add(Node("dialogexit/background.png", pos=(400, 240)), z=0)
    panel.add(Node("dialogexit/bt_NO.png", pos=(0.75 * pw, 5)), z=0)
    panel.add(Node("dialogexit/bt_YES.png", pos=(0.25 * pw, 5)), z=0)
    under.add(dlg, z=100)
    return under


def main():
    for name, root in [("front_policy.png", policy()), ("front_logo.png", logo()),
                       ("front_loading_1s.png", loading(1.0)),
                       ("front_exit.png", exit_dialog(loading(1.4)))]:
        print(render(root, preview_path(name)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
