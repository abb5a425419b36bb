#!/usr/bin/python3
"""Previews of Mommy's rig in each scene's variant, into build/previews/.

mommy_shop.png, mommy_cosmetics.png, mommy_menu.png, mommy_room.png, and a
sheet of every outfit (mommy_outfits.png) so clothes can be checked on her.
"""

import compose
from compose import Node, render, mommy, preview_path

BACKDROP = (0.98, 0.95, 0.9)


def main():
    food = ["mapplay1/1_1.png", "mapplay1/1_5.png", "mapplay1/1_9.png"]
    shots = {
        "shop": dict(items=food),
        "cosmetics": dict(items=["mapplay4/item_2.png", "mapplay4/item_13.png", "mapplay4/item_6.png"]),
        "menu": {},
        "room": {},
    }
    for variant, kw in shots.items():
        root = Node()
        root.add(mommy(variant, **kw), z=1)
        print(render(root, preview_path("mommy_%s.png" % variant), background=BACKDROP))

    # every outfit, side by side at half size: shirts with the skirt, trousers, dresses
    outfits = []
    for i in range(1, 6):
        outfits.append({"state": 0, "idao": i, "idgiay": i, "idtui": i})
    for i in range(1, 7):
        outfits.append({"state": 1, "idao": 1 + (i % 5), "idquan": i, "idgiay": i, "idtui": 7 - i})
    for i in range(1, 6):
        outfits.append({"state": 2, "idvay": i, "idgiay": 7 - i, "idtui": i + 1})
    root = Node()
    for k, o in enumerate(outfits):
        col, row = k % 8, k // 8
        # the figure spans about x 560..710, y 30..440: shift each copy into a cell
        root.add(mommy("room", outfit=o, at=(-300 + col * 100, 240 - row * 235), scale=0.5), z=1)
    print(render(root, preview_path("mommy_outfits.png"), background=BACKDROP, size=(800, 480)))


if __name__ == "__main__":
    main()
