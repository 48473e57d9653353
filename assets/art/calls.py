"""Calls and contracts as they are written, for a light ground. `bridge/CallPictures.h` gives their names."""

from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from kit.palette import BLACK_SUIT, BUTTONS, RED_SUIT
from kit.svg import place, svg, text

STRAINS = (CLUBS, DIAMONDS, HEARTS, SPADES, None)  # from the lowest; the last is no-trump
HEIGHT, STRAIN_WIDTH = 44, 46
GRID_SCALE = 0.8


def pictures():
    # The auction's grid draws all but the strains at GRID_SCALE. So the two sets are of one height, and
    # a screen may mix them.
    for mark, strain_scale in (("", GRID_SCALE), ("2", 1)):
        for level in range(1, 8):
            yield f"hei{mark}_{level}.png", lettering(26, level, 42, BLACK_SUIT)
            yield f"hong{mark}_{level}.png", lettering(26, level, 42, RED_SUIT)
        for number, suit in enumerate(STRAINS, 1):
            width, height = round(STRAIN_WIDTH * strain_scale), round(HEIGHT * strain_scale)
            yield f"dingyue{mark}_{number}.png", svg(width, height, place(width / 2, height / 2, strain(suit),
                                                                          scale=strain_scale))
        yield f"2_zi{mark}.png", lettering(28, "X", 36, RED_SUIT)
        yield f"4_zi{mark}.png", lettering(48, "XX", 36, BUTTONS["blue"][1])
    yield "pass_zi.png", lettering(64, "不叫", 29, BUTTONS["jade"][1])


def lettering(width, words, size, colour):
    return svg(width, HEIGHT, text(words, width / 2, HEIGHT / 2, size, colour))


def strain(suit):
    return pip(suit, 0, 0, 35) if suit else text("NT", 0, 0, 33, BLACK_SUIT, letter_spacing=-1)
