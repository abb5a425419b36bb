#!/usr/bin/python3
"""Previews of the four shops, laid out as the game lays them out, mid-turn:
a wish in the thought bubble and goods already in the stroller.  Also the
home menu over the food market's pieces (mirrored), and a sheet of every
shop's goods side by side so they can be compared at a glance.

    preview_shops.py [food|fruit|toys|cosmetics|menu|sheets ...]

Writes PNGs to build/previews/ and prints, for each shop, any good that has
no shelf board under it.  Run make_pictures.py first.
"""

import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import compose as C  # noqa: E402
from compose import Node  # noqa: E402
import gen_shop_kit as K  # noqa: E402

BUBBLE = (553, 346)


def _exists(pic):
    return os.path.exists(os.path.join(C.ASSETS, pic))


def _add_if(parent, node, z):
    if node.pic is None or _exists(node.pic):
        parent.add(node, z=z)


def _bubble(root, pic):
    _add_if(root, Node("utity/tip.png", pos=BUBBLE, scale=1.2), 30)
    root.add(Node(pic, pos=BUBBLE, scale=0.8), z=30)


def _buttons(root, street=True):
    for pic, pos, sc in (("uibutton/btnNextMap.png", (760, 430), 0.7), ("uibutton/btnMoregame.png", (40, 35), 1),
                         ("uibutton/btnHome.png", (40, 430), 0.7)):
        if pic.endswith("btnNextMap.png") and not street:
            continue
        _add_if(root, Node(pic, pos=pos, scale=sc), 50)


def _mommy(variant, items):
    if all(_exists(p) for _, p, *_ in C.RIG if "%" not in p):
        return C.mommy(variant, items=items)
    # before the rig's pictures exist: the given goods alone, where they land
    box = Node(name="momyNode")
    dx = C.SHIFT[variant][0]
    for i, pic in enumerate(items):
        (x, y), anchor = C.STROLLER_SPOTS[i % 3]
        box.add(Node(pic, pos=(x + dx, y), anchor=anchor, rotation=8.0), z=21)
    box.z = 30
    return box


def _surf(pic):
    return cairo.ImageSurface.create_from_png(os.path.join(C.ASSETS, pic))


def _check(shop, shelves, goods):
    """shelves: (picture, bottom-left x, y); goods: (name, picture, centre x, bottom y)."""
    surfs = [(_surf(p), x, y) for p, x, y in shelves]
    items = []
    for name, pic, cx, bottom in goods:
        items.append((name, cx, bottom, _surf(pic).get_width()))
    msgs = K.standing_problems(surfs, items)
    for m in msgs:
        print("%s: %s" % (shop, m))
    return msgs


# ------------------------------------------------------------ food market

def food_layout(content):
    import gen_food as F
    corners = F.row_corners()
    nodes = {}
    for j, n in enumerate(F.LOWER):
        nodes[n] = content.add(Node("mapplay1/1_%d.png" % n, pos=corners[n], anchor=(1, 0)), z=20 - j)
    for k, n in enumerate(F.UPPER):
        nodes[n] = content.add(Node("mapplay1/1_%d.png" % n, pos=corners[n], anchor=(1, 0)), z=20 - k)
    return nodes


def food():
    import gen_food as F
    root = Node()
    root.add(Node("mapplay1/backgroundplay.png", anchor=(0, 0)), z=-1)
    content = root.add(Node(name="content"), z=1)
    _add_if(content, Node("bggirl/bg-girl_0000.png", pos=(420, 324), rect=(0, 0, 158, 233)), 1)
    content.add(Node("mapplay1/banleft.png", anchor=(0, 0)), z=2)
    content.add(Node("mapplay1/khungright.png", pos=(800, 0), anchor=(1, 0)), z=2)
    nodes = food_layout(content)
    for n in (8, 6):
        nodes[n].visible = False
    content.add(_mommy("shop", ["mapplay1/1_8.png", "mapplay1/1_6.png"]), z=30)
    _bubble(root, "mapplay1/1_9.png")
    _buttons(root)
    out = C.render(root, C.preview_path("shop_food.png"))
    goods = []
    corners = F.row_corners()
    for n, (name, w, h) in F.FOODS.items():
        goods.append((name, "mapplay1/1_%d.png" % n, corners[n][0] - w / 2.0, corners[n][1]))
    _check("food", [("mapplay1/banleft.png", 0, 0)], goods)
    return out


def menu():
    root = Node()
    root.add(Node("mapplay1/backgroundplay.png", anchor=(0, 0)), z=-1)
    _add_if(root, Node("bggirl/bg-girl_0000.png", pos=(300, 324), rect=(0, 0, 158, 233)), 0)
    content = root.add(Node(pos=(800, 0), scale=(-1, 1), name="content"), z=1)
    content.add(Node("mapplay1/banleft.png", anchor=(0, 0)), z=2)
    content.add(Node("mapplay1/khungright.png", pos=(800, 0), anchor=(1, 0)), z=2)
    food_layout(content)
    box = Node(name="momyNode")
    for part in C.mommy_parts("menu"):
        box.add(part)
    content.add(box, z=30)
    _add_if(root, Node("home/logo.png", pos=(568, 346)), 10)
    _add_if(root, Node("home/play.png", pos=(568, 130)), 10)
    _add_if(root, Node("uibutton/btnMoregame.png", pos=(45, 45)), 10)
    return C.render(root, C.preview_path("menu_over_food.png"))



# ------------------------------------------------------------ fruit shop

def fruit():
    import gen_fruit as F
    root = Node()
    root.add(Node("mapplay2/backgroundplay.png", anchor=(0, 0)), z=-1)
    content = root.add(Node(name="content"), z=1)
    content.add(_mommy("shop", ["mapplay2/item_28.png", "mapplay2/item_2.png", "mapplay2/item_12.png"]), z=30)
    for pic, pos, anchor, z in (("mapplay2/ban1.png", (0, 60), (0, 0), 2), ("mapplay2/ban2.png", (0, 60), (0, 0), 2),
                                ("mapplay2/ban4.png", (125, 0), (0, 0), 22), ("mapplay2/ban5.png", (0, 0), (0, 0), 22),
                                ("mapplay2/ban3.png", (800, 0), (1, 0), 30)):
        content.add(Node(pic, pos=pos, anchor=anchor), z=z)
    for n in range(1, 33):
        if n in (27, 2, 12):
            continue
        content.add(Node("mapplay2/item_%d.png" % n, pos=F.POS[n]), z=20)
    _bubble(root, "mapplay2/item_22.png")
    _buttons(root)
    out = C.render(root, C.preview_path("shop_fruit.png"))
    goods = [(F.KIND[n][0] + str(n), "mapplay2/item_%d.png" % n, F.POS[n][0], F.bottoms(n)[1])
             for n in range(1, 33)]
    _check("fruit", [("mapplay2/ban1.png", 0, 60), ("mapplay2/ban2.png", 0, 60)], goods)
    return out


# ------------------------------------------------------------ toy shop

def toys():
    import gen_toys as T
    root = Node()
    root.add(Node("mapplay3/backgroundplay.png", anchor=(0, 0)), z=-1)
    content = root.add(Node(name="content"), z=1)
    content.add(Node("mapplay3/ban1.png", anchor=(0, 0)), z=2)
    content.add(Node("mapplay3/otodichuyen.png", pos=(520, 300)), z=1)
    content.add(Node("mapplay3/otodichuyen.png", pos=(330, 320), mirror=True), z=1)
    content.add(Node("mapplay3/ban2.png", pos=(0, 480), anchor=(0, 1)), z=1)
    content.add(Node("mapplay3/ban4.png", pos=(800, 0), anchor=(1, 0)), z=1)
    content.add(Node("mapplay3/ban5.png", pos=(40, 480), anchor=(0, 1)), z=20)
    content.add(_mommy("shop", ["mapplay3/item_4.png", "mapplay3/item_9.png"]), z=30)
    for n in range(1, 18):
        content.add(Node("mapplay3/item_%d.png" % n, pos=T.POS[n], visible=n not in (4, 9)), z=20)
    _bubble(root, "mapplay3/item_3.png")
    _buttons(root)
    out = C.render(root, C.preview_path("shop_toys.png"))
    goods = [(T.TOYS[n][0], "mapplay3/item_%d.png" % n, T.POS[n][0], T.bottom(n)) for n in range(1, 18)]
    _check("toys", [("mapplay3/ban1.png", 0, 0)], goods)
    return out


# ------------------------------------------------------------ cosmetics shop

LETTER_HOMES = [("m", (170, 385)), ("a", (205, 383)), ("k", (238, 387)), ("e", (255, 383)), ("u", (294, 385)),
                ("p", (321, 382))]


def cosmetics():
    import gen_cosmetics as G
    root = Node()
    root.add(Node("mapplay4/backgroundplay.png", anchor=(0, 0)), z=-1)
    content = root.add(Node(name="content"), z=1)
    content.add(Node("mapplay4/ban1.png", anchor=(0, 0)), z=2)
    content.add(Node("mapplay3/otodichuyen.png", pos=(560, 300)), z=1)
    content.add(Node("mapplay3/otodichuyen.png", pos=(420, 310), mirror=True), z=1)
    for pic, pos, anchor, z in (("mapplay4/ban2.png", (0, 480), (0, 1), 1), ("mapplay4/ban4.png", (800, 130), (1, 0), 1),
                                ("mapplay4/ban5.png", (100, 456), (0, 1), 0), ("mapplay4/ban6.png", (230, 480), (0.5, 1), 4),
                                ("mapplay4/ban7.png", (230, 470), (0.5, 1), 3), ("mapplay4/den1.png", (90, 420), (0.5, 1), 2),
                                ("mapplay4/den2.png", (230, 380), (0.5, 1), 2), ("mapplay4/den3.png", (370, 420), (0.5, 1), 2)):
        content.add(Node(pic, pos=pos, anchor=anchor), z=z)
    content.add(_mommy("cosmetics", ["mapplay4/item_2.png", "mapplay4/item_6.png", "mapplay4/item_13.png"]), z=30)
    for n in range(1, 23):
        content.add(Node("mapplay4/item_%d.png" % n, pos=G.POS[n], visible=n not in (2, 6, 13)), z=20)
    for ch, home in LETTER_HOMES:
        content.add(Node("mapplay4/%s.png" % ch, pos=home), z=21)
    _bubble(root, "mapplay4/item_22.png")
    _buttons(root, street=False)
    out = C.render(root, C.preview_path("shop_cosmetics.png"))
    goods = [(G.GOODS[n][0] + str(n), "mapplay4/item_%d.png" % n, G.POS[n][0], G.bottom(n)) for n in range(1, 23)]
    _check("cosmetics", [("mapplay4/ban1.png", 0, 0)], goods)
    return out

# ------------------------------------------------------------ sheets

def sheet(name, pics, cols=8, cell=96):
    rows = (len(pics) + cols - 1) // cols
    root = Node()
    for i, pic in enumerate(pics):
        cx = cell / 2 + (i % cols) * cell
        cy = rows * cell - (cell / 2 + (i // cols) * cell)
        root.add(Node(pic, pos=(cx, cy)), z=1)
    return C.render(root, C.preview_path("goods_%s.png" % name), background=(0.97, 0.93, 0.86),
                    size=(cols * cell, rows * cell))


def sheets():
    out = []
    out.append(sheet("food", ["mapplay1/1_%d.png" % n for n in range(1, 16)]))
    for shop, n in (("fruit", 32), ("toys", 17), ("cosmetics", 22)):
        folder = {"fruit": "mapplay2", "toys": "mapplay3", "cosmetics": "mapplay4"}[shop]
        pics = ["%s/item_%d.png" % (folder, i) for i in range(1, n + 1)]
        if all(_exists(p) for p in pics):
            out.append(sheet(shop, pics))
    return out


SHOPS = {"food": food, "menu": menu, "sheets": sheets}


def _register_later_shops():
    for name in ("fruit", "toys", "cosmetics"):
        fn = globals().get(name)
        if fn:
            SHOPS[name] = fn


if __name__ == "__main__":
    _register_later_shops()
    for name in (sys.argv[1:] or list(SHOPS)):
        r = SHOPS[name]()
        for p in (r if isinstance(r, list) else [r]):
            print(os.path.relpath(p, C.REPO))
