"""The grown-ups' gate of the desktop game: a shade over the game, a card that
asks a grown-up to hold a button for three seconds, the button (up and held)
and the bar that fills while it is held."""

import style as S
import bits as B

INK = "#5a3a22"
CARD_W, CARD_H = 460, 300
# Where the game puts the button and the bar, in the card's own pixels from
# its top left: the card leaves that room free of text.
BUTTON_CY = 162
BAR_CY = 236
BAR_W, BAR_H = 300, 26
BUTTON = "#6cc3a0"


def shade():
    s = S.Svg(800, 480)
    s.add('<rect width="800" height="480" fill="#1f2a44" fill-opacity="0.6"/>')
    return s.text()


def padlock(cx, cy, size, color="#ffffff"):
    """A small rounded padlock, the sign of a grown-up's door."""
    w, h = size, size * 0.78
    shackle = ('<path d="M%g %g v-%g a%g %g 0 0 1 %g 0 v%g" fill="none" stroke="%s" '
               'stroke-width="%g" stroke-linecap="round"/>'
               % (cx - w * 0.3, cy - h * 0.1, h * 0.28, w * 0.3, w * 0.3, w * 0.6, h * 0.28, color, size * 0.13))
    body = S.path(S.rounded_rect_d(cx - w / 2, cy - h * 0.12, w, h * 0.72, size * 0.14), color, stroke=False)
    hole = S.path(S.ellipse_d(cx, cy + h * 0.2, size * 0.07, size * 0.09), S.darker(BUTTON, 0.2), stroke=False)
    return shackle + body + hole


def card():
    s = S.Svg(CARD_W, CARD_H)
    w, h = CARD_W, CARD_H
    s.add(S.path(S.rounded_rect_d(6, 10, w - 12, h - 14, 30), "#101828", stroke=False, opacity="0.25"))
    s.add(S.path(S.rounded_rect_d(3, 3, w - 10, h - 14, 30), s.vertical("#fbfdff", "#e4f1fb"),
                 stroke="#8fb3d1", width=3))
    s.add(S.path(S.rounded_rect_d(14, 14, w - 32, h - 36, 22), "none", stroke="#c4dbee", width=2,
                 stroke_dasharray="2 7"))
    s.add(S.text(w / 2.0, 58, "For grown-ups", 32, fill=INK))
    s.add(S.text(w / 2.0, 94, "Hold the button for 3 seconds to go on.", 19, fill="#6b5a4a", weight="600"))
    s.add(S.text(w / 2.0, h - 26, "Tap outside to go back to the game", 14, fill="#8c99a8", weight="600"))
    # The bar's track, so the card shows where the filling goes.
    s.add(S.path(S.rounded_rect_d((w - BAR_W) / 2.0 - 4, BAR_CY - BAR_H / 2.0 - 4, BAR_W + 8, BAR_H + 8,
                                  (BAR_H + 8) / 2.0), "#d5e3ee", stroke="#a9c1d6", width=2))
    return s.text()


def hold_button(held):
    s = S.Svg(104, 104)
    color = S.darker(BUTTON, 0.12) if held else BUTTON
    s.add(B.round_button(s, 52, 50, 46, color, padlock(52, 50 if not held else 52, 38)))
    return s.text()


def bar_fill():
    s = S.Svg(BAR_W, BAR_H)
    s.add(S.path(S.rounded_rect_d(1, 1, BAR_W - 2, BAR_H - 2, (BAR_H - 2) / 2.0),
                 s.vertical("#ffd36e", "#f6a93b"), stroke="#d98a2b", width=2))
    s.add('<path d="%s" fill="#ffffff" fill-opacity="0.4"/>' % S.rounded_rect_d(8, 4, BAR_W - 16, 7, 3.5))
    return s.text()


def pictures():
    return [
        ("gate/shade.png", shade()),
        ("gate/card.png", card()),
        ("gate/hold.png", hold_button(False)),
        ("gate/hold_held.png", hold_button(True)),
        ("gate/fill.png", bar_fill()),
    ]
