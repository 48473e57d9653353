"""Turns an SVG document into a PNG, and another of exactly double the size."""

import re
from functools import partial

from .resource import BuildError, Resource, digest, file_digest, run

_VERSION = file_digest(__file__)
_ROOT = re.compile(r"<svg\b[^>]*>")
_ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*["']([^"']*)["']""")


def resources(name, svg):
    if not name.endswith(".png"):
        raise BuildError(f'"{name}": the name of a picture must end in .png')
    if "<feDropShadow" in svg:
        raise BuildError(f'"{name}": rsvg-convert drops whatever uses feDropShadow; use the kit\'s shadow()')

    width, height = size_of(name, svg)
    scales = {name: 1}
    if _root_attributes(svg).get("data-double") != "no":
        scales[name.removesuffix(".png") + "@2x.png"] = 2
    content = digest(_VERSION, svg)
    for file, scale in scales.items():
        yield Resource(file, digest(content, scale), partial(_rasterise, svg, width * scale, height * scale),
                       costly=True)


def size_of(name, svg):
    root = _root_attributes(svg)
    size = root.get("width", ""), root.get("height", "")
    if not all(side.isdecimal() and int(side) > 0 for side in size):
        raise BuildError(f'"{name}": <svg> needs a width and a height in whole units')
    return tuple(map(int, size))


def _root_attributes(svg):
    root = _ROOT.search(svg)
    return dict(_ATTRIBUTE.findall(root[0])) if root else {}


def _rasterise(svg, width, height, path):
    path.write_bytes(run("rsvg-convert", "--width", width, "--height", height, feed=svg.encode()))
