"""What things stand on: the felt, panels and buttons."""

from .icons import icon
from .palette import BUTTONS, FELT, GOLD, GOLD_LEAF, GREYED, ON_GOLD, PANEL, WHITE, blend, darker, lighter
from .svg import circle, define, element, group, linear, place, radial, rect, shadow, stop, stroke, svg, tiled

NORMAL, PRESSED, DISABLED = "", "_pressed", "_disabled"
BUTTON_STATES = (NORMAL, PRESSED, DISABLED)  # each is the ending of its picture's name


def felt(width, height):
    """Jade cloth, lit in the middle. Its fine grain also hides the steps of so slow a gradient."""
    tile = 256
    speckle = define(
        "filter",
        element("feTurbulence", type="fractalNoise", baseFrequency=0.85, numOctaves=2, stitchTiles="stitch"),
        element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0.05  0 0 0 0 0.03  0.2 0 0 0 -0.07"),
        x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    centre, middle, edge = FELT
    return group(
        rect(0, 0, width, height, fill=radial(stop(0, centre), stop(0.58, middle), stop(1, edge), radius=0.72)),
        rect(0, 0, width, height, fill=tiled(tile, tile, rect(0, 0, tile, tile, filter=speckle))))


def panel(x, y, width, height, radius=18, fill=PANEL):
    """Dark, with a thin gold edge. It is even along its sides, so it stretches as a nine-slice."""
    box = (x, y, width, height, radius)
    return group(
        rect(*box, inset=0.5, fill=fill),
        rect(*box, inset=0.75, **stroke(blend(GOLD, fill, 0.2), 1.5)),
        rect(*box, inset=4.5, **stroke(GOLD, 1, 0.13)))


def button(x, y, width, height, colour, state=NORMAL, radius=None):
    """A pill, unless `radius` is given, in a colour of `palette.BUTTONS`. Its shadow needs 4 units around it."""
    top, bottom = BUTTONS[colour]
    rim, gloss, lift = (GOLD_LEAF[0], GOLD_LEAF[2]), 0.26, shadow(1.3, 1.6, 0.55)
    if state == PRESSED:
        y += 1
        top, bottom = darker(bottom, 0.24), bottom
        rim, gloss, lift = (darker(rim[1], 0.15), GOLD), 0, shadow(0.8, 0.4, 0.5)
    elif state == DISABLED:
        top, bottom = blend(GREYED[0], top, 0.14), blend(GREYED[1], bottom, 0.14)
        rim, gloss, lift = (lighter(top, 0.25), top), 0.06, shadow(1, 0.8, 0.3)

    box = (x, y, width, height, height / 2 if radius is None else radius)
    return group(
        rect(*box, fill=linear(*rim), filter=lift),
        rect(*box, inset=1.5, fill=linear(top, bottom)),
        rect(*box, inset=2, **stroke(darker(bottom, 0.35), 1, 0.35)),
        rect(*box, inset=3.5, fill=linear(stop(0, WHITE, gloss), stop(0.5, WHITE, 0))))


def round_button(name, state):
    """A round button of the menu and the lobby, with a line drawing of `icons` on it."""
    return round_marked(lambda ink: icon(name, 0, 0, ink), state)


def round_marked(mark, state):
    """A round button of the menu and the lobby, with what `mark(ink)` draws about the origin in its middle."""
    face, ink = {
        NORMAL: (linear(lighter(PANEL, 0.08), PANEL), GOLD),
        PRESSED: (linear(*reversed(BUTTONS["gold"])), ON_GOLD),
        DISABLED: (blend(PANEL, GREYED[1], 0.25), GREYED[0]),
    }[state]
    return svg(64, 64, circle(32, 31, 28.5, fill=face, filter=shadow(1.2, 1.2, 0.5)),
               circle(32, 31, 28, **stroke(ink, 1.5, 0.7)), place(32, 31, mark(ink)))
