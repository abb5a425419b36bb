#!/usr/bin/python3
"""Mommy's clothes: each one as she wears it, and as it hangs in the wardrobe.

The worn pictures are drawn on the body of gen_mommy.py, in design points, and
cut out at the rig's points: shirt centre (639, 286), dress centre (650, 250),
trousers hung from (651, 264), plain skirt centre (654, 210), shoes centre
(663, 64), bags hung from the shoulder (658, 352) or, bags 3 and 6, from the
elbow (673, 294). The wardrobe pictures show the same colours and patterns
seen from the front, hung by the top edge (shoes standing).
"""

import math

import style
from figure import H, flip, cut, centred, hung, sh, flat, line, limb, ell, dot, oval, shine

# id: (colour, pattern, trim colour)
SHIRTS = {
    1: ("#ff7f8e", "collar", "#ffffff"),
    2: ("#ffd23f", "dots", "#ffffff"),
    3: ("#4fcf9f", "stripes", "#ffffff"),
    4: ("#b48cf0", "heart", "#ff5c8a"),
    5: ("#52aef5", "buttons", "#fff27a"),
}
DRESSES = {
    1: ("#f2545b", "dots", "#ffffff"),
    2: ("#c79bf2", "ruffle", "#f3e6ff"),
    3: ("#2fc0c0", "flowers", "#fff27a"),
    4: ("#ff9a3c", "hem_stripes", "#ffffff"),
    5: ("#ff86c2", "bow", "#ffffff"),
}
TROUSERS = {
    1: ("#4a7fd0", "jeans", "#ffd66b"),
    2: ("#d7ae7e", "plain", "#9b6f45"),
    3: ("#f58fb3", "cuffs", "#ffffff"),
    4: ("#62bf62", "pocket", "#2f7f3a"),
    5: ("#9a6ad8", "dots", "#ffffff"),
    6: ("#e8505b", "side_stripe", "#ffffff"),
}
SHOES = {
    1: ("#e8404f", "flats", "#ffffff"),
    2: ("#f2f4fa", "sneakers", "#3f86e0"),
    3: ("#9a6034", "boots", "#f1c27d"),
    4: ("#ff9fc7", "bow", "#ff5c8a"),
    5: ("#ffc93c", "sandals", "#e07b1a"),
    6: ("#3f86e0", "sneakers", "#ffffff"),
}
BAGS = {
    1: ("#ffc53a", "flap", "#e07b1a"),
    2: ("#ef4b5c", "round", "#ffffff"),
    3: ("#ff8fc0", "handbag", "#ffe066"),
    4: ("#4fbf74", "satchel", "#ffe066"),
    5: ("#4b8fe8", "bucket", "#ffffff"),
    6: ("#b5703e", "handbag", "#ffd35c"),
}
SKIRT = "#5b8fd6"

BOX = {
    "shirt": centred(639, 286, 130, 140),
    "dress": centred(650, 250, 150, 220),
    "trousers": hung(651, 264, 112, 200),
    "plain_skirt": centred(654, 210, 116, 92),
    "shoes": centred(663, 64, 80, 72),
    "bag": hung(658, 352, 90, 150),
    "bag_low": hung(673, 294, 64, 84),
}


# --- patterns ------------------------------------------------------------------

def clipped(svg, d, content):
    """Content clipped to the shape d (design points)."""
    cid = svg.uid("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, flip(d)))
    return '<g clip-path="url(#%s)">%s</g>' % (cid, "".join(content))


def pattern(kind, trim, x0, y0, x1, y1):
    """Pattern elements filling the box (design points), to be clipped."""
    out = []
    if kind == "dots":
        step = 12
        row = 0
        y = y1 - 6
        while y > y0 - 6:
            x = x0 + (6 if row % 2 else 0)
            while x < x1 + 6:
                out.append(dot(x, y, 2.6, trim, 0.9))
                x += step
            y -= step * 0.8
            row += 1
    elif kind in ("stripes", "hem_stripes"):
        y = y1 - 8
        while y > y0:
            if kind == "stripes" or y < y0 + 34:
                out.append(flat("M%g %g L%g %g L%g %g L%g %g Z" % (x0 - 5, y, x1 + 5, y, x1 + 5, y - 5, x0 - 5, y - 5),
                                trim, 0.85))
            y -= 14 if kind == "stripes" else 10
    elif kind == "flowers":
        for i, (fx, fy) in enumerate(_spots(x0, y0, x1, y1, 22)):
            for k in range(5):
                a = math.radians(k * 72 + i * 20)
                out.append(dot(fx + math.cos(a) * 3.6, fy + math.sin(a) * 3.6, 2.6, "#ffffff", 0.95))
            out.append(dot(fx, fy, 2.2, trim))
    return out


def _spots(x0, y0, x1, y1, step):
    pts = []
    row = 0
    y = y1 - step * 0.6
    while y > y0:
        x = x0 + step * (0.3 if row % 2 == 0 else 0.8)
        while x < x1:
            pts.append((x, y))
            x += step
        y -= step * 0.85
        row += 1
    return pts


def cloth(svg, d, color, kind, trim, box):
    """A piece of cloth: lit fill, its pattern clipped to it, darker outline on top."""
    out = [style.path(flip(d), svg.radial(color, light=0.3, dark=0.22), stroke=False)]
    pat = pattern(kind, trim, *box)
    if pat:
        out.append(clipped(svg, d, pat))
    out.append(style.path(flip(d), "none", stroke=style.outline_of(color), width=2.5))
    return "".join(out)


def heart_d(x, y, s):
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        x, y - s, x - 1.4 * s, y + 0.1 * s, x - 0.7 * s, y + 1.1 * s, x, y + 0.45 * s,
        x + 0.7 * s, y + 1.1 * s, x + 1.4 * s, y + 0.1 * s, x, y - s))


def bow(svg, x, y, s, color):
    return "".join([
        sh(svg, "M%g %g L%g %g L%g %g Z" % (x, y, x - 1.6 * s, y + s, x - 1.6 * s, y - s), color, 1.5),
        sh(svg, "M%g %g L%g %g L%g %g Z" % (x, y, x + 1.6 * s, y + s, x + 1.6 * s, y - s), color, 1.5),
        ell(svg, x, y, 0.55 * s, 0.55 * s, color, 1.5),
    ])


def details(svg, kind, trim, color, spots):
    """Decorations drawn over a garment at the given points (design points)."""
    out = []
    if kind == "heart":
        x, y = spots["chest"]
        out.append(sh(svg, heart_d(x, y, 9), trim, 2))
    elif kind == "buttons":
        x, y = spots["placket"]
        for k in range(4):
            out.append(ell(svg, x, y - 13 * k, 3, 3, trim, 1.5))
    elif kind == "bow":
        x, y = spots["chest"]
        out.append(bow(svg, x, y, 6, trim))
    return "".join(out)


# --- worn: shirt -----------------------------------------------------------------

SHIRT_BODY = ("M638 353 C648 346 660 346 668 352 C682 351 694 342 697 322 "
              "C700 296 700 262 699 222 C684 217 664 219 646 221 "
              "C626 218 604 220 592 230 C584 238 584 262 586 276 "
              "C591 294 604 302 615 305 C617 326 622 343 638 353 Z")
SHIRT_SLEEVE = ("M666 349 C684 352 698 340 696 320 L694 302 C686 297 672 297 663 301 "
                "L662 330 C662 340 662 346 666 349 Z")
SHIRT_FAR_SLEEVE = ("M624 348 C614 344 612 326 614 306 C620 302 632 302 640 306 L640 340 Z")


def draw_worn_shirt(svg, n):
    color, kind, trim = SHIRTS[n]
    box = (584, 216, 700, 356)
    svg.add(cloth(svg, SHIRT_FAR_SLEEVE, style.darker(color, 0.12), "plain", trim, box))
    svg.add(cloth(svg, SHIRT_BODY, color, kind, trim, box))
    svg.add(flat("M600 232 C620 224 660 222 696 226 L698 222 C680 218 640 218 594 228 Z",
                 style.darker(color, 0.3), 0.4))
    svg.add(cloth(svg, SHIRT_SLEEVE, color, kind, trim, box))
    # neckline
    svg.add(line("M640 351 C648 342 660 342 667 350", style.darker(color, 0.3), 2.5))
    if kind == "collar":
        svg.add(sh(svg, "M640 351 C646 340 654 340 655 344 L653 348 Z", trim, 1.8))
        svg.add(sh(svg, "M667 350 C662 340 656 340 655 344 L657 348 Z", trim, 1.8))
    svg.add(details(svg, kind, trim, color, {"chest": (626, 290), "placket": (632, 330)}))
    svg.add(shine(612, 280, 6, 14, -25, 0.3))


# --- worn: dress -------------------------------------------------------------------

DRESS_BODY = ("M638 353 C648 346 660 346 668 352 C682 351 694 342 697 322 "
              "C700 296 700 262 700 232 C708 200 716 176 722 150 "
              "C696 142 626 142 590 152 C596 176 604 196 612 212 "
              "C594 226 584 244 586 270 C590 292 604 302 615 305 "
              "C617 326 622 343 638 353 Z")


def draw_worn_dress(svg, n):
    color, kind, trim = DRESSES[n]
    box = (580, 140, 724, 356)
    svg.add(cloth(svg, SHIRT_FAR_SLEEVE, style.darker(color, 0.12), "plain", trim, box))
    body_kind = "plain" if kind in ("ruffle", "bow", "hem_stripes") else kind
    svg.add(cloth(svg, DRESS_BODY, color, kind if kind == "hem_stripes" else body_kind, trim, box))
    if kind == "ruffle":
        x = 722
        bumps = []
        while x > 590:
            bumps.append("C%g %g %g %g %g %g" % (x - 3, 138, x - 9, 138, x - 12, 146))
            x -= 12
        ruffle = "M724 158 L722 146 " + " ".join(bumps) + " L588 150 L590 160 C626 152 696 150 724 158 Z"
        svg.add(sh(svg, ruffle, trim, 2, gradient=False))
    # a soft waist line under the bust, above the belly
    svg.add(line("M616 304 C640 300 676 300 698 304", style.darker(color, 0.25), 2, opacity=0.7))
    svg.add(cloth(svg, SHIRT_SLEEVE, color, body_kind, trim, box))
    svg.add(line("M640 351 C648 342 660 342 667 350", style.darker(color, 0.3), 2.5))
    svg.add(details(svg, kind, trim, color, {"chest": (650, 318)}))
    svg.add(shine(608, 270, 6, 14, -25, 0.3))


# --- worn: trousers, skirt -----------------------------------------------------------

# Two legs, not one tube: the far leg behind, in shade, showing beside the near one from the
# knee down; the near leg's front runs from the hip under the belly straight to the knee, with
# the gap between the legs below the seat.
TROUSER_FAR = "M626 232 L660 232 L662 150 L664 78 L640 78 L638 150 C634 176 628 206 626 232 Z"
TROUSER_NEAR = ("M612 236 L700 236 C702 204 696 176 692 150 L684 78 L658 78 "
                "L660 150 C658 164 654 172 648 176 C636 184 624 196 616 210 C612 218 612 228 612 236 Z")
TROUSER_CREASE = "M662 150 C664 120 666 100 668 80"


def draw_worn_trousers(svg, n):
    color, kind, trim = TROUSERS[n]
    box = (595, 64, 707, 264)
    svg.add(cloth(svg, TROUSER_FAR, style.darker(color, 0.3), kind, trim, box))
    svg.add(cloth(svg, TROUSER_NEAR, color, kind, trim, box))
    svg.add(line(TROUSER_CREASE, style.darker(color, 0.25), 1.6, opacity=0.7))
    if kind == "jeans":
        svg.add(line("M662 150 L660 80", style.lighter(color, 0.4), 1.5, opacity=0.8))
        svg.add(line("M682 226 C684 214 690 208 698 206", trim, 1.6, opacity=0.9))
    elif kind == "cuffs":
        svg.add(sh(svg, "M654 90 L686 90 L686 78 L654 78 Z", trim, 1.8, gradient=False))
        svg.add(sh(svg, "M642 90 L664 90 L664 78 L642 78 Z", style.darker(trim, 0.1), 1.8, gradient=False))
    elif kind == "pocket":
        svg.add(sh(svg, "M672 186 L692 186 L692 166 L682 160 L672 166 Z", trim, 1.8, gradient=False))
    elif kind == "side_stripe":
        svg.add(line("M698 232 C700 200 694 170 690 150 L684 80", trim, 4))
    elif kind == "plain":
        svg.add(line("M658 110 L684 110", trim, 2, opacity=0.6))
    svg.add(shine(618, 222, 8, 3, 20, 0.3))


SKIRT_D = ("M606 242 C626 238 676 236 700 242 C704 222 708 196 710 172 "
           "C690 164 622 164 598 172 C600 196 604 222 606 242 Z")


def draw_worn_skirt(svg):
    svg.add(cloth(svg, SKIRT_D, SKIRT, "plain", "#ffffff", (596, 164, 712, 256)))
    svg.add(line("M632 176 C634 196 636 216 638 236", style.darker(SKIRT, 0.25), 1.8, opacity=0.6))
    svg.add(line("M668 172 C670 196 672 216 672 238", style.darker(SKIRT, 0.25), 1.8, opacity=0.6))
    svg.add(line("M602 180 C630 174 680 172 706 180", style.lighter(SKIRT, 0.5), 2.5, opacity=0.8))


# --- shoes -----------------------------------------------------------------------

def _shoe_d(back, top, toe, sole, kind):
    """One shoe facing left; back = heel x, toe = toe x."""
    if kind == "boots":
        return ("M%g %g L%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            back, top + 24, back - 20, top + 24, back - 22, top + 4, toe + 6, top - 2, toe, sole + 4,
            toe + 2, sole - 2, back, sole - 2, back, top + 24))
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        back, top, back - 8, top + 2, toe + 12, top - 2, toe + 2, sole + 8,
        toe - 2, sole + 3, toe + 2, sole - 2, toe + 10, sole - 2,
        back + 2, sole - 2, back + 2, sole + 2, back, top))


def draw_shoe_pair(svg, n, feet):
    """feet: [(heel x, ankle y, toe x, sole y, shade)] far foot first."""
    color, kind, trim = SHOES[n]
    for back, top, toe, sole, shade in feet:
        c = style.darker(color, 0.12) if shade else color
        d = _shoe_d(back, top, toe, sole, kind)
        svg.add(sh(svg, d, c))
        # the sole, ending under the heel rather than sticking out behind it
        svg.add(line([(toe + 3, sole - 0.5), (back - 2, sole - 0.5)],
                     trim if kind == "sneakers" else style.darker(c, 0.35), 3))
        if kind == "sneakers":
            svg.add(line([(toe + 12, sole + 8), (back - 8, top - 2)], trim, 2.5))
            svg.add(dot(toe + 16, sole + 9, 1.4, trim))
        elif kind == "bow":
            svg.add(bow(svg, toe + 12, sole + 9, 3.2, trim))
        elif kind == "sandals":
            svg.add(line([(toe + 6, sole + 7), (back - 10, top)], trim, 2.5))
            svg.add(line([(back - 3, top - 3), (back - 3, sole + 2)], trim, 2.5))
        elif kind == "boots":
            svg.add(line([(back - 21, top + 20), (back, top + 20)], trim, 3))
        elif kind == "flats":
            svg.add(line([(toe + 10, sole + 9), (back - 6, top - 1)], trim, 1.6, opacity=0.8))
        svg.add(shine(toe + 10, sole + 8, 4, 2, 15, 0.5))


WORN_FEET = [(660, 78, 628, 55, True), (680, 76, 646, 52, False)]


def draw_worn_shoes(svg, n):
    draw_shoe_pair(svg, n, WORN_FEET)


# --- bags ----------------------------------------------------------------------------

def draw_bag_shape(svg, n, x, y, w, h):
    """The bag's body with its top-left corner at (x, y) (y up), w x h."""
    color, kind, trim = BAGS[n]
    if kind == "round":
        svg.add(ell(svg, x + w / 2, y - h / 2, w / 2, h / 2, color))
        svg.add(ell(svg, x + w / 2, y - h / 2, w * 0.18, h * 0.18, trim, 1.5))
    elif kind == "bucket":
        # a round-bottomed bucket bag with two white bands
        d = ("M%g %g L%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            x + w * 0.1, y, x + w * 0.9, y, x + w * 1.02, y - h * 0.5, x + w, y - h, x + w / 2, y - h,
            x, y - h, x - w * 0.02, y - h * 0.5, x + w * 0.1, y))
        svg.add(sh(svg, d, color))
        for t in (0.3, 0.55):
            svg.add(line([(x + w * 0.06, y - h * t), (x + w * 0.94, y - h * t)], trim, 3, opacity=0.9))
    else:
        svg.add(sh(svg, style_rect(x, y, w, h, 6 if kind != "handbag" else 8), color))
        if kind in ("flap", "satchel"):
            svg.add(sh(svg, "M%g %g L%g %g L%g %g C%g %g %g %g %g %g Z" % (
                x - 1, y + 1, x + w + 1, y + 1, x + w + 1, y - h * 0.45,
                x + w * 0.7, y - h * 0.6, x + w * 0.3, y - h * 0.6, x - 1, y - h * 0.45),
                style.darker(color, 0.1), 2))
            svg.add(ell(svg, x + w / 2, y - h * 0.52, 3, 3, trim, 1.2))
            if kind == "satchel":
                svg.add(line([(x + w * 0.2, y - h * 0.75), (x + w * 0.8, y - h * 0.75)], trim, 2))
        else:
            svg.add(sh(svg, style_rect(x + w / 2 - 5, y - 4, 10, 6, 2), trim, 1.5))
    svg.add(shine(x + w * 0.28, y - h * 0.3, w * 0.12, h * 0.08, 20, 0.45))


def style_rect(x, y, w, h, r):
    """A rounded rectangle path with its top-left corner at (x, y), y up."""
    return ("M%g %g L%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g L%g %g "
            "C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z" % (
                x + r, y, x + w - r, y, x + w, y, x + w, y, x + w, y - r,
                x + w, y - h + r, x + w, y - h, x + w, y - h, x + w - r, y - h,
                x + r, y - h, x, y - h, x, y - h, x, y - h + r,
                x, y - r, x, y, x, y, x + r, y))


def draw_worn_bag(svg, n):
    color, kind, trim = BAGS[n]
    strap = style.darker(color, 0.3)
    if kind == "handbag":
        # carried in the crook of the near arm: the handles loop over it at the elbow
        svg.add(line("M660 262 C660 296 688 296 688 262", strap, 3.5))
        draw_bag_shape(svg, n, 650, 264, 48, 46)
    else:
        # a strap over the near shoulder, the bag at her hip behind the arm
        svg.add(line("M662 350 C668 352 676 350 680 344 C688 320 688 280 686 252", strap, 3.5))
        w, h = (34, 34) if kind in ("round", "bucket") else (36, 30)
        draw_bag_shape(svg, n, 685 - w / 2, 256, w, h)


# --- wardrobe (front views, hung by the top edge) -------------------------------------

HANGER = "#b98a5a"


def hanger(svg, cx, top, half):
    svg.add(line("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g" % (
        cx - 4, top - 4, cx - 4, top, cx + 4, top, cx + 4, top - 4,
        cx + 4, top - 8, cx, top - 8, cx, top - 12), HANGER, 2.5))
    svg.add(limb([(cx - half, top - 22), (cx, top - 12), (cx + half, top - 22)], HANGER, 4, 1.5))


def wardrobe_shirt(n):
    color, kind, trim = SHIRTS[n]
    W, Hh = 112, 116

    def draw(svg):
        hanger(svg, 56, Hh, 38)
        d = ("M40 %g C46 %g 66 %g 72 %g L92 %g L108 %g L98 %g L88 %g L90 12 "
             "C74 6 38 6 22 12 L24 %g L14 %g L4 %g L20 %g Z" % (
                 Hh - 20, Hh - 26, Hh - 26, Hh - 20, Hh - 26, Hh - 50, Hh - 62, Hh - 56,
                 Hh - 56, Hh - 62, Hh - 50, Hh - 26))
        svg.add(cloth(svg, d, color, kind, trim, (0, 0, W, Hh)))
        svg.add(line("M40 %g C46 %g 66 %g 72 %g" % (Hh - 20, Hh - 32, Hh - 32, Hh - 20),
                     style.darker(color, 0.3), 2.5))
        if kind == "collar":
            svg.add(sh(svg, "M40 %g C46 %g 54 %g 56 %g L52 %g Z" % (Hh - 20, Hh - 36, Hh - 36, Hh - 30, Hh - 22), trim, 1.8))
            svg.add(sh(svg, "M72 %g C66 %g 58 %g 56 %g L60 %g Z" % (Hh - 20, Hh - 36, Hh - 36, Hh - 30, Hh - 22), trim, 1.8))
        svg.add(details(svg, kind, trim, color, {"chest": (56, 50), "placket": (56, Hh - 40)}))
        svg.add(shine(36, 70, 5, 12, -10, 0.3))
    return cut((0, 0, W, Hh), draw)


def wardrobe_dress(n):
    color, kind, trim = DRESSES[n]
    W, Hh = 112, 150

    def draw(svg):
        hanger(svg, 56, Hh, 34)
        d = ("M40 %g C46 %g 66 %g 72 %g L86 %g L94 %g L86 %g C88 %g 92 60 108 10 "
             "C80 2 32 2 4 10 C20 60 24 %g 26 %g L18 %g L26 %g Z" % (
                 Hh - 20, Hh - 26, Hh - 26, Hh - 20, Hh - 24, Hh - 46, Hh - 52, Hh - 70,
                 Hh - 70, Hh - 52, Hh - 46, Hh - 24))
        body_kind = "plain" if kind in ("ruffle", "bow") else kind
        svg.add(cloth(svg, d, color, body_kind, trim, (0, 0, W, Hh)))
        if kind == "ruffle":
            x = 108
            bumps = []
            while x > 6:
                bumps.append("C%g %g %g %g %g %g" % (x - 3, 0, x - 10, 0, x - 13, 6))
                x -= 13
            svg.add(sh(svg, "M110 14 L108 6 " + " ".join(bumps) + " L2 14 C32 8 80 8 110 14 Z",
                       trim, 2, gradient=False))
        svg.add(line("M28 %g C46 %g 66 %g 84 %g" % (Hh - 70, Hh - 74, Hh - 74, Hh - 70),
                     style.darker(color, 0.25), 2, opacity=0.7))
        svg.add(line("M40 %g C46 %g 66 %g 72 %g" % (Hh - 20, Hh - 32, Hh - 32, Hh - 20),
                     style.darker(color, 0.3), 2.5))
        svg.add(details(svg, kind, trim, color, {"chest": (56, Hh - 56)}))
        svg.add(shine(30, 60, 5, 14, -15, 0.3))
    return cut((0, 0, W, Hh), draw)


def wardrobe_trousers(n):
    color, kind, trim = TROUSERS[n]
    W, Hh = 100, 150

    def draw(svg):
        hanger(svg, 50, Hh, 34)
        top = Hh - 24
        d = ("M18 %g L82 %g L88 4 L58 4 L50 %g L42 4 L12 4 Z" % (top, top, top - 54))
        svg.add(cloth(svg, d, color, kind, trim, (0, 0, W, Hh)))
        svg.add(line([(18, top - 8), (82, top - 8)], style.darker(color, 0.3), 2))
        if kind == "jeans":
            svg.add(line([(28, 8), (32, top - 12)], style.lighter(color, 0.4), 1.5, opacity=0.8))
            svg.add(line([(72, 8), (68, top - 12)], style.lighter(color, 0.4), 1.5, opacity=0.8))
            svg.add(line("M22 %g C30 %g 34 %g 36 %g" % (top - 10, top - 12, top - 18, top - 26), trim, 1.6))
            svg.add(line("M78 %g C70 %g 66 %g 64 %g" % (top - 10, top - 12, top - 18, top - 26), trim, 1.6))
        elif kind == "cuffs":
            svg.add(sh(svg, "M12 16 L42 16 L42 4 L12 4 Z", trim, 1.8, gradient=False))
            svg.add(sh(svg, "M58 16 L88 16 L88 4 L58 4 Z", trim, 1.8, gradient=False))
        elif kind == "pocket":
            svg.add(sh(svg, "M20 70 L38 70 L38 52 L29 46 L20 52 Z", trim, 1.8, gradient=False))
            svg.add(sh(svg, "M62 70 L80 70 L80 52 L71 46 L62 52 Z", trim, 1.8, gradient=False))
        elif kind == "side_stripe":
            svg.add(line([(14, 8), (19, top - 10)], trim, 4))
            svg.add(line([(86, 8), (81, top - 10)], trim, 4))
        elif kind == "plain":
            svg.add(line([(14, 34), (42, 34)], trim, 2, opacity=0.6))
            svg.add(line([(58, 34), (86, 34)], trim, 2, opacity=0.6))
        svg.add(shine(28, top - 20, 5, 12, -10, 0.3))
    return cut((0, 0, W, Hh), draw)


def wardrobe_shoes(n):
    W, Hh = 96, 60

    def draw(svg):
        svg.add(oval(50, 5, 44, 4, "#3a2410", 0.15))
        # the pair seen from the side, a little apart, toes left
        draw_shoe_pair(svg, n, [(62, 40, 24, 10, True), (86, 38, 48, 6, False)])
    return cut((0, 0, W, Hh), draw)


def wardrobe_bag(n):
    color, kind, trim = BAGS[n]
    W, Hh = 52, 70
    strap = style.darker(color, 0.3)

    def draw(svg):
        if kind == "handbag":
            svg.add(line("M14 40 C14 66 38 66 38 40", strap, 3.5))
            draw_bag_shape(svg, n, 4, 42, 44, 38)
        else:
            svg.add(line("M10 38 C8 58 16 66 26 66 C36 66 44 58 42 38", strap, 3))
            w, h = (40, 40) if kind in ("round", "bucket") else (42, 34)
            draw_bag_shape(svg, n, 26 - w / 2, 42, w, h)
    return cut((0, 0, W, Hh), draw)


# --- pictures ---------------------------------------------------------------------

def pictures():
    out = []
    for n in SHIRTS:
        out.append(("character/ao_%d.png" % n, cut(BOX["shirt"], lambda s, n=n: draw_worn_shirt(s, n))))
        out.append(("mapplay0/ao/ao_%d.png" % n, wardrobe_shirt(n)))
    for n in DRESSES:
        out.append(("character/vay_%d.png" % n, cut(BOX["dress"], lambda s, n=n: draw_worn_dress(s, n))))
        out.append(("mapplay0/vay/vay_%d.png" % n, wardrobe_dress(n)))
    for n in TROUSERS:
        out.append(("character/quan_%d.png" % n, cut(BOX["trousers"], lambda s, n=n: draw_worn_trousers(s, n))))
        out.append(("mapplay0/quan/quan_%d.png" % n, wardrobe_trousers(n)))
    for n in SHOES:
        out.append(("character/giay_%d.png" % n, cut(BOX["shoes"], lambda s, n=n: draw_worn_shoes(s, n))))
        out.append(("mapplay0/giay/giay_%d.png" % n, wardrobe_shoes(n)))
    for n in BAGS:
        box = BOX["bag_low"] if n in (3, 6) else BOX["bag"]
        out.append(("character/tui_%d.png" % n, cut(box, lambda s, n=n: draw_worn_bag(s, n))))
        out.append(("mapplay0/tui/tui_%d.png" % n, wardrobe_bag(n)))
    out.append(("character/vaydon.png", cut(BOX["plain_skirt"], draw_worn_skirt)))
    return out
