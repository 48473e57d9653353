"""The bidding box: its keys and their highlights, the auction's sheet, and the shade behind it."""

from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from kit.palette import (BLACK_SUIT, BUTTONS, CARD_EDGE, CARD_FACE, GOLD, GOLD_LEAF, GREYED, IVORY, PANEL, SHADOW,
                         blend)
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED
from kit.svg import group, linear, rect, shadow, stop, stroke, svg, text

LEVEL_KEY, STRAIN_KEY = (80, 80), (64, 84)
KEY_MARGIN, KEY_RADIUS = 3, 11
KEY_FACES = {NORMAL: CARD_FACE, PRESSED: BUTTONS["gold"], DISABLED: (blend(GREYED[1], PANEL, 0.1),) * 2}
HEADER = "#E7DEC6"


def pictures():
    for state in BUTTON_STATES:
        yield f"bidding/level{state}.png", key(*LEVEL_KEY, state)
        x, y = STRAIN_KEY[0] / 2, STRAIN_KEY[1] / 2
        for suit in (CLUBS, DIAMONDS, HEARTS, SPADES):
            yield f"bidding/{suit}{state}.png", key(*STRAIN_KEY, state, pip(suit, x, y, 42))
        yield f"bidding/notrump{state}.png", key(*STRAIN_KEY, state, text("NT", x, y, 32, BLACK_SUIT))
    for number, colour in enumerate((GOLD_LEAF[2], GOLD_LEAF[0]), 1):
        yield f"bridge_common/shuzi_lignt{number}.png", halo(*LEVEL_KEY, colour)
        yield f"bridge_common/huaSe_light{number}.png", halo(*STRAIN_KEY, colour)

    yield "bidding/sheet.png", svg(128, 128, rect(0, 0, 128, 128, 10, fill=IVORY), rect(0, 0, 128, 48, 10, fill=HEADER),
                                   rect(0, 24, 128, 24, fill=HEADER), rect(0, 47, 128, 1, fill=CARD_EDGE, opacity=0.6))
    yield "bidding/own_header.png", svg(82, 48, rect(0, 0, 82, 48, fill=linear(BUTTONS["gold"][0], GOLD)))
    # Clear at the bottom, where the player reads his hand.
    shade = linear(stop(0, SHADOW, 0.4), stop(0.55, SHADOW, 0.36), stop(0.78, SHADOW, 0.1), stop(0.87, SHADOW, 0))
    yield "bidding/shade.png", svg(16, 640, rect(0, 0, 16, 640, fill=shade), double=False)


def key(width, height, state, *marks):
    box = (KEY_MARGIN, KEY_MARGIN, width - 2 * KEY_MARGIN, height - 2 * KEY_MARGIN, KEY_RADIUS)
    face = rect(*box, fill=linear(*KEY_FACES[state]), filter=shadow(1, 1, 0.6))
    if state == DISABLED:
        return svg(width, height, face, group(*marks, opacity=0.55))
    return svg(width, height, face, rect(*box, inset=0.5, **stroke(CARD_EDGE, 1, 0.7)), *marks)


def halo(width, height, colour):
    """Shines out from under a key of that size."""
    reach = 12
    return svg(width + 2 * reach, height + 2 * reach,
               rect(reach, reach, width, height, KEY_RADIUS + KEY_MARGIN, fill=colour, filter=shadow(4, 0, 1, colour)))
