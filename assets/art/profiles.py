"""The profile panels' bar, which shows how far a player has come towards the next level."""

from kit.palette import GOLD, GOLD_LEAF, PANEL, WHITE, darker, lighter
from kit.svg import linear, rect, stop, stroke, svg

BAR_WIDTH, BAR_HEIGHT = 240, 20


def pictures():
    yield "profile/bar_track.png", svg(BAR_WIDTH, BAR_HEIGHT, track())
    yield "profile/bar.png", svg(BAR_WIDTH, BAR_HEIGHT, fill())


def track():
    box = (0, 0, BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2)
    return (rect(*box, inset=0.5, fill=linear(darker(PANEL, 0.45), lighter(PANEL, 0.05))) +
            rect(*box, inset=0.75, **stroke(GOLD, 1.5, 0.55)))


def fill():
    """Gold, lit along its top; it lies inside the track's edge."""
    box = (0, 0, BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT / 2)
    return (rect(*box, inset=3, fill=linear(GOLD_LEAF[1], GOLD_LEAF[2])) +
            rect(*box, inset=3.5, fill=linear(stop(0, WHITE, 0.45), stop(0.55, WHITE, 0))))

