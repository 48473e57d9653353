"""The lobby: its cloth, the emblem, the mode cards, the bars and their buttons, the friend list's rows, the
pop-ups' trimmings, and the glint that runs over a mode card."""

from kit import cards
from kit.icons import icon
from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, flat_flower, flower, gold_title, pip
from kit.palette import GOLD, GOLD_LEAF, GREYED, PANEL, SHADOW, WHITE, blend, darker, lighter
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED, button, felt, round_button
from kit.svg import circle, group, linear, path, place, radial, rect, shadow, stop, stroke, svg

SCREEN_WIDTH, SCREEN_HEIGHT = 1386, 720
MODE_WIDTH, MODE_HEIGHT = 364, 130
MODES = {"red": HEARTS, "jade": CLUBS, "blue": SPADES}
BAR_SUITS = {"club": CLUBS, "diamond": DIAMONDS, "spade": SPADES}


def pictures():
    yield "hallBg.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, cloth(), double=False)
    yield "lobby/emblem.png", svg(380, 400, emblem())
    yield "lobby/head_frame.png", svg(96, 96, head_frame())
    yield "lobby/bar.png", svg(480, 80, bar(), double=False)
    yield "lobby/fan.png", svg(300, 230, place(150, 222, fan(("K", HEARTS), ("A", SPADES), ("Q", DIAMONDS)), scale=0.8))
    for name, suit in BAR_SUITS.items():
        yield f"lobby/{name}.png", svg(40, 40, pip(suit, 20, 20, 34, GOLD, filter=shadow(0.8, 0.8, 0.5)))
    for state in BUTTON_STATES:
        for colour, suit in MODES.items():
            yield f"lobby/mode_{colour}{state}.png", svg(MODE_WIDTH, MODE_HEIGHT, mode_card(colour, suit, state))
        for name in ("mail", "gear"):
            yield f"lobby/{name}{state}.png", round_button(name, state)
        yield f"lobby/bar_button{state}.png", svg(240, 64, bar_button(state))
        yield f"lobby/check{state}.png", svg(48, 48, check_box(state, False))
        yield f"lobby/page{state}.png", svg(240, 56, page_button(state))
    yield "lobby/friend_row.png", svg(96, 88, friend_row())
    yield "lobby/points_badge.png", svg(76, 26, points_badge())
    for way, turn in (("up", 0), ("down", 180)):
        yield f"lobby/arrow_{way}.png", svg(28, 28, place(14, 14, chevron(), rotate=turn))
    yield "lobby/invite_mark.png", svg(72, 72, invite_mark())
    yield "lobby/check_on.png", svg(48, 48, check_box(NORMAL, True))


def sheets():
    """The glint: a spark and the ring of light it leaves. The game loads five pages; the rest stay empty."""
    spark = path("M0-26Q3-3 26 0Q3 3 0 26Q-3 3-26 0Q-3-3 0-26Z", fill=GOLD_LEAF[0],
                 filter=shadow(2.5, 0, 0.9, GOLD))
    ring = circle(0, 0, 30, fill=radial(stop(0, WHITE, 0), stop(0.7, GOLD_LEAF[0], 0.35), stop(1, GOLD, 0)))
    yield "bridge_action/SSDT_AN_003/SSDT_AN_003", 5, [("SSDT_spark", svg(64, 64, place(32, 32, spark))),
                                                        ("SSDT_ring", svg(64, 64, place(32, 32, ring)))]


def cloth():
    """Felt with the four suits drifting large and faint, as the lobby's sketch has them."""
    drifting = [(SPADES, 560, 250, 520, -8), (CLUBS, 1250, 90, 300, 18), (HEARTS, 180, 640, 260, 14),
                (DIAMONDS, 1200, 620, 220, -12)]
    return group(felt(SCREEN_WIDTH, SCREEN_HEIGHT),
                 *(pip(suit, x, y, size, SHADOW, opacity=0.07, rotate=turn)
                   for suit, x, y, size, turn in drifting),
                 flat_flower(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 460, SHADOW, opacity=0.04))


def fan(*faces):
    """Three cards leaning apart, their feet at the origin."""
    turns = (-16, 0, 16)
    return group(*(place(0, 0, place(-cards.WIDTH / 2, -cards.HEIGHT - 14, cards.face(*card)), rotate=turn,
                         filter=shadow(3.5, 2, 0.4)) for turn, card in zip(turns, faces)))


def emblem():
    return group(
        circle(190, 250, 150, fill=radial(stop(0, GOLD_LEAF[0], 0.16), stop(0.6, GOLD, 0.05), stop(1, GOLD, 0))),
        gold_title("朵朵桥牌", 190, 70, 76),
        place(190, 372, fan(("K", HEARTS), ("A", SPADES), ("Q", DIAMONDS)), scale=0.9),
        flower(190, 372, 56, filter=shadow(2, 2, 0.6)))


def head_frame():
    return group(circle(48, 48, 45, fill=PANEL, filter=shadow(1.5, 1.5, 0.5)),
                 circle(48, 48, 44, **stroke(linear(*GOLD_LEAF), 3)))


def bar():
    """The bottom strip, plain from side to side so that it may be stretched."""
    return group(rect(0, 0, 480, 80, fill=linear(darker(PANEL, 0.1), PANEL)),
                 rect(0, 0, 480, 1.5, fill=GOLD, opacity=0.55),
                 rect(0, 3, 480, 1, fill=GOLD, opacity=0.12))


def mode_card(colour, suit, state):
    card = button(4, 3, MODE_WIDTH - 8, MODE_HEIGHT - 10, colour, state, radius=18)
    mark = pip(suit, MODE_WIDTH - 70, MODE_HEIGHT / 2 - 2, 78, WHITE, opacity=0.16 if state != DISABLED else 0.08)
    return group(card, mark)



def bar_button(state):
    """The bottom bar's buttons show only their words until pressed."""
    lit = {NORMAL: 0.0, PRESSED: 0.22, DISABLED: 0.0}[state]
    return group(rect(2, 2, 236, 60, 30, fill=GOLD, opacity=lit),
                 rect(2, 2, 236, 60, 30, **stroke(GOLD, 1, 0.5 if state == PRESSED else 0.01)))


def check_box(state, ticked):
    ink = GREYED[0] if state == DISABLED else GOLD
    inside = darker(PANEL, 0.2) if state != PRESSED else blend(PANEL, GOLD, 0.25)
    box = rect(6, 6, 36, 36, 7, fill=inside) + rect(6, 6, 36, 36, 7, **stroke(ink, 2))
    tick = path("M14 24L21 31L35 15", **stroke(GOLD_LEAF[1], 4.5)) if ticked else ""
    return group(box, tick)


def friend_row():
    """A friend's row in the list: a little lighter than the panel, so that rows part without lines."""
    return group(rect(1, 1, 94, 86, 14, fill=blend(PANEL, WHITE, 0.06)),
                 rect(1, 1, 94, 86, 14, **stroke(GOLD, 1, 0.12)))


def points_badge():
    """Lies under a friend's head, with the points on it."""
    return group(rect(1, 1, 74, 24, 12, fill=darker(PANEL, 0.35), filter=shadow(0.8, 0.8, 0.4)),
                 rect(1, 1, 74, 24, 12, **stroke(GOLD, 1, 0.7)))


def page_button(state):
    """Turns the friend list's pages: quiet, so that the friends stand out."""
    fill, edge = {NORMAL: (blend(PANEL, WHITE, 0.05), 0.55), PRESSED: (blend(PANEL, GOLD, 0.3), 0.9),
                  DISABLED: (blend(PANEL, GREYED[1], 0.2), 0.25)}[state]
    return group(rect(2, 2, 236, 52, 26, fill=fill),
                 rect(2, 2, 236, 52, 26, **stroke(GREYED[0] if state == DISABLED else GOLD, 1.5, edge)))


def chevron():
    return path("M-9 4L0-5L9 4", **stroke(GOLD, 3.5))


def invite_mark():
    """The invitation row's sign: someone joining, in a gold ring."""
    return group(circle(36, 36, 32, fill=linear(lighter(PANEL, 0.1), PANEL), filter=shadow(1.2, 1.2, 0.5)),
                 circle(36, 36, 31, **stroke(linear(*GOLD_LEAF), 2.5)),
                 icon("invite", 37, 36, GOLD, scale=1.15))
