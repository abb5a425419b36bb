#!/usr/bin/python3
"""The girl who walks past in the background: six frames of a walk cycle.

She walks to the left, seen from the side: legs swing in opposite phase with
the knee of the leg that swings forward bent, the arms swing against the
legs, the body bobs so that the lower foot always touches the ground, and her
ponytail sways. Each frame is 158 x 233, the region the game shows.
"""

import math

import style
from figure import cut, sh, flat, line, limb, ell, dot, oval, shine

W, HT = 158, 233
SKIN = "#f7cfb0"
HAIR = "#f0a840"
DRESS = "#7fd1c3"
SHOE = "#e85d75"
SOCK = "#ffffff"

THIGH, SHIN = 40, 42
GROUND = 10


def _leg(hip, a, bend):
    """Knee and ankle of a leg swung a degrees forward (to the left), knee bent by bend."""
    ra, rb = math.radians(a), math.radians(a - bend)
    knee = (hip[0] - THIGH * math.sin(ra), hip[1] - THIGH * math.cos(ra))
    ankle = (knee[0] - SHIN * math.sin(rb), knee[1] - SHIN * math.cos(rb))
    return knee, ankle


def frame(k):
    p = 2 * math.pi * k / 6.0
    legs = []
    for sign, bend in ((1, max(0.0, math.cos(p))), (-1, max(0.0, -math.cos(p)))):
        a = 26 * sign * math.sin(p)
        legs.append((a, 38 * bend))
    hip0 = (80, 100)
    lowest = min(_leg(hip0, a, b)[1][1] for a, b in legs)
    bob = GROUND + 6 - lowest  # the ankle sits 6 above the sole

    def at(x, y):
        return (x, y + bob)

    hip = at(*hip0)
    arm_swing = 24 * math.sin(p)
    sway = 6 * math.sin(p + 0.8)

    def draw(svg):
        svg.add(oval(78, GROUND - 1, 30, 4, "#3a2410", 0.16))

        def leg(a, bend, far):
            knee, ankle = _leg(hip, a, bend)
            c = style.darker(SKIN, 0.1) if far else SKIN
            svg.add(limb([hip, knee, ankle], c, 11))
            svg.add(limb([(ankle[0] + 1, ankle[1] + 6), ankle], SOCK, 10, 2))
            sc = style.darker(SHOE, 0.12) if far else SHOE
            svg.add(sh(svg, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
                ankle[0] + 6, ankle[1] + 2, ankle[0] - 4, ankle[1] + 5, ankle[0] - 16, ankle[1] - 2,
                ankle[0] - 14, ankle[1] - 6, ankle[0] - 10, ankle[1] - 8, ankle[0] + 6, ankle[1] - 8,
                ankle[0] + 6, ankle[1] + 2), sc, 2))

        def arm(swing, far):
            sh_pt = at(84, 156)
            ra = math.radians(swing)
            elbow = (sh_pt[0] - 24 * math.sin(ra), sh_pt[1] - 24 * math.cos(ra))
            rb = math.radians(swing + 18)
            hand = (elbow[0] - 22 * math.sin(rb), elbow[1] - 22 * math.cos(rb))
            c = style.darker(SKIN, 0.1) if far else SKIN
            svg.add(limb([sh_pt, elbow, hand], c, 9))
            svg.add(ell(svg, hand[0], hand[1], 5, 5, c, 2, gradient=False))

        # far limbs first, behind the dress
        leg(legs[1][0], legs[1][1], True)
        arm(arm_swing, True)
        # ponytail behind the head, swaying
        hx, hy = at(84, 196)
        svg.add(sh(svg, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            hx + 18, hy + 14, hx + 44 + sway, hy + 14, hx + 48 + sway, hy - 20, hx + 36 + sway, hy - 34,
            hx + 40 + sway, hy - 12, hx + 30, hy - 2, hx + 16, hy - 2), HAIR))
        leg(legs[0][0], legs[0][1], False)
        # the dress, a little bell
        x, y = at(0, 0)
        svg.add(sh(svg, "M70 %g C66 %g 64 %g 56 %g C70 %g 98 %g 110 %g C100 %g 98 %g 94 %g "
                        "C90 %g 76 %g 70 %g Z" % (
                            y + 164, y + 140, y + 120, y + 88, y + 82, y + 82, y + 88, y + 116, y + 140,
                            y + 164, y + 170, y + 170, y + 164), DRESS))
        svg.add(line("M60 %g C74 %g 94 %g 106 %g" % (y + 96, y + 91, y + 91, y + 96), "#ffffff", 3, opacity=0.85))
        svg.add(shine(70, y + 140, 4, 12, -15, 0.35))
        arm(-arm_swing, False)
        # head in profile, facing left
        svg.add(sh(svg, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            hx - 26, hy + 4, hx - 28, hy + 24, hx - 8, hy + 32, hx + 8, hy + 30,
            hx + 28, hy + 26, hx + 30, hy - 6, hx + 16, hy - 20,
            hx, hy - 30, hx - 26, hy - 22, hx - 26, hy + 4), SKIN))
        svg.add(oval(hx - 12, hy - 8, 6, 4, "#ff8f9a", 0.6))
        svg.add(ell(svg, hx - 14, hy + 2, 3.2, 4.2, "#4a2c1a", 1, gradient=False))
        svg.add(dot(hx - 15, hy + 3.5, 1.1, "#ffffff"))
        svg.add(line("M%g %g C%g %g %g %g %g %g" % (hx - 24, hy - 12, hx - 21, hy - 16, hx - 17, hy - 16,
                                                 hx - 15, hy - 13), "#d4606c", 2))
        # hair cap with a fringe, and a red bow at the ponytail
        svg.add(sh(svg, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g "
                        "C%g %g %g %g %g %g Z" % (
                            hx - 26, hy + 12, hx - 26, hy + 34, hx + 8, hy + 40, hx + 24, hy + 24,
                            hx + 32, hy + 14, hx + 30, hy - 6, hx + 20, hy - 14,
                            hx + 14, hy - 2, hx + 4, hy + 10, hx - 6, hy + 12,
                            hx - 14, hy + 16, hx - 20, hy + 10, hx - 26, hy + 12), HAIR))
        svg.add(ell(svg, hx + 6, hy + 4, 4, 5, style.darker(SKIN, 0.05), 1.5, gradient=False))
        svg.add(sh(svg, "M%g %g L%g %g L%g %g Z" % (hx + 22, hy + 14, hx + 30, hy + 24, hx + 34, hy + 12),
                   "#ef4b5c", 1.8))
        svg.add(sh(svg, "M%g %g L%g %g L%g %g Z" % (hx + 22, hy + 14, hx + 16, hy + 4, hx + 30, hy + 4),
                   "#ef4b5c", 1.8))
        svg.add(shine(hx - 6, hy + 30, 8, 3, 10, 0.4))

    return cut((0, 0, W, HT), draw)


def pictures():
    return [("bggirl/bg-girl_%04d.png" % k, frame(k)) for k in range(6)]
