"""The saved deals: the list's title, the plates that a row's contract stands on, and the picture of an empty
list. The level and the strain on a plate are the contract pictures of `calls.py`, drawn for a light ground."""

from kit.marks import flat_flower, flower, gold_title
from kit.palette import BUTTONS, CARD_EDGE, CARD_FACE, GOLD, GOLD_DEEP, PANEL, blend, darker, lighter
from kit.svg import group, linear, rect, shadow, stroke, svg

PLATE_WIDTH, PLATE_HEIGHT = 100, 64
# The ribbon along a plate's foot tells the strains apart at a glance, from clubs up to no-trump.
STRAIN_RIBBONS = (BUTTONS["jade"], ("#F0A24A", "#B8641C"), BUTTONS["red"], BUTTONS["blue"], (GOLD, GOLD_DEEP))


def pictures():
    yield "records/title.png", svg(320, 76, title_plate("牌局回顾"))
    for contract in range(1, 36):
        level, strain = (contract - 1) // 5 + 1, (contract - 1) % 5
        yield f"bridge_common/jiaoPin_{contract}.png", svg(PLATE_WIDTH, PLATE_HEIGHT, plate(level, strain))
    yield "records/empty.png", svg(120, 120, empty_tray())


def title_plate(words):
    """A dark plate with gold ends, over the top edge of the panel."""
    body = rect(28, 8, 264, 60, 30, fill=linear(lighter(PANEL, 0.12), PANEL), stroke=GOLD, stroke_width=2)
    inner = rect(28, 8, 264, 60, 30, inset=5, **stroke(GOLD, 1, 0.35))
    ends = flower(48, 38, 24) + flower(272, 38, 24)
    return group(body, inner, filter=shadow(2, 2)) + ends + gold_title(words, 160, 50, 30)


def plate(level, strain):
    """An ivory card lying sideways, with a ribbon in the strain's colour and a gold dot for each level."""
    top, bottom = STRAIN_RIBBONS[strain]
    face = rect(3, 2, PLATE_WIDTH - 6, PLATE_HEIGHT - 6, 9, fill=linear(*CARD_FACE), stroke=CARD_EDGE,
                stroke_width=1.2)
    ribbon = rect(3, PLATE_HEIGHT - 13, PLATE_WIDTH - 6, 9, 4, fill=linear(top, bottom))
    start = PLATE_WIDTH / 2 - (level - 1) * 4.5
    dots = "".join(rect(start + 9 * i - 2, PLATE_HEIGHT - 10.5, 4, 4, 2, fill=lighter(GOLD, 0.4))
                   for i in range(level))
    return group(face, ribbon, filter=shadow(1.5, 1.5, 0.5)) + dots


def empty_tray():
    """No deals yet: an empty card in a faint line, with the mark on it."""
    faint = blend(GOLD, PANEL, 0.45)
    card = rect(34, 20, 52, 76, 8, fill=darker(PANEL, 0.2), stroke=faint, stroke_width=3)
    return group(card, flat_flower(60, 60, 40, faint), filter=shadow(1, 1, 0.4))
