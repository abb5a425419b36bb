#!/usr/bin/python3
"""Previews of the street at each of its four stops, laid out the way the
street scene places its pictures, with the car mid-ride (puff showing) and
the Go button and arrows as they stand on arrival.  Also the whole street
in one long strip.  Writes build/previews/street_*.png."""

import sys

from compose import Node, render, preview_path, load

STOPS = [(0, "home", 0, (370, 174)), (1, "food", -600, (310, 174)),
         (3, "toy", -1140, (340, 174)), (4, "cosmetics", -1560, (560, 174))]


def left_edge(pic, left, y):
    return (load(pic).get_width() / 2.0 + left, y)


def street():
    st = Node()
    st.add(Node("selectmap/bg1.png", pos=(0, 480), anchor=(0, 1)), z=0)
    st.add(Node("selectmap/bg2.png", pos=(800, 480), anchor=(0, 1)), z=0)
    st.add(Node("selectmap/bg3.png", pos=(1599, 480), anchor=(0, 1)), z=0)
    # clouds drift along y 406; show them spread over the street
    for pic, x in [("selectmap/may2.png", 300), ("selectmap/may1.png", 1000),
                   ("selectmap/may3.png", 1500), ("selectmap/may4.png", 2100), ("selectmap/may1.png", 700)]:
        st.add(Node(pic, pos=(x, 406)), z=0)
    st.add(Node("selectmap/duongdi1.png", pos=(0, 0), anchor=(0, 0)), z=0)
    st.add(Node("selectmap/duongdi2.png", pos=(800, 0), anchor=(0, 0)), z=0)
    st.add(Node("selectmap/duongdi3.png", pos=(1596, 0), anchor=(0, 0)), z=1)
    st.add(Node("selectmap/hangrao1.png", pos=(0, 92), anchor=(0, 0)), z=1)
    st.add(Node("selectmap/hangrao2.png", pos=(698, 102), anchor=(0, 0)), z=1)
    st.add(Node("selectmap/hangrao3.png", pos=(1215, 100), anchor=(0, 0)), z=1)
    st.add(Node("selectmap/manhome.png", pos=(213, 100), anchor=(0, 0)), z=2)

    def tree(pic, left, y, sway):
        t = st.add(Node(pic, pos=left_edge(pic, left, y), anchor=(0.5, 0), rotation=sway), z=0)
        w, h = load(pic).get_width(), load(pic).get_height()
        for i in (1, 4, 7):   # a few falling leaves
            st.add(Node("selectmap/la%d.png" % (1 + i % 2),
                        pos=(t.pos[0] - w / 2.0 + i / 10.0 * w, y + h * (0.3 + 0.1 * i))), z=0)

    tree("selectmap/caycoi4.png", 34, 90, -3)
    tree("selectmap/caycoi5.png", 434, 90, 2)
    st.add(Node("selectmap/manfood.png", pos=(755, 110), anchor=(0, 0)), z=2)
    tree("selectmap/caycoi.png", 649, 100, -2)
    tree("selectmap/caycoi6.png", 950, 110, 2)
    st.add(Node("selectmap/hoa1.png", pos=(740, 105), anchor=(0, 0)), z=3)
    st.add(Node("selectmap/mantoy.png", pos=(1330, 108), anchor=(0, 0)), z=2)
    tree("selectmap/caycoi.png", 1178, 110, 2)
    st.add(Node("selectmap/hoa2.png", pos=(1559, 107), anchor=(0, 0)), z=3)
    st.add(Node("selectmap/mantrangdiem.png", pos=(1813, 110), anchor=(0, 0)), z=2)
    st.add(Node("selectmap/chauhoa.png", pos=left_edge("selectmap/chauhoa.png", 2169, 100),
                anchor=(0.5, 0), rotation=2), z=3)
    return st


def car(facing_right=True, frame=2):
    c = Node("selectmap/thanoto.png", pos=(20, 0) if facing_right else (360, 0), anchor=(0, 0),
             scale=(1, 1) if facing_right else (-1, 1))
    c.add(Node("selectmap/oto_lop1.png", pos=(55, 50), rotation=30), z=0)
    c.add(Node("selectmap/oto_lop2.png", pos=(265, 50), rotation=30), z=0)
    c.add(Node("selectmap/1_%02d.png" % frame, pos=(-10, 65), rect=(0, 0, 30, 30)), z=0)
    return c


def stop(offset, go):
    root = Node()
    root.add(Node("selectmap/daitrang.png", anchor=(0, 0)), z=0)
    st = street()
    st.pos = (offset, 0)
    root.add(st, z=10)
    root.add(car(), z=10)
    root.add(Node("selectmap/btngoplay.png", pos=go), z=10)
    if offset != -1560:
        root.add(Node("utity/next1.png", pos=(730, 240), scale=0.9), z=10)
    if offset != 0:
        root.add(Node("utity/next1.png", pos=(70, 240), scale=0.9, mirror=True), z=10)
    return root


def main():
    for num, name, offset, go in STOPS:
        print(render(stop(offset, go), preview_path("street_%d_%s.png" % (num, name))))
    whole = Node()
    for x in (0, 800, 1600):
        whole.add(Node("selectmap/daitrang.png", pos=(x, 0), anchor=(0, 0)), z=0)
    whole.add(street(), z=10)
    print(render(whole, preview_path("street_whole.png"), size=(2400, 480)))
    puffs = Node()
    for i in range(1, 5):
        puffs.add(Node("selectmap/1_%02d.png" % i, pos=(30 + i * 50, 40), scale=3), z=0)
    print(render(puffs, preview_path("street_puffs.png"), size=(300, 100), background=(0.55, 0.57, 0.65)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
