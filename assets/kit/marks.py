"""The four suits, the flower and gold lettering. Each is centred on (x, y) and is `size` units tall."""

from .palette import BLACK_SUIT, GOLD, GOLD_DEEP, GOLD_LEAF, ON_GOLD, RED_SUIT, darker
from .svg import SERIF, around, circle, group, linear, path, place, radial, rect, shadow, stroke, text

SPADES, HEARTS, DIAMONDS, CLUBS = SUITS = ("spades", "hearts", "diamonds", "clubs")
SUIT_COLOURS = {SPADES: BLACK_SUIT, HEARTS: RED_SUIT, DIAMONDS: RED_SUIT, CLUBS: BLACK_SUIT}

# Outlines are drawn in a square of 100 about the origin.
_PIPS = {
    SPADES: "M0-50C9-32 44-15 44 11C44 25 34 33 23 33C14 33 7 29 3.5 22C4 35 9 44 18 48V50H-18V48"
            "C-9 44-4 35-3.5 22C-7 29-14 33-23 33C-34 33-44 25-44 11C-44-15-9-32 0-50Z",
    HEARTS: "M0 48C-10 28-47 7-47-21C-47-36-37-46-24-46C-12-46-3-39 0-27C3-39 12-46 24-46"
            "C37-46 47-36 47-21C47 7 10 28 0 48Z",
    DIAMONDS: "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z",
    CLUBS: "M-11-8A22.5 22.5 0 1 1 11-8A22.5 22.5 0 1 1 3.5 20C4 34 9 44 18 48V50H-18V48"
           "C-9 44-4 34-3.5 20A22.5 22.5 0 1 1-11-8Z",
}
_PETAL = "M0 0C-9-7-20-18-20-32C-20-42-13-50-6-50C-3-50-1-48 0-46C1-48 3-50 6-50C13-50 20-42 20-32C20-18 9-7 0 0Z"


def pip(suit, x, y, size, fill=None, **attributes):
    """In the suit's own colour unless `fill` is given."""
    return place(x, y, path(_PIPS[suit], fill=fill or SUIT_COLOURS[suit]), scale=size / 100, **attributes)


def flower(x, y, size, **attributes):
    """The game's mark, in gold with its stamens."""
    light, middle, deep = GOLD_LEAF
    petal = path(_PETAL, fill=linear(light, middle, deep, GOLD_DEEP), stroke=GOLD_DEEP, stroke_width=0.8)
    stamen = path("M0-8V-24", **stroke(GOLD_DEEP, 1.1)) + circle(0, -25, 2.3, fill=RED_SUIT)
    short_stamen = path("M0-8V-17", **stroke(light, 1.1)) + circle(0, -18, 1.8, fill=light)
    heart = circle(0, 0, 8.5, fill=radial("#F0705C", RED_SUIT, "#8E201B", y=0.35, radius=0.7),
                   stroke=light, stroke_width=1.4)
    stamens = around(5, stamen, place(0, 0, short_stamen, rotate=36))
    return place(x, y, around(5, petal), stamens, heart, scale=size / 100, **attributes)


def flat_flower(x, y, size, fill, **attributes):
    """The mark in one colour, for watermarks and small sizes."""
    petal = path(_PETAL, transform="translate(0 -8) scale(0.95 0.84)")
    return place(x, y, around(5, petal), circle(0, 0, 5.5), scale=size / 100, fill=fill, **attributes)


def gold_title(words, x, y, size):
    """Serif lettering in raised gold, with a dark outline that lets it stand on anything."""
    depth = size * 0.018

    def layer(down, fill, outline=0.006):
        return text(words, x, y + down, size, fill, SERIF, letter_spacing=size * 0.04,
                    stroke=fill, stroke_width=size * outline, stroke_linejoin="round")

    return group(layer(depth, ON_GOLD, 0.06), layer(0, ON_GOLD, 0.06), layer(depth, GOLD_DEEP),
                 layer(0, linear(*GOLD_LEAF)), filter=shadow(size * 0.04, size * 0.04, 0.55))


def title_ribbon(words, colours, size=34):
    """A banner 380 by 92 whose swallow tails stick out behind it, a little lower, with the words in gold."""
    top, bottom = colours
    edged = dict(stroke=GOLD, stroke_width=2, stroke_linejoin="round")
    tail = path("M312 30H372L352 54L372 78H312Z", fill=darker(bottom, 0.2), **edged)
    mirrored = group(tail, transform="translate(380 0) scale(-1 1)")
    cloth = rect(50, 12, 280, 62, 8, fill=linear(top, bottom), **edged)
    inner = rect(50, 12, 280, 62, 8, inset=5, **stroke(GOLD, 1, 0.45))
    return group(tail, mirrored, cloth, inner, filter=shadow(2, 2)) + gold_title(words, 190, 42, size)
