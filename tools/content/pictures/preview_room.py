#!/usr/bin/python3
"""Previews of the dressing room, laid out as the game builds it, into build/previews/.

room_start.png (shirts shown, Mommy in shirt 1 and the plain skirt),
room_dress.png (dresses shown, Mommy in dress 3 with bag 3),
room_trousers.png (trousers shown, Mommy in trousers 2, shirt 4, shoes 3, bag 5).
"""

from compose import Node, render, mommy, preview_path
import gen_room


def room(shown, outfit=None):
    root = Node()
    root.add(Node("mapplay0/background.png", anchor=(0, 0)), z=-1)
    for pic, pos, z in (("mapplay0/chotden.png", (167, 410), 23), ("mapplay0/dentuyp.png", (182, 411), 25),
                        ("mapplay0/chotganden.png", (182, 411), 25), ("mapplay0/xaophoi.png", (180, 354), 25)):
        root.add(Node(pic, pos=pos, rect=(0, 0, 326, 75) if "dentuyp" in pic else None), z=z)
    rows = [("shirts", "mapplay0/ao/ao_%d.png", gen_room.SHIRT_ROW),
            ("trousers", "mapplay0/quan/quan_%d.png", gen_room.TROUSER_ROW),
            ("dresses", "mapplay0/vay/vay_%d.png", gen_room.DRESS_ROW),
            ("shoes", "mapplay0/giay/giay_%d.png", gen_room.SHOE_ROW)]
    for name, pattern, row in rows:
        (x, y), fx, fy, _, count = row
        for n in range(1, count + 1):
            node = Node(pattern % n, anchor=(0.5, 1), visible=name in (shown, "shoes"))
            w = node.size()[0]
            x, y = x + fx * w, y + fy * w
            node.pos = (x, y)
            root.add(node, z=40 - n)
    for i, pos in enumerate(gen_room.BAG_SPOTS):
        root.add(Node("mapplay0/tui/tui_%d.png" % (i + 1), pos=pos), z=26)
    # the category buttons: one line, 15 points apart, centred on (400, 45)
    pics = ["mapplay0/itemao.png", "mapplay0/itemquan.png", "mapplay0/itemvay.png"]
    widths = [Node(p).size()[0] for p in pics]
    x = 400 - (sum(widths) + 15 * (len(pics) - 1)) / 2.0
    for p, w in zip(pics, widths):
        root.add(Node(p, pos=(x + w / 2.0, 45)), z=5)
        x += w + 15
    for pic, pos, sc in (("uibutton/btnNextMap.png", (760, 430), 0.7), ("uibutton/btnMoregame.png", (40, 35), 1.0),
                         ("uibutton/btnHome.png", (40, 430), 0.7)):
        root.add(Node(pic, pos=pos, scale=sc), z=50)
    root.add(mommy("room", outfit=outfit), z=0)
    return root


def main():
    print(render(room("shirts"), preview_path("room_start.png")))
    print(render(room("dresses", {"state": 2, "idvay": 3, "idtui": 3, "idgiay": 4}), preview_path("room_dress.png")))
    print(render(room("trousers", {"state": 1, "idao": 4, "idquan": 2, "idgiay": 3, "idtui": 5}),
                 preview_path("room_trousers.png")))


if __name__ == "__main__":
    main()
