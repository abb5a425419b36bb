"""The menu's own pieces and the shared UI: logo, play button, corner
buttons, hint hands, arrows, the thought bubble and the red cross."""

import style as S
import bits as B

SKIN = "#ffd5b5"
SLEEVE = "#7cc6f2"


def hand(svg, transform):
    """A friendly pointing hand, fingertip at (0, 0) pointing up (before the
    transform), about 60 wide and 130 long."""
    sk, so = svg.radial(SKIN, cx=0.3, cy=0.3, r=0.9), S.outline_of(SKIN)
    parts = [
        S.path(S.rounded_rect_d(-19, 104, 68, 26, 9), svg.radial(SLEEVE), stroke=S.outline_of(SLEEVE)),
        S.path(S.rounded_rect_d(-15, 48, 62, 64, 22), sk, stroke=so),
    ]
    for i in range(3):       # the curled fingers' knuckles
        parts.append(S.path(S.rounded_rect_d(10 + i * 12.5, 46 + i * 2, 14, 26, 7), sk, stroke=so, width=2))
    parts += [
        S.path("M-12 70 C-30 64 -34 84 -22 94 C-14 101 -4 100 2 96", sk, stroke=so),   # thumb
        S.path(S.rounded_rect_d(-12, 0, 24, 80, 12), sk, stroke=so),                   # index
        '<path d="M-5 7 h10" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.6"/>'
        % S.lighter(SKIN, 0.6),
        S.highlight(-5, 30, 3.5, 14, angle=0, opacity=0.45),
        '<path d="M-8 60 q8 4 16 0" fill="none" stroke="%s" stroke-width="1.6" opacity="0.7"/>' % so,
    ]
    return '<g transform="%s">%s</g>' % (transform, "".join(parts))


def hand_click(pressed):
    """172 x 168; the game hangs it by its top-right corner on the target, so
    the fingertip is at the top right.  The second frame presses in."""
    s = S.Svg(172, 168)
    if pressed:
        for r, op in ((16, 0.9), (26, 0.55)):
            s.add('<path d="M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" fill="none" stroke="#ffffff" '
                  'stroke-width="4" stroke-linecap="round" opacity="%.2f"/>'
                  % (160 - r, 12, r, r, 160, 12 + r, op))
            s.add('<path d="M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" fill="none" stroke="#ffb347" '
                  'stroke-width="2" stroke-linecap="round" opacity="%.2f"/>'
                  % (160 - r, 12, r, r, 160, 12 + r, op))
        s.add(hand(s, "translate(150 20) rotate(38) scale(0.98 0.9)"))
    else:
        s.add(hand(s, "translate(140 28) rotate(38)"))
    return s.text()


def hand_lead():
    """The pointing hint: fingertip at the top-left corner."""
    s = S.Svg(110, 130)
    s.add(hand(s, "translate(14 10) rotate(-30) scale(0.85)"))
    return s.text()


def arrow(pose):
    """97 x 80: a chunky arrow to the right; pose 2 leans forward."""
    s = S.Svg(97, 80)
    dx = 0 if pose == 1 else 6
    col = "#ffa72b" if pose == 1 else "#ffbe3d"
    d = ("M%g 29 Q%g 27 %g 27 H%g V12 Q%g 6 %g 10 L%g 36 Q%g 40 %g 44 L%g 70 Q%g 74 %g 68 V53 H%g "
         "Q%g 53 %g 51 Z"
         % (6 + dx, 6 + dx, 12 + dx, 44 + dx, 44 + dx, 51 + dx, 84 + dx, 88 + dx, 84 + dx,
            51 + dx, 44 + dx, 44 + dx, 12 + dx, 6 + dx, 6 + dx))
    s.add('<path d="%s" transform="translate(2 4)" fill="#6b3a10" fill-opacity="0.2"/>' % d)
    s.add(S.shape(s, d, col, width=3))
    s.add(S.highlight(28 + dx, 33, 14, 4, angle=0, opacity=0.55))
    return s.text()


def thought_bubble():
    """The bubble that shows Mommy's wish; the item is drawn at the picture's
    centre (scaled 0.8), so the body is centred and the tail trails right,
    towards Mommy's head."""
    s = S.Svg(150, 130)
    cx, cy = 75, 65
    pts = []
    import math
    n = 9
    for i in range(n):
        a = math.radians(i * 360.0 / n - 90)
        pts.append((cx + 56 * math.cos(a), cy + 49 * math.sin(a)))
    # scalloped outline: bumps between those points
    d = "M%.1f %.1f" % pts[0]
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        mx, my = (p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0
        ox, oy = (mx - cx) * 0.32, (my - cy) * 0.32
        d += " Q%.1f %.1f %.1f %.1f" % (mx + ox, my + oy, q[0], q[1])
    d += " Z"
    fill = s.radial("#ffffff", cx=0.35, cy=0.3, r=0.85, light=0.0, dark=0.08)
    s.add(S.path(d, fill, stroke="#a9c3dd", width=3))
    s.add(S.path(S.ellipse_d(133, 72, 7.5, 6.5), "#ffffff", stroke="#a9c3dd", width=2.5))
    s.add(S.path(S.ellipse_d(144, 62, 4.5, 4), "#ffffff", stroke="#a9c3dd", width=2))
    s.add(S.highlight(48, 34, 14, 5, angle=-30, opacity=0.9))
    return s.text()


def red_cross():
    s = S.Svg(150, 150)
    d = ("M40 24 L75 59 L110 24 Q118 16 126 24 Q134 32 126 40 L91 75 L126 110 Q134 118 126 126 "
         "Q118 134 110 126 L75 91 L40 126 Q32 134 24 126 Q16 118 24 110 L59 75 L24 40 Q16 32 24 24 "
         "Q32 16 40 24 Z")
    s.add('<path d="%s" fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round"/>' % d)
    s.add(S.shape(s, d, "#f0343c", width=3))
    s.add(S.highlight(44, 40, 14, 5, angle=45, opacity=0.55))
    return s.text()


# ------------------------------------------------------------------ menu

def menu_logo():
    """The game's name with a ribbon under it; no backing, so the shelf
    behind it stays in view."""
    s = S.Svg(400, 160)
    s.add(S.path("M70 112 H330 L318 128 L330 144 H70 L82 128 Z", s.vertical("#ff9cc2", "#ff7aa8"),
                 stroke="#c9467a", width=2.5))
    s.add(S.text(200, 136, "Shopping with Mommy", 21, fill="#ffffff", stroke="#c9467a", stroke_width=2.5))
    s.add(B.game_logo(s, 200, 88, size=78))
    s.add(S.shape(s, B.star_d(368, 30, 17, 8, round_=1), "#ffd23f"))
    s.add(S.shape(s, B.heart_d(30, 34, 13), "#ff7f9f"))
    return s.text()


def play_button():
    s = S.Svg(180, 98)
    tri = ("M74 24 Q74 16 82 20 L114 40 Q120 44 114 49 L82 69 Q74 73 74 65 Z")
    icon = ('<path d="%s" fill="#ffffff" stroke="#3c8a2c" stroke-width="3" stroke-linejoin="round"/>' % tri)
    s.add(B.pill_button(s, 4, 4, 172, 90, "#5fc74e", icon=icon))
    return s.text()


def icon_more(svg):
    out = []
    for i, col in enumerate(["#ff6f91", "#ffc93c", "#3fb8ff", "#6fd36b"]):
        x = 20 + (i % 2) * 16
        y = 19 + (i // 2) * 16
        out.append(S.path(S.rounded_rect_d(x, y, 13, 13, 4), col, stroke=S.outline_of(col), width=1.8))
    return "".join(out)


def btn_more():
    s = S.Svg(70, 70)
    s.add(B.round_button(s, 35, 34, 31, "#b28cff", icon_more(s)))
    return s.text()


def btn_home():
    s = S.Svg(90, 90)
    icon = (S.path(B.house_d(45, 66, 40, 38), "#ffffff", stroke="#c9652a", width=3)
            + S.path(S.rounded_rect_d(40, 52, 10, 14, 3), "#ffb36b", stroke="#c9652a", width=2))
    s.add(B.round_button(s, 45, 44, 40, "#ff9a3c", icon))
    return s.text()


def btn_street():
    """Back to the street: a little car on a road."""
    s = S.Svg(90, 90)
    icon = ''.join([
        S.path("M22 58 H68", "none", stroke="#ffffff", width=3),
        S.path("M24 54 Q24 44 32 44 L38 34 Q40 31 44 31 H56 Q60 31 62 35 L66 44 Q70 44 70 50 V54 Z",
               "#ff6f6f", stroke="#a83a3a", width=2.5),
        S.path("M42 35 H55 L58 43 H39 Z", "#dff3ff", stroke="#a83a3a", width=1.8),
        S.path(S.ellipse_d(34, 56, 6, 6), "#4a4a5a", stroke="#2f2f3a", width=2),
        S.path(S.ellipse_d(60, 56, 6, 6), "#4a4a5a", stroke="#2f2f3a", width=2),
    ])
    s.add(B.round_button(s, 45, 44, 40, "#3fb0f0", icon))
    return s.text()


def note_icon(color, outline):
    return (S.path("M40 62 V30 L62 25 V56", "none", stroke=outline, width=5)
            + S.path(S.ellipse_d(34, 63, 8, 6.5), color, stroke=outline, width=2.5)
            + S.path(S.ellipse_d(56, 57, 8, 6.5), color, stroke=outline, width=2.5)
            + S.path("M40 30 L62 25 V33 L40 38 Z", color, stroke=outline, width=2.5))


def btn_music(on):
    s = S.Svg(100, 100)
    col = "#ff7fb0" if on else "#b9b4c4"
    icon = '<g transform="translate(4 4)">%s</g>' % note_icon("#ffffff", S.outline_of(col))
    if not on:
        icon += S.path("M28 28 L72 72", "none", stroke="#ffffff", width=9)
        icon += S.path("M28 28 L72 72", "none", stroke="#e8434b", width=5)
    s.add(B.round_button(s, 50, 49, 45, col, icon))
    return s.text()


def pictures():
    return [
        ("home/logo.png", menu_logo()),
        ("home/play.png", play_button()),
        ("uibutton/btnMoregame.png", btn_more()),
        ("uibutton/btnHome.png", btn_home()),
        ("uibutton/btnNextMap.png", btn_street()),
        ("uibutton/btnMusic_on.png", btn_music(True)),
        ("uibutton/btnMusic_off.png", btn_music(False)),
        ("utity/handClick_1.png", hand_click(False)),
        ("utity/handClick_2.png", hand_click(True)),
        ("utity/next1.png", arrow(1)),
        ("utity/next2.png", arrow(2)),
        ("utity/tip.png", thought_bubble()),
        ("utity/ui_hand_lead.png", hand_lead()),
        ("utity/x.png", red_cross()),
    ]
