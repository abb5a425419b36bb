"""Front scenes: the policy notice, the developer logo, the particle,
the loading scene and the exit dialog."""

import math

import style as S
import bits as B

INK = "#5b3a29"        # warm dark brown for words a parent reads
PAPER = "#fffaf0"


# ------------------------------------------------------------------ policy

def policy_background():
    s = S.Svg(800, 480)
    s.add(B.sky_with_hills(s, 800, 480, top="#cde9ff", bottom="#fff1dc"))
    # a few soft clouds and hearts so the backdrop is friendly but quiet
    for (x, y, w, h) in [(40, 40, 170, 80), (560, 26, 200, 90), (330, 70, 130, 60)]:
        s.add(S.path(B.cloud_d(x, y, w, h), "#ffffff", stroke="#d6e6f2", width=2.5, opacity="0.9"))
    for (x, y, r, c) in [(70, 300, 14, "#ff9db5"), (735, 250, 12, "#ffc36b"), (700, 420, 10, "#9fd8ff")]:
        s.add(S.shape(s, B.heart_d(x, y, r), c))
    return s.text()


# The notice is centred at (400, 240).  Its link area on screen spans
# x -34..346, y 175.5..220.5 (design points, origin bottom left).
NOTICE_W, NOTICE_H = 640, 300
NOTICE_LEFT = 400 - NOTICE_W / 2          # 80 on screen
NOTICE_TOP = 240 + NOTICE_H / 2           # 405 on screen


def to_notice(x, y):
    """Screen design point -> pixel in the notice picture."""
    return x - NOTICE_LEFT, NOTICE_TOP - y


# The notice's words: where ads come from the host (Android), and the desktop's, which has none.
# The last line runs on after the link.
NOTICE_WORDS = {
    "ads": (["Tovalune itself collects no personal information:",
             "nothing your child does in the game leaves this device.",
             "The app shows ads from its host, and our"],
            "tells how its ad service uses data."),
    "desktop": (["Tovalune collects no personal information:",
                 "nothing your child does in the game leaves this computer.",
                 "The game shows no ads and sells nothing. Our"],
                "says all of it."),
}


def policy_notice(words="ads"):
    lines, after_link = NOTICE_WORDS[words]
    s = S.Svg(NOTICE_W, NOTICE_H)
    w, h = NOTICE_W, NOTICE_H
    s.add(S.path(S.rounded_rect_d(6, 10, w - 12, h - 14, 28), "#e9b98a", stroke=False, opacity="0.45"))
    s.add(S.path(S.rounded_rect_d(3, 3, w - 10, h - 14, 28), s.vertical("#fffdf7", "#fff0d8"),
                 stroke="#d9a978", width=3))
    # ribbon title
    s.add(S.path(S.rounded_rect_d(180, -2 + 14, 280, 46, 23), s.vertical("#ffb36b", "#ff8f5a"),
                 stroke="#c96535", width=2.5))
    s.add(S.text(320, 46, "For parents", 28, fill="#ffffff", stroke="#c96535", stroke_width=3))
    y = 92
    for ln in lines:
        s.add(S.text(w / 2.0, y, ln, 19, fill=INK, weight="600"))
        y += 27
    # the link: "Privacy Policy" inside the link area (visible part x 0..346)
    lx0, ly0 = to_notice(0, 220.5)
    lx1, ly1 = to_notice(346, 175.5)
    bx0, bx1 = max(lx0, 0) + 22, lx1 - 12       # pill inside the visible link area
    by0, by1 = ly0 + 3, ly1 - 3
    mid = (by0 + by1) / 2.0
    s.add(S.path(S.rounded_rect_d(bx0, by0, bx1 - bx0, by1 - by0, (by1 - by0) / 2),
                 s.vertical("#e6f4ff", "#cfe8ff"), stroke="#5aa0d8", width=2.5))
    tx = (bx0 + bx1) / 2.0
    s.add(S.text(tx, mid + 8, "Privacy Policy", 23, fill="#2f78bf"))
    s.add('<path d="M%.1f %.1f H%.1f" stroke="#2f78bf" stroke-width="2" stroke-linecap="round"/>'
          % (tx - 76, mid + 12, tx + 76))
    s.add(S.text(bx1 + 14, mid + 7, after_link, 19, fill=INK,
                 weight="600", anchor="start"))
    # below: how to go on, between two hearts
    s.add(S.text(w / 2.0, by1 + 54, "Tap OK to play!", 24, fill="#4f9a3a"))
    s.add(S.shape(s, B.heart_d(w / 2.0 - 118, by1 + 45, 11), "#ff7f9f"))
    s.add(S.shape(s, B.heart_d(w / 2.0 + 118, by1 + 45, 11), "#ff7f9f"))
    s.add(S.shape(s, B.star_d(40, 40, 16, 7.5, round_=1), "#ffc93c"))
    s.add(S.shape(s, B.star_d(w - 44, 40, 16, 7.5, round_=1), "#ffc93c"))
    return s.text()


def ok_button():
    s = S.Svg(170, 66)
    s.add(B.pill_button(s, 3, 3, 164, 60, "#5fc74e", "OK", size=32))
    return s.text()


# ------------------------------------------------------------------ logo

def dev_logo():
    """Full-screen studio card: a twilight sky so the additive sparkle shines."""
    s = S.Svg(800, 480)
    s.add('<rect width="800" height="480" fill="%s"/>' % s.radial("#3b3a8f", cx=0.5, cy=0.45, r=0.8,
                                                                  light=0.25, dark=0.45))
    s.add('<circle cx="400" cy="230" r="190" fill="#8f8cff" fill-opacity="0.18" filter="%s"/>'
          % s.soft_blur(30))
    # tiny stars (fixed places)
    for i in range(40):
        x = (i * 173 + 37) % 800
        y = (i * 97 + 23) % 480
        if 170 < x < 630 and 110 < y < 370:
            continue
        s.add('<circle cx="%d" cy="%d" r="%.1f" fill="#fff6d0" fill-opacity="%.2f"/>'
              % (x, y, 1.2 + (i % 3) * 0.7, 0.5 + (i % 4) * 0.12))
    # the moon, with a little star friend
    s.add(S.shape(s, B.moon_d(400, 195, 80, cut=0.8), "#ffd86b", width=3))
    s.add(S.highlight(356, 150, 16, 8, angle=-50, opacity=0.5))
    s.add('<path d="M350 190 q8 7 16 0" fill="none" stroke="#b07a2a" stroke-width="3" stroke-linecap="round"/>')
    s.add('<path d="M352 222 q12 10 24 -2" fill="none" stroke="#b07a2a" stroke-width="3" stroke-linecap="round"/>')
    s.add('<ellipse cx="346" cy="208" rx="8" ry="5" fill="#ff9a7a" fill-opacity="0.55"/>')
    s.add(S.shape(s, B.star_d(445, 150, 26, 12, round_=1), "#fff0a0", width=2.5))
    s.add(B.game_logo(s, 400, 345, size=62))
    s.add(S.text(400, 395, "games for little hands", 22, fill="#e8e4ff", weight="600"))
    return s.text()


def particle():
    s = S.Svg(32, 32)
    g = s.uid("p")
    s.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
                  '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
                  '<stop offset="0.35" stop-color="#ffffff" stop-opacity="0.85"/>'
                  '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>' % g)
    s.add('<circle cx="16" cy="16" r="16" fill="url(#%s)"/>' % g)
    return s.text()


# ------------------------------------------------------------------ loading

def loading_background():
    s = S.Svg(800, 480)
    s.add(B.sky_with_hills(s, 800, 480, top="#aee0ff", bottom="#fff3d6"))
    s.add('<circle cx="690" cy="80" r="46" fill="%s" stroke="#f0a53a" stroke-width="3"/>'
          % s.radial("#ffd54a"))
    for (x, y, w, h) in [(30, 60, 180, 80), (250, 20, 140, 62), (470, 110, 150, 66)]:
        s.add(S.path(B.cloud_d(x, y, w, h), "#ffffff", stroke="#d4e5f2", width=2.5))
    # a road the bar lies on, softly
    s.add(S.path(S.rounded_rect_d(200, 370, 400, 60, 30), "#ffffff", stroke=False, opacity="0.55"))
    return s.text()


def loading_logo():
    s = S.Svg(420, 150)
    s.add(B.game_logo(s, 210, 104, size=78))
    s.add(S.shape(s, B.star_d(392, 36, 20, 9, round_=1), "#ffd23f"))
    s.add(S.shape(s, B.heart_d(26, 40, 14), "#ff7f9f"))
    return s.text()


BAR_W, BAR_H = 315, 39


def bar_track():
    s = S.Svg(BAR_W, BAR_H)
    s.add(S.path(S.rounded_rect_d(1.5, 1.5, BAR_W - 3, BAR_H - 3, (BAR_H - 3) / 2.0),
                 s.vertical("#d9c3a8", "#f3e6d4"), stroke="#a9825c", width=3))
    s.add(S.path(S.rounded_rect_d(7, 7, BAR_W - 14, BAR_H - 14, (BAR_H - 14) / 2.0),
                 "#fff8ee", stroke="#cdb292", width=1.5))
    return s.text()


def bar_fill():
    """The fill: shown from its left edge, growing to the right."""
    s = S.Svg(BAR_W, BAR_H)
    s.add(S.path(S.rounded_rect_d(7, 7, BAR_W - 14, BAR_H - 14, (BAR_H - 14) / 2.0),
                 s.vertical("#ffb0c8", "#ff5f8f"), stroke="#d0406f", width=2))
    # candy stripes
    stripes = "".join("M%d 7 l10 0 l-14 25 l-10 0 Z " % x for x in range(10, BAR_W, 24))
    s.add('<clipPath id="bc"><path d="%s"/></clipPath>' % S.rounded_rect_d(7, 7, BAR_W - 14, BAR_H - 14, 12.5))
    s.add('<path d="%s" fill="#ffffff" fill-opacity="0.28" clip-path="url(#bc)"/>' % stripes)
    s.add('<path d="%s" fill="#ffffff" fill-opacity="0.45"/>' % S.rounded_rect_d(16, 10, BAR_W - 32, 6, 3))
    return s.text()


def loading_star():
    s = S.Svg(56, 56)
    s.add(S.shape(s, B.star_d(28, 30, 25, 11.5, round_=1), "#ffcf3a", width=2.5))
    s.add(S.highlight(21, 21, 6, 3, angle=-40, opacity=0.6))
    return s.text()


# ------------------------------------------------------------------ exit dialog

PANEL_W, PANEL_H = 440, 215


def exit_shade():
    s = S.Svg(800, 480)
    s.add('<rect width="800" height="480" fill="#2b1b3a" fill-opacity="0.55"/>')
    return s.text()


def exit_panel():
    """The panel; its Yes and No buttons are centred on its bottom edge area,
    5 points above it, at a quarter and three quarters of its width."""
    s = S.Svg(PANEL_W, PANEL_H)
    w, h = PANEL_W, PANEL_H
    s.add(S.path(S.rounded_rect_d(6, 10, w - 12, h - 14, 30), "#5a2a10", stroke=False, opacity="0.2"))
    s.add(S.path(S.rounded_rect_d(3, 3, w - 10, h - 14, 30), s.vertical("#fffdf6", "#ffeccc"),
                 stroke="#d9a071", width=3))
    s.add(S.path(S.rounded_rect_d(14, 14, w - 32, h - 36, 22), "none", stroke="#f3cfa6", width=2,
                 stroke_dasharray="2 7"))
    s.add(S.shape(s, B.moon_d(58, 92, 28, cut=0.8), "#ffd06a"))
    s.add(S.shape(s, B.star_d(82, 58, 11, 5, round_=1), "#ffe38a"))
    s.add(S.text(w / 2.0 + 30, 92, "Leave the game?", 32, fill=INK))
    s.add(S.text(w / 2.0 + 30, 128, "Mommy will wait for you!", 20, fill="#9a6a48", weight="600"))
    return s.text()


def dialog_button(label, color):
    s = S.Svg(150, 64)
    s.add(B.pill_button(s, 3, 3, 144, 58, color, label, size=30))
    return s.text()


def pictures():
    return [
        ("polycidialog/Background.png", policy_background()),
        ("polycidialog/parents.png", policy_notice("ads")),
        ("polycidialog/parents_desktop.png", policy_notice("desktop")),
        ("polycidialog/bt_OK.png", ok_button()),
        ("Intro/introdev/bglogo.png", dev_logo()),
        ("test.png", particle()),
        ("loading/background.png", loading_background()),
        ("loading/logo.png", loading_logo()),
        ("loading/bgprocessBar.png", bar_track()),
        ("loading/processBar.png", bar_fill()),
        ("loading/star.png", loading_star()),
        ("dialogexit/Layer.png", exit_shade()),
        ("dialogexit/background.png", exit_panel()),
        ("dialogexit/bt_YES.png", dialog_button("Yes", "#ff8a5c")),
        ("dialogexit/bt_NO.png", dialog_button("No", "#5fc74e")),
    ]
