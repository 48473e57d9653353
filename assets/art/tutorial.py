"""The tutorial table: the plate of hints, its mark, and the tags that point at the opening lead and the dummy."""

from kit.marks import flower
from kit.palette import GOLD, GOLD_DEEP, GOLD_LEAF, ON_GOLD, PANEL, blend, lighter
from kit.svg import group, linear, path, rect, shadow, stroke, svg


def pictures():
    yield "tutorial/plate.png", svg(64, 64, plate(64, 64))
    yield "tutorial/mark.png", svg(48, 48, flower(24, 24, 44))
    yield "tutorial/tag.png", svg(112, 60, tag(112, 60))


def plate(width, height):
    """A lighter panel than the table's, with a gold edge that stands out on the felt; even along its sides."""
    fill = linear(lighter(PANEL, 0.12), PANEL)
    return group(rect(0, 0, width, height, 16, inset=0.5, fill=fill),
                 rect(0, 0, width, height, 16, inset=1, **stroke(GOLD, 2)),
                 rect(0, 0, width, height, 16, inset=5, **stroke(GOLD, 1, 0.25)))


def tag(width, height):
    """A gold label with a tip at its head, which points up at a card."""
    top, radius = 14, (height - 14) / 2 - 2
    outline = (f"M{radius + 2} {top}H{width / 2 - 10}L{width / 2} 2L{width / 2 + 10} {top}H{width - radius - 2}"
               f"A{radius} {radius} 0 0 1 {width - radius - 2} {height - 2}H{radius + 2}"
               f"A{radius} {radius} 0 0 1 {radius + 2} {top}Z")
    return group(path(outline, fill=linear(*GOLD_LEAF[1:]), stroke=GOLD_DEEP, stroke_width=1.5, filter=shadow(1.5, 1.5)),
                 rect(12, top + 4, width - 24, 3, 1.5, fill=blend(GOLD_LEAF[0], ON_GOLD, 0.05), fill_opacity=0.5))
