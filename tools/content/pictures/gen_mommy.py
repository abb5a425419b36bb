#!/usr/bin/python3
"""Mommy: one figure in design points, cut into the pictures of her rig.

She stands on the right of a shop facing left in a three-quarter view, both
hands on the stroller's handle (head top at y 431, shoes at about y 64). Every
part is drawn where it belongs in that one figure and cut out with a box whose
anchor lands on the rig's point for that part, so the parts meet when the game
puts them together. Her clothes are in gen_clothes.py, on the same body.
"""

import math

import style
from figure import H, flip, cut, centred, hung, sh, flat, line, limb, ell, dot, oval, shine

SKIN = "#f9d3b8"
SKIN_SHADE = "#efbf9f"
CHEEK = "#ff8f9a"
HAIR = "#8b5433"
HAIR_DARK = "#6e3f24"
EYE = "#5b3a26"
LIP = "#e0606e"

# Boxes (x0, y0, x1, y1) in design points; each one's anchor sits on the rig's point.
BOX = {
    "shadow": centred(520, 37, 400, 44),
    "stroller_back": centred(490, 162, 220, 240),
    "stroller_front": centred(505, 132, 250, 264),
    "body": centred(641, 208, 120, 288),
    "right_leg": hung(655, 244, 40, 180),
    "head": hung(659, 431, 100, 110),
    "left_upper_arm": centred(678, 314, 34, 64),
    "left_forearm": centred(651, 274, 58, 44),
    "left_hand": centred(615, 255, 50, 24),
    "right_upper_arm": centred(627, 316, 32, 60),
    "right_forearm": centred(605, 283, 44, 38),
    "right_hand": centred(575, 260, 28, 24),
    "nose": centred(646, 388, 16, 24),
    "eye": centred(648, 389, 56, 28),
    "mouth": centred(646, 370, 24, 16),
    "eyelash": centred(649, 399, 60, 24),
    "hair": centred(654, 379, 110, 130),
}

# Eyes of the three-quarter face: the far eye smaller, the near eye larger.
FAR_EYE = (632, 389, 6.2, 8.0)
NEAR_EYE = (661, 389, 7.4, 9.2)


# --- body ------------------------------------------------------------------

def torso_d():
    """Neck, shoulders, the round belly (forward, to the left) and the hips."""
    return ("M648 358 L664 356 L666 344 C678 344 690 336 692 318 "
            "C694 290 692 240 690 196 C688 186 684 180 676 178 L654 178 "
            "C642 184 632 204 620 214 C600 222 588 240 588 258 "
            "C588 280 600 296 618 302 C620 320 622 336 634 344 L646 346 Z")


def draw_body(svg):
    # the near leg (her left), bare under the skirt; trousers cover it
    svg.add(sh(svg, "M654 190 C655 150 659 110 661 74 C661 68 677 68 678 74 "
                    "C680 110 684 150 688 190 Z", SKIN, gradient=False))
    svg.add(flat("M670 180 C672 140 676 110 676 78 L678 78 C680 112 684 150 686 180 Z",
                 SKIN_SHADE, 0.8))
    svg.add(sh(svg, torso_d(), SKIN))
    svg.add(shine(604, 274, 8, 14, -20, 0.35))


def draw_right_leg(svg):
    # the far leg, a little darker, behind the body
    svg.add(sh(svg, "M638 244 C639 190 643 120 645 74 C645 68 660 68 661 74 "
                    "C662 120 664 190 668 244 Z", SKIN_SHADE, gradient=False))


def draw_left_upper_arm(svg):
    svg.add(limb([(676, 334), (680, 300)], SKIN, 17))


def draw_left_forearm(svg):
    # The elbow, lying on the shirt in front of the belly, ends round inside the picture; the
    # wrist runs on under the hand.
    svg.add(limb([(668, 284), (650, 270), (632, 260)], SKIN, 14))


def draw_left_hand(svg):
    # a fist round the handle bar, thumb on top
    svg.add(sh(svg, "M606 260 C604 250 612 244 622 246 C630 247 636 252 635 259 "
                    "C634 266 626 268 618 267 C610 266 606 264 606 260 Z", SKIN))
    svg.add(line("M611 253 C614 249 619 248 623 249", style.outline_of(SKIN), 1.6))
    svg.add(line("M610 258 C613 255 618 254 622 255", style.outline_of(SKIN), 1.4))
    svg.add(sh(svg, "M613 263 C616 268 624 269 629 266 C626 263 620 262 613 263 Z", SKIN, 1.8))
    svg.add(shine(617, 263, 4, 1.8, 10, 0.45))


def draw_right_upper_arm(svg):
    svg.add(limb([(630, 334), (626, 302)], SKIN_SHADE, 15))


def draw_right_forearm(svg):
    svg.add(limb([(624, 296), (604, 280), (588, 268)], SKIN_SHADE, 12))


def draw_right_hand(svg):
    svg.add(sh(svg, "M566 262 C564 254 570 249 578 250 C585 251 589 256 588 262 "
                    "C587 268 580 270 574 269 C568 268 566 266 566 262 Z", SKIN_SHADE))
    svg.add(line("M569 256 C572 253 576 252 580 253", style.outline_of(SKIN_SHADE), 1.4))
    svg.add(shine(574, 265, 3.5, 1.6, 10, 0.4))


# --- head and face -----------------------------------------------------------

def face_d():
    # three-quarter face turned left: the chin towards the lower left
    return ("M624 400 C622 420 640 428 656 428 C674 428 684 414 684 396 "
            "C684 376 678 362 666 354 C656 348 644 348 636 354 "
            "C627 361 622 378 624 400 Z")


def draw_head(svg):
    # the back of the long hair, behind the face and falling over her back
    svg.add(sh(svg, "M622 404 C616 426 636 432 660 431 C690 430 704 410 704 382 "
                    "C706 360 706 336 700 322 C692 318 684 320 680 328 "
                    "C676 350 670 360 660 362 C640 364 624 380 622 404 Z", HAIR_DARK))
    # the ear peeks out from under the hair
    svg.add(sh(svg, "M676 392 C680 398 688 396 688 388 C688 380 682 376 677 380 Z", SKIN, 2))
    svg.add(sh(svg, face_d(), SKIN))
    # rosy cheeks and a soft shade under the jaw
    svg.add(oval(630, 373, 7, 5, CHEEK, 0.55), oval(667, 372, 9, 6, CHEEK, 0.55))
    svg.add(flat("M640 356 C650 350 664 352 672 360 C662 356 650 355 640 356 Z", "#c98a6a", 0.35))
    svg.add(shine(640, 414, 9, 4, 15, 0.35))


def draw_nose(svg):
    # the tip's curl ends inside the picture, not cut flat at its lower edge
    svg.add(line("M644 386.5 C640 382.5 639 379.5 643 378.5", "#d08a6c", 2.2))
    svg.add(dot(645, 380.5, 1.2, "#ffffff", 0.6))


def _eye(svg, cx, cy, rx, ry):
    svg.add(style.path(flip("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx - rx, cy, cx - rx, cy + ry * 1.15, cx + rx, cy + ry * 1.15, cx + rx, cy,
        cx + rx, cy - ry * 1.15, cx - rx, cy - ry * 1.15, cx - rx, cy)),
        "#ffffff", stroke="#6b4a36", width=1.8))
    # a big round iris looking left, with two catch-lights
    svg.add(ell(svg, cx - rx * 0.18, cy - ry * 0.05, rx * 0.78, ry * 0.86, "#6b4128", 1.2))
    svg.add(dot(cx - rx * 0.18, cy - ry * 0.1, rx * 0.42, "#2e1a10"))
    svg.add(dot(cx - rx * 0.42, cy + ry * 0.32, rx * 0.3, "#ffffff"))
    svg.add(dot(cx + rx * 0.12, cy - ry * 0.35, rx * 0.14, "#ffffff", 0.9))


def draw_eye(svg):
    _eye(svg, *FAR_EYE)
    _eye(svg, *NEAR_EYE)


def draw_eyelid(svg):
    # closed eyes: a smiling lid line with the lashes down, on skin
    for cx, cy, rx, ry in (FAR_EYE, NEAR_EYE):
        svg.add(flat("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx - rx - 1, cy, cx - rx - 1, cy + ry * 1.25, cx + rx + 1, cy + ry * 1.25, cx + rx + 1, cy,
            cx + rx + 1, cy - ry * 1.25, cx - rx - 1, cy - ry * 1.25, cx - rx - 1, cy), SKIN))
        svg.add(line("M%g %g C%g %g %g %g %g %g" % (
            cx - rx, cy, cx - rx * 0.4, cy - ry * 0.55, cx + rx * 0.4, cy - ry * 0.55, cx + rx, cy),
            "#5b3a26", 2.2))
        for t in (-0.5, 0.0, 0.5):
            x = cx + rx * t
            svg.add(line([(x, cy - ry * 0.42), (x - 1.5, cy - ry * 0.8)], "#5b3a26", 1.4))


def draw_eyelash(svg):
    # upper lash lines with a flick at the outer corner, and thin brows above
    for (cx, cy, rx, ry), flick in ((FAR_EYE, -1), (NEAR_EYE, 1)):
        top = cy + ry * 0.9
        svg.add(line("M%g %g C%g %g %g %g %g %g" % (
            cx - rx - 0.5, cy + ry * 0.35, cx - rx * 0.5, top + 1.5, cx + rx * 0.5, top + 1.5,
            cx + rx + 0.5, cy + ry * 0.35), "#3b2214", 2.6))
        ox = cx + flick * (rx + 0.5)
        svg.add(line([(ox, cy + ry * 0.35), (ox + flick * 4, cy + ry * 0.35 + 3)], "#3b2214", 2))
        ox2 = cx + flick * rx * 0.6
        svg.add(line([(ox2, top), (ox2 + flick * 3, top + 3.5)], "#3b2214", 1.6))
        svg.add(line("M%g %g C%g %g %g %g %g %g" % (
            cx - rx, top + 5.5, cx - rx * 0.4, top + 8, cx + rx * 0.4, top + 8, cx + rx + 1, top + 6),
            "#7a4a2e", 1.8))


def draw_mouth_rest(svg):
    svg.add(line("M638 371 C642 366 650 366 654 371", LIP, 2.6))
    svg.add(dot(655, 372, 0.9, LIP))


def draw_mouth_open(svg):
    svg.add(sh(svg, "M637 373 C640 364 652 364 655 373 C650 375 642 375 637 373 Z", "#b8404e", 1.8,
               gradient=False))
    svg.add(flat("M641 367 C644 365 648 365 651 367 C648 369 644 369 641 367 Z", "#ff9aa6"))
    svg.add(flat("M639 372.5 C644 374 650 374 654 372.5 L653 371 C648 372 644 372 640 371 Z",
                 "#ffffff", 0.95))


def draw_hair(svg):
    # fringe sweeping across the forehead, from her back towards the front
    svg.add(sh(svg, "M622 404 C616 424 636 436 660 434 C682 432 698 420 700 404 "
                    "C692 410 680 414 668 412 C660 418 644 418 636 410 "
                    "C632 414 628 412 626 408 C624 406 623 405 622 404 Z", HAIR))
    # the lock framing the far cheek (kept left of the far eye)
    svg.add(sh(svg, "M624 412 C614 400 612 376 616 356 C618 346 620 338 626 332 "
                    "C626 346 622 360 623 376 C624 390 626 400 628 408 Z", HAIR))
    # the long hair falling behind the ear and down her back
    svg.add(sh(svg, "M690 418 C702 408 706 380 704 352 C704 336 708 324 704 316 "
                    "C696 318 688 324 684 332 C682 352 680 370 682 386 "
                    "C684 398 684 410 690 418 Z", HAIR))
    svg.add(line("M640 426 C652 430 668 428 682 420", style.lighter(HAIR, 0.45), 2.4, opacity=0.7))
    svg.add(line("M694 400 C697 380 696 360 697 336", style.darker(HAIR, 0.2), 1.6, opacity=0.6))
    svg.add(shine(648, 428, 10, 2.6, -5, 0.4))


# --- stroller ----------------------------------------------------------------

FRAME = "#7b8598"
TUB = "#ff9fb6"  # soft pink tub
TUB_INNER = "#d9758f"
WHEEL = "#5d6170"
HUB = "#e8ecf4"


def _wheel(svg, cx, cy, r):
    svg.add(ell(svg, cx, cy, r, r, WHEEL, 2.5))
    svg.add(ell(svg, cx, cy, r * 0.55, r * 0.55, HUB, 2, gradient=True))
    for i in range(6):
        a = math.radians(i * 60 + 15)
        svg.add(line([(cx, cy), (cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5)],
                     "#a7adbb", 1.5))
    svg.add(dot(cx, cy, r * 0.16, "#8c93a3"))
    svg.add(shine(cx - r * 0.45, cy + r * 0.45, r * 0.3, r * 0.12, 40, 0.45))


def draw_stroller_back(svg):
    # the far wheels and legs of the frame, seen through under the tub
    svg.add(limb([(452, 110), (440, 56)], "#6a7386", 5))
    svg.add(limb([(556, 112), (572, 58)], "#6a7386", 5))
    _wheel(svg, 440, 56, 20)
    _wheel(svg, 572, 58, 20)
    # the opening of the basket: its far rim and the inside, where things sit
    svg.add(sh(svg, "M404 170 C404 190 450 196 498 196 C548 196 594 190 594 170 "
                    "C594 154 548 148 498 148 C450 148 404 154 404 170 Z", TUB_INNER, 2.5))
    svg.add(flat("M414 168 C420 146 440 126 498 122 C556 126 580 146 586 168 "
                 "C560 180 440 180 414 168 Z", style.darker(TUB_INNER, 0.25), 0.7))
    svg.add(line("M406 174 C420 192 576 192 592 174", style.lighter(TUB, 0.3), 3))


def draw_stroller_front(svg):
    # the near legs of the frame and the near wheels
    svg.add(limb([(450, 104), (432, 36)], FRAME, 6))
    svg.add(limb([(556, 104), (572, 36)], FRAME, 6))
    svg.add(limb([(432, 62), (572, 62)], FRAME, 4))
    _wheel(svg, 432, 34, 26)
    _wheel(svg, 572, 34, 26)
    # the tub's near wall, in front of whatever lies in the basket
    svg.add(sh(svg, "M400 170 C398 132 430 98 498 96 C566 98 600 132 598 170 "
                    "C580 154 540 148 498 148 C456 148 418 154 400 170 Z", TUB))
    # a band of little hearts along the side
    svg.add(line("M412 146 C440 132 556 132 586 146", style.lighter(TUB, 0.55), 5, opacity=0.8))
    for x in (440, 470, 500, 530, 560):
        y = 137 if x in (470, 500, 530) else 139
        svg.add(sh(svg, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            x, y - 5, x - 7, y + 1, x - 3, y + 6, x, y + 3, x + 3, y + 6, x + 7, y + 1, x, y - 5),
            "#ff5c86", 1.2, gradient=False))
    svg.add(line("M400 170 C418 154 456 148 498 148 C540 148 580 154 598 170",
                 style.darker(TUB, 0.35), 5))
    svg.add(shine(430, 150, 12, 5, 30, 0.45))
    # the push handle: two posts up from the back of the tub to the bar she holds
    svg.add(limb([(588, 162), (598, 206), (622, 254)], FRAME, 6))
    svg.add(limb([(578, 160), (570, 198), (566, 258)], style.darker(FRAME, 0.15), 5))
    svg.add(limb([(560, 260), (630, 254)], "#4f5566", 8))
    svg.add(line([(562, 262), (628, 256)], "#8d94a6", 2, opacity=0.8))


def draw_shadow(svg):
    blur = svg.soft_blur(4)
    svg.add('<ellipse cx="520" cy="%g" rx="186" ry="13" fill="#3a2410" fill-opacity="0.22" filter="%s"/>'
            % (H - 37, blur))


# --- the game's icon: Mommy's face -------------------------------------------

def icon_svg(size):
    """Mommy's head and hair on a warm rounded tile, size x size pixels."""
    s = style.Svg(size, size)
    body = []
    for i, fn in enumerate((draw_head, draw_eye, draw_nose, draw_mouth_rest, draw_eyelash, draw_hair)):
        part = style.Svg(size, size)
        part._n = 100 * (i + 1)
        fn(part)
        s.defs.extend(part.defs)
        body.extend(part.body)
    bg = s.radial("#ffd7a8", cx=0.36, cy=0.3, r=0.8)
    k = size / 100.0
    tile = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" '
            'stroke-width="%g"/>' % (3 * k, 3 * k, 94 * k, 94 * k, 22 * k, bg,
                                     style.outline_of("#ffb877"), 3 * k))
    # the head and hair span about x 604..712 and y 312..438 in design points
    x0, x1, top, bottom = 604.0, 712.0, H - 438.0, H - 312.0
    f = 0.84 * size / (bottom - top)
    tx = size / 2.0 - f * (x0 + x1) / 2.0
    ty = size * 0.53 - f * (top + bottom) / 2.0
    face = style.group(body, transform="translate(%g %g) scale(%g)" % (tx, ty, f))
    clip = '<clipPath id="tile"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>' % (
        3 * k, 3 * k, 94 * k, 94 * k, 22 * k)
    return style.doc(size, size, tile + '<g clip-path="url(#tile)">%s</g>' % face, clip + "".join(s.defs))


# --- pictures -----------------------------------------------------------------

PARTS = [
    ("character/shadow-mama.png", "shadow", draw_shadow),
    ("character/xedaymattrong.png", "stroller_back", draw_stroller_back),
    ("character/xedaymatngoai.png", "stroller_front", draw_stroller_front),
    ("character/body.png", "body", draw_body),
    ("character/chanphai.png", "right_leg", draw_right_leg),
    ("character/dau.png", "head", draw_head),
    ("character/baptaytrai.png", "left_upper_arm", draw_left_upper_arm),
    ("character/khuutaytrai.png", "left_forearm", draw_left_forearm),
    ("character/baptayphai.png", "right_upper_arm", draw_right_upper_arm),
    ("character/khuutayphai.png", "right_forearm", draw_right_forearm),
    ("character/mui.png", "nose", draw_nose),
    ("character/mimat.png", "eye", draw_eyelid),
    ("character/mat.png", "eye", draw_eye),
    ("character/miengbt.png", "mouth", draw_mouth_rest),
    ("character/miengnoi.png", "mouth", draw_mouth_open),
    ("character/longmi.png", "eyelash", draw_eyelash),
    ("character/toc.png", "hair", draw_hair),
]


def hand_sheet():
    """character/bantay.png, 78 x 24: the right hand in x 0..28, the left in x 28..78."""
    s = style.Svg(78, 24)
    groups = []
    for (x_at, w, name, fn) in ((0, 28, "right_hand", draw_right_hand), (28, 50, "left_hand", draw_left_hand)):
        x0, y0, x1, y1 = BOX[name]
        part = style.Svg(w, 24)
        part._n = 50 * (x_at + 1)
        fn(part)
        s.defs.extend(part.defs)
        cid = "clip%d" % x_at
        s.defs.append('<clipPath id="%s"><rect x="%d" y="0" width="%d" height="24"/></clipPath>' % (cid, x_at, w))
        inner = style.group(part.body, transform="translate(%g %g)" % (x_at - x0, -(H - y1)))
        groups.append('<g clip-path="url(#%s)">%s</g>' % (cid, inner))
    return style.doc(78, 24, "".join(groups), "".join(s.defs))


def pictures():
    out = [(path, cut(BOX[box], fn)) for path, box, fn in PARTS]
    out.append(("character/bantay.png", hand_sheet()))
    return out


def write_icons(folder):
    """The desktop icon drawn from Mommy's face: tovalune.svg and its 48 and 256 px PNGs."""
    import os
    import subprocess
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tovalune.svg"), "w", encoding="utf-8") as f:
        f.write(icon_svg(256))
    for size in (48, 256):
        subprocess.run(["rsvg-convert", "--format", "png", "--output",
                        os.path.join(folder, "tovalune-%d.png" % size)],
                       input=icon_svg(size).encode("utf-8"), check=True)


if __name__ == "__main__":
    # Writes the desktop icon into packaging/icons/ (the game's pictures come from make_pictures.py).
    import os
    here = os.path.dirname(os.path.abspath(__file__))
    write_icons(os.path.normpath(os.path.join(here, "..", "..", "..", "packaging", "icons")))
