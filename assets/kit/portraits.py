"""What the players' heads share. A head is shown cut round, so its corners hold nothing that matters."""

from .palette import GOLD, lighter
from .svg import both_sides, linear, path, place, radial, rect, stroke, svg

# Some screens scale a head by the whole number of times that it fits into 100 units.
SIDE = 100

BLUSH = "#F29B8E"


def portrait(colour, *children):
    """On a light wash of `colour`, so that the head stands out on the felt and on dark panels alike."""
    wash = radial(lighter(colour, 0.75), lighter(colour, 0.5), lighter(colour, 0.15), y=0.42, radius=0.75)
    return svg(SIDE, SIDE, rect(0, 0, SIDE, SIDE, fill=wash), *children)


def jacket(colours):
    cloth = path("M-37 101C-36 82-24 71 0 71C24 71 36 82 37 101Z", fill=linear(*colours))
    collar = both_sides(path("M17 73Q11 83 0 82", **stroke(GOLD, 1.8)))
    return place(SIDE / 2, 0, cloth, collar)
