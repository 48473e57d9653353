"""Playing cards, drawn from the origin at the size of a hand card. `place` moves and scales them."""

from .marks import SUIT_COLOURS, flat_flower, flower, pip
from .palette import CARD_BACK, CARD_EDGE, CARD_FACE, GOLD
from .svg import circle, group, linear, path, place, radial, rect, stroke, text, tiled

WIDTH, HEIGHT, RADIUS = 140, 190, 11
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")

_CARD = (0, 0, WIDTH, HEIGHT, RADIUS)


def blank():
    return rect(*_CARD, inset=0.6, fill=linear(*CARD_FACE), stroke=CARD_EDGE, stroke_width=1.2)


def index(rank, suit):
    """The rank above its suit, within the strip at the left that shows in a fan, and within the top 81 units."""
    colour = SUIT_COLOURS[suit]
    if rank == "10":  # narrowed, and placed by its start: rsvg-convert centres squeezed text wrongly
        figure = text(rank, -25, 0, 43, colour, anchor="start", letter_spacing=-2, transform="scale(0.86 1)")
    else:
        figure = text(rank, 0, 0, 43, colour)
    return place(29, 23, figure, pip(suit, 0, 42, 31))


def face(rank, suit):
    return group(blank(), index(rank, suit), pip(suit, 93, 139, 70))


def back():
    x, y = WIDTH / 2, HEIGHT / 2
    lattice = tiled(14, 14, path("M0 7L7 0L14 7L7 14Z", **stroke(GOLD, 0.6, 0.35)),
                    circle(7, 7, 1, fill=GOLD, opacity=0.45), x=x - 7, y=y - 7)
    corners = [flat_flower(x + dx, y + dy, 15, GOLD) for dx in (-45, 45) for dy in (-70, 70)]
    return group(
        blank(),
        rect(*_CARD, inset=6, fill=radial(*CARD_BACK, radius=0.75)),
        rect(11, 11, WIDTH - 22, HEIGHT - 22, 3, fill=lattice, stroke=GOLD, stroke_width=1.4),
        *corners,
        circle(x, y, 39, fill=CARD_BACK[1], stroke=GOLD, stroke_width=1.6),
        circle(x, y, 35, **stroke(GOLD, 0.6, 0.6)),
        flower(x, y, 60))
