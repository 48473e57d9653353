"""The trimmings of the common dialog, and the strip of a toast."""

from kit.marks import flat_flower, flower
from kit.palette import FELT, GOLD, GREYED, PANEL, SHADOW, blend
from kit.surfaces import DISABLED, NORMAL, PRESSED, button, panel
from kit.svg import circle, clip, group, linear, path, place, radial, rect, shadow, stop, stroke, svg

PANEL_WIDTH, PANEL_RADIUS, HEADER_HEIGHT = 640, 18, 80
# The flowers and lines either side of a title, apart from the band so that the band may stretch to any panel.
FLOURISH_WIDTH, FLOURISH_HEIGHT = 464, 56
ENDINGS = {NORMAL: "", PRESSED: "_selected", DISABLED: "_dis"}


def pictures():
    yield "commonPopView/header.png", svg(PANEL_WIDTH, HEADER_HEIGHT, header())
    yield "commonPopView/flourish.png", svg(FLOURISH_WIDTH, FLOURISH_HEIGHT, flourish())
    yield "commonPopView/watermark.png", svg(200, 200, watermark(200))
    yield "commonPopView/toast.png", svg(160, 92, group(panel(10, 10, 140, 72, radius=34), filter=shadow(3.2, 2, 0.6)))
    for state, ending in ENDINGS.items():
        yield f"commonPopView/cancel{ending}.png", svg(160, 64, button(4, 3, 152, 56, "jade", state))
        yield f"commonPopView/sure{ending}.png", svg(160, 64, button(4, 3, 152, 56, "gold", state))
        yield f"commonPopView/close{ending}.png", svg(64, 64, close_button(state))


def inside_edge(x, y, width, height):
    """Keeps a drawing within the gold edge of a panel of that box."""
    return clip(rect(x, y, width, height, PANEL_RADIUS, inset=1.5))


def header():
    """A band of lit felt along the top of a panel, its rounded corners within the slice that layouts keep."""
    foot = HEADER_HEIGHT - 2
    return group(
        rect(0, 0, PANEL_WIDTH, foot, fill=radial(blend(FELT[0], FELT[1], 0.6), FELT[2], y=0.1, radius=0.85)),
        rect(0, foot - 1, PANEL_WIDTH, 1.5,
             fill=linear(stop(0, GOLD, 0.15), stop(0.5, GOLD, 0.9), stop(1, GOLD, 0.15), across=True)),
        clip_path=inside_edge(0, 0, PANEL_WIDTH, 2 * HEADER_HEIGHT))


def flourish():
    """Room for a title of four characters between two flowers, each with a line that fades outward."""
    fading = linear(stop(0, GOLD, 0.8), stop(1, GOLD, 0), across=True)
    one_side = flower(98, 0, 26) + rect(120, -0.75, 110, 1.5, fill=fading)
    return place(FLOURISH_WIDTH / 2, FLOURISH_HEIGHT / 2, one_side, group(one_side, transform="scale(-1 1)"))


def watermark(size):
    """For the bottom right corner."""
    return group(flat_flower(size - 56, size - 48, 250, GOLD, rotate=-18, opacity=0.035),
                 clip_path=inside_edge(-size, -size, 2 * size, 2 * size))


def close_button(state):
    ink = GREYED[0] if state == DISABLED else GOLD
    disc, cross = (ink, SHADOW) if state == PRESSED else (PANEL, ink)
    return place(32, 32, circle(0, 0, 22, fill=disc, stroke=ink, stroke_width=1.5),
                 path("M-8-8L8 8M8-8L-8 8", **stroke(cross, 3.5)))
