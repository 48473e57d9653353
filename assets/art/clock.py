"""The turn clock: its dial, its digits, and the arrow that points at the seat on turn."""

from kit.palette import GOLD, GOLD_LEAF, ON_GOLD, PANEL, lighter
from kit.svg import circle, linear, path, radial, shadow, stroke, svg, text


def pictures():
    yield "clock_dial.png", svg(
        76, 76,
        circle(38, 38, 33, fill=linear(*GOLD_LEAF), filter=shadow(1.4, 1, 0.55)),
        circle(38, 38, 30.5, fill=radial(lighter(PANEL, 0.08), PANEL, y=0.35)),
        circle(38, 38, 27.5, **stroke(GOLD, 0.8, 0.25)))
    for digit in range(10):
        yield f"clock_num_{digit}.png", svg(20, 32, text(digit, 10, 16, 33, linear(GOLD_LEAF[0], GOLD)))
    # It points down, and its back follows the dial's rim.
    yield "clock_arrow.png", svg(44, 28, path(
        "M5 3Q22 12 39 3L22 23Z", fill=linear(*GOLD_LEAF[:2]), stroke=ON_GOLD, stroke_width=0.8,
        stroke_linejoin="round", filter=shadow(1, 0.5, 0.5)))
