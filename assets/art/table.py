"""The table: its cloth, its plates, its round buttons and the entries of its menu."""

from kit.icons import icon
from kit.marks import flat_flower
from kit.palette import BUTTONS, CARD_EDGE, CARD_FACE, GOLD, GOLD_LEAF, GREYED, PANEL, SHADOW, blend
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED, felt, round_button
from kit.svg import linear, oval, place, rect, stroke, svg

WIDTH, HEIGHT = 1136, 640

ROUND_BUTTONS = ("menu", "chat", "auction", "invite", "trophy", "score", "mail")
MENU_ENTRIES = {"back": "home", "auto_play": "robot", "settings": "gear", "change_table": "swap"}


def pictures():
    yield "game_bg.png", svg(WIDTH, HEIGHT, felt(WIDTH, HEIGHT), double=False)
    # It has its own cloth, since a replay shows it alone.
    yield "game_bg_xlch.png", svg(WIDTH, HEIGHT, felt(WIDTH, HEIGHT), inlay(), double=False)
    yield "gameLayer/plate.png", plate()
    yield "gameLayer/contract_plate.png", svg(42, 42, rect(0, 0, 42, 42, 9, inset=0.5, fill=linear(*CARD_FACE),
                                                           stroke=CARD_EDGE))
    for state in BUTTON_STATES:
        for name in ROUND_BUTTONS:
            yield f"gameLayer/{name}{state}.png", round_button(name, state)
        for name, drawing in MENU_ENTRIES.items():
            yield f"gameLayer/entry_{name}{state}.png", menu_entry(drawing, state)


def inlay():
    """The oval that tricks are played in. It is faint and of no set shape, for the screen stretches it."""
    return place(WIDTH / 2, HEIGHT / 2 - 6,
                 oval(0, 0, 318, 156, fill=GOLD_LEAF[0], fill_opacity=0.025),
                 oval(0, 0, 318, 156, **stroke(GOLD, 2, 0.24)),
                 oval(0, 0, 309, 148, **stroke(GOLD, 1, 0.12)),
                 flat_flower(0, 4, 230, SHADOW, opacity=0.07))


def plate():
    box = (0, 0, 56, 56, 13)
    return svg(56, 56, rect(*box, inset=0.5, fill=PANEL, opacity=0.92), rect(*box, inset=0.75, **stroke(GOLD, 1.5, 0.6)))



def menu_entry(drawing, state):
    lit = blend(PANEL, BUTTONS["jade"][0], {NORMAL: 0.2, PRESSED: 0.55, DISABLED: 0.06}[state])
    return svg(240, 68, rect(0, 3, 240, 62, 12, fill=lit), icon(drawing, 36, 34, GREYED[1] if state == DISABLED else GOLD))
