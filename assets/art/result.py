"""The trimmings of a board's result screen. Its animations are in outcomes.py."""

from kit.marks import flower, gold_title
from kit.palette import (BUTTONS, CARD_EDGE, CARD_FACE, FELT, GOLD, GOLD_LEAF, GREYED, IVORY, PANEL, SHADOW,
                         blend, lighter)
from kit.surfaces import BUTTON_STATES, DISABLED, PRESSED
from kit.svg import circle, clip, group, linear, path, place, radial, rect, shadow, stop, stroke, svg, text

CARD_WIDTH, CARD_RADIUS, HEADER_HEIGHT = 880, 18, 80


def pictures():
    yield "result/title.png", svg(520, 90, title("本副结算"))
    yield "result/header.png", svg(CARD_WIDTH, HEADER_HEIGHT, header())
    yield "result/plate.png", svg(116, 56, rect(0, 0, 116, 56, 12, inset=1, fill=linear(*CARD_FACE), stroke=CARD_EDGE))
    yield "result/inset.png", svg(48, 48, rect(0, 0, 48, 48, 12, fill=lighter(PANEL, 0.06)))
    yield "result/inset_own.png", svg(48, 48, rect(0, 0, 48, 48, 12, inset=0.5, fill=blend(PANEL, FELT[1], 0.55),
                                                   stroke=GOLD, stroke_opacity=0.45))
    yield "result/winners_ns.png", svg(170, 52, winners("南北赢牌"))
    yield "result/winners_ew.png", svg(170, 52, winners("东西赢牌"))
    for state in BUTTON_STATES:
        yield f"result/tab{state}.png", svg(128, 60, tab(state))
    yield "taoPaoImg.png", svg(34, 34, leaver_badge())


def title(words):
    flourish = flower(140, 0, 30) + rect(164, -0.75, 90, 1.5, fill=linear(stop(0, GOLD), stop(1, GOLD, 0), across=True))
    return place(260, 45, flourish, group(flourish, transform="scale(-1 1)"), gold_title(words, 0, -2, 52))


def header():
    """A band of lit felt, within the card's gold edge."""
    rule = linear(stop(0, GOLD, 0.15), stop(0.5, GOLD, 0.9), stop(1, GOLD, 0.15), across=True)
    return group(
        rect(0, 0, CARD_WIDTH, HEADER_HEIGHT, fill=radial(blend(FELT[0], FELT[1], 0.8), FELT[2], y=0.1, radius=0.85)),
        rect(0, HEADER_HEIGHT - 1.5, CARD_WIDTH, 1.5, fill=rule),
        clip_path=clip(rect(0, 0, CARD_WIDTH, 2 * HEADER_HEIGHT, CARD_RADIUS, inset=1.5)))


def winners(words):
    """A swallow-tailed pennant, so that it is not taken for a button."""
    cloth = path("M4 6H166L154 25L166 44H4L16 25Z", fill=linear(*BUTTONS["red"]), stroke=GOLD, stroke_width=1.2,
                 stroke_linejoin="round", filter=shadow(1.3, 1.5))
    return cloth + text(words, 85, 25, 24, GOLD_LEAF[0], letter_spacing=1)


def tab(state):
    """The chosen tab shows its pressed picture."""
    box = (3, 5, 122, 50, 12)
    if state == PRESSED:
        underline = rect(44, 48, 40, 3, 1.5, fill=GOLD)
        return rect(*box, fill=linear(FELT[0], FELT[1]), stroke=GOLD, stroke_width=1.5) + underline
    edge = GREYED[1] if state == DISABLED else GOLD
    return rect(*box, fill=SHADOW, fill_opacity=0.45, stroke=edge, stroke_opacity=0.3)


def leaver_badge():
    """Someone running off, in place of a compass point."""
    disc = circle(17, 17, 15.5, fill=linear(*BUTTONS["red"]), stroke=linear(*GOLD_LEAF), stroke_width=2)
    limbs = "M18.5 13L15.5 19.5L20 22L19 27M15.5 19.5L13 23.5L8.5 23M10.5 15.5L14 12.5L18.5 13L21 17L25 16.5"
    return disc + circle(20.5, 8.5, 2.6, fill=IVORY) + path(limbs, **stroke(IVORY, 2.5))
