"""The head of a player who has no picture, and the masks that make any head round."""

from kit.marks import HEARTS, SPADES, flower, pip
from kit.palette import BLACK_SUIT, BUTTONS, CARD_EDGE, CARD_FACE, IVORY, RED_SUIT, WHITE, lighter
from kit.portraits import BLUSH, SIDE, jacket, portrait
from kit.svg import both_sides, circle, linear, oval, path, place, rect, shadow, stroke, svg

SMALL_SIDE = 80

FUR = (WHITE, IVORY, "#EADFC6")
DARK_FUR = lighter(BLACK_SUIT, 0.06)


def pictures():
    yield "defaultHead.png", portrait(BUTTONS["jade"][0], jacket(BUTTONS["red"]), head(), cards())
    yield "head_mask.png", mask(SIDE)
    yield "head_mask1.png", mask(SMALL_SIDE)


def mask(side):
    return svg(side, side, circle(side / 2, side / 2, side / 2 - 0.5, fill=WHITE))


def head():
    """A smiling panda, with the game's flower at one ear. All of it lies inside the round mask."""
    ears = both_sides(circle(22, -21, 10.5, fill=DARK_FUR),
                      circle(22, -21, 5.5, fill=lighter(DARK_FUR, 0.18)))
    face = path("M0-27C19-27 32-13 32 4C32 19 18 27 0 27C-18 27-32 19-32 4C-32-13-19-27 0-27Z",
                fill=linear(*FUR), filter=shadow(1.2, 1.2, 0.3))
    patches = both_sides(oval(13, -0.5, 7.2, 9.2, rotate=-28, fill=DARK_FUR),
                         oval(22.5, 12, 5, 3.2, fill=BLUSH, opacity=0.75))
    eyes = [circle(x, -1.5, 3.7, fill=WHITE) + circle(x * 0.97, -1.3, 2.7, fill=BLACK_SUIT) +
            circle(x * 0.97 + 0.9, -2.4, 1, fill=WHITE) for x in (-12, 12)]
    nose = path("M-4 7Q0 5 4 7Q4 10 0 11.5Q-4 10-4 7Z", fill=DARK_FUR)
    mouth = path("M-4.2 15.5Q0 25 4.2 15.5L0 13.5Z", fill=lighter(RED_SUIT, 0.25))
    smile = both_sides(path("M0 11V13Q3.5 18 7.5 13.5", **stroke(DARK_FUR, 1.3)))
    return place(50, 47, ears, face, patches, *eyes, mouth, nose, smile,
                 flower(19, -20, 20, filter=shadow(0.6, 0.6, 0.35)), rotate=-4)


def cards():
    def card(suit, rotate):
        blank = rect(-7.5, -27, 15, 24, 2, fill=linear(*CARD_FACE), stroke=CARD_EDGE, stroke_width=0.5)
        return place(0, 0, blank, pip(suit, 0, -20, 8), rotate=rotate, filter=shadow(0.6, 0.4, 0.35))

    paws = both_sides(oval(10, -6, 7, 5.5, rotate=25, fill=DARK_FUR))
    return place(50, 104, card(SPADES, -20), card(HEARTS, 20), paws)
