"""SVG as plain strings, in design units from the top left.

Keyword arguments become attributes: `stroke_width=2` is stroke-width="2". Gradients, filters, clips and
patterns are values to hand to an attribute; `svg()` brings in the definitions of those that it finds in use.
"""

import hashlib
import re
from html import escape

from .palette import IVORY, SHADOW

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"

_REFERENCE = re.compile(r"url\(#(kit-\w+)\)")
_definitions = {}  # id -> element; an id is a digest of its element, so the order of drawing does not matter


def svg(width, height, *children, double=True):
    """A whole picture. A big smooth one does without its copy at double size: `double=False`."""
    body = "".join(children)
    return element("svg", element("defs", *_definitions_in(body).values()), body,
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   data_double=None if double else "no")


def element(tag, *children, **attributes):
    """An attribute that is None is left out. A trailing underscore lets `in_` stand for `in`."""
    written = "".join(f' {name.rstrip("_").replace("_", "-")}="{value}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


# Shapes


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """Puts the children's origin at (x, y), and scales them and turns them clockwise about it."""
    placed = group(*children, transform=f"translate({x} {y}) rotate({rotate}) scale({scale})")
    # Outside the transform, a shadow keeps its size and still falls downward.
    return group(placed, **attributes) if attributes else placed


def around(count, *children):
    """Repeats the children evenly round the origin."""
    return "".join(group(*children, transform=f"rotate({360 * step / count})") for step in range(count))


def both_sides(*children):
    """The children, drawn to the right of x = 0, and their mirror image."""
    return group(*children) + group(*children, transform="scale(-1 1)")


def rect(x, y, width, height, radius=0, inset=0, **attributes):
    """`inset` draws it smaller on every side, with corners that stay concentric."""
    return element("rect", x=x + inset, y=y + inset, width=width - 2 * inset, height=height - 2 * inset,
                   rx=max(0, radius - inset), **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def oval(x, y, across, down, rotate=0, **attributes):
    return place(x, y, element("ellipse", rx=across, ry=down, **attributes), rotate=rotate)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def stroke(paint, width=1, opacity=None):
    """The attributes of a line with no fill: `circle(0, 0, 9, **stroke(GOLD, 2))`."""
    return dict(fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity,
                stroke_linecap="round", stroke_linejoin="round")


def text(words, x, y, size, fill=IVORY, font=SANS, bold=True, anchor="middle", **attributes):
    """One line whose middle is at height `y`. `anchor` tells which part is at `x`: start, middle or end."""
    return element("text", escape(str(words)), x=x, y=y + size * 0.375, font_size=size, fill=fill,
                   font_family=font, font_weight="bold" if bold else None, text_anchor=anchor, **attributes)


# Values for fill, stroke, filter and clip_path


def linear(*stops, across=False):
    """From the top down, or `across` from the left. Stops are colours, spread evenly, or `stop()`s."""
    return define("linearGradient", *_stops(stops), x2=int(across), y2=int(not across))


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    """From the centre outward, in fractions of the shape that it fills."""
    return define("radialGradient", *_stops(stops), cx=x, cy=y, r=radius)


def stop(offset, colour, opacity=1):
    return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def shadow(blur=3, down=2, opacity=0.45, colour=SHADOW):
    """A filter that lays a soft shadow, or a glow, under a shape. It reaches about 2.5 x `blur`."""
    return define(
        "filter",
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
        element("feOffset", dy=down, result="shape"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="shape", operator="in"),
        element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")),
        x="-50%", y="-50%", width="200%", height="200%", color_interpolation_filters="sRGB")


def clip(*shapes):
    return define("clipPath", *shapes)


def tiled(width, height, *children, **attributes):
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse", **attributes)


def define(tag, *children, **attributes):
    """Defines an element for `svg()` to bring in, and returns the value that refers to it."""
    name = "kit-" + hashlib.sha256(repr((tag, children, attributes)).encode()).hexdigest()[:10]
    if name not in _definitions:
        _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    last = max(1, len(stops) - 1)
    return [each if each.startswith("<") else stop(number / last, each) for number, each in enumerate(stops)]


def _definitions_in(markup):
    used = {}
    for name in dict.fromkeys(_REFERENCE.findall(markup)):
        used |= _definitions_in(_definitions[name]) | {name: _definitions[name]}
    return used
