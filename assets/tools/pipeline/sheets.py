"""Packs frames onto the pages of a sprite sheet: a picture and a property list for each page."""

import math
import plistlib
import re
from typing import NamedTuple

from . import pictures
from .resource import BuildError, verbatim

GAP = 2  # transparent units between frames, so that none bleeds into its neighbour when scaled
GRID = 4  # frames start on multiples of this
LARGEST_PAGE = 2048  # at double size, the largest texture that every graphics card takes

_PROLOGUE = re.compile(r"\A.*?(?=<svg\b)", re.DOTALL)
_BEFORE_ID = re.compile(r"""(\sid=["']|url\(["']?#|href=["']#)""")


class Frame(NamedTuple):
    name: str
    svg: str
    width: int
    height: int


def resources(prefix, page_count, frames):
    if page_count < 1:
        raise BuildError(f'"{prefix}": a sheet needs at least one page')
    for number, page in enumerate(_spread(_measure(prefix, frames), page_count)):
        name = f"{prefix}{number}"
        places, width, height = _pack(page)
        if max(width, height) > LARGEST_PAGE:
            raise BuildError(f'"{name}.png" would be {width}x{height}; a page holds {LARGEST_PAGE} units a side')
        yield from pictures.resources(f"{name}.png", _draw(places, width, height))
        boxes = {frame.name: [x, y, frame.width, frame.height] for frame, x, y in places}
        yield verbatim(f"{name}.plist", plistlib.dumps(boxes))


def _measure(prefix, frames):
    measured = {}
    for name, svg in frames:
        if name in measured:
            raise BuildError(f'"{prefix}" has two frames named "{name}"')
        measured[name] = Frame(name, svg, *pictures.size_of(name, svg))
    return measured.values()


def _spread(frames, page_count):
    """Gives each frame, the largest first, to the page that holds least."""
    pages, areas = [[] for _ in range(page_count)], [0] * page_count
    for frame in sorted(frames, key=lambda frame: -frame.width * frame.height):
        emptiest = areas.index(min(areas))
        pages[emptiest].append(frame)
        areas[emptiest] += frame.width * frame.height
    return pages


def _pack(frames):
    """Lays frames in rows, the tallest first, on a roughly square page. Returns [(frame, x, y)] and its size."""
    row_limit = math.sqrt(sum(_room(frame.width) * _room(frame.height) for frame in frames))
    places, x, y, width, height = [], 0, 0, 0, 0
    for frame in sorted(frames, key=lambda frame: -frame.height):
        if x >= row_limit or x + _room(frame.width) > LARGEST_PAGE:
            x, y = 0, height
        places.append((frame, x, y))
        x += _room(frame.width)
        width, height = max(width, x), max(height, y + _room(frame.height))
    return places, width or GRID, height or GRID


def _room(length):
    return math.ceil((length + GAP) / GRID) * GRID


def _draw(places, width, height):
    """Nests the frames' documents, each of which clips its own drawing, with their ids made distinct."""
    nested = []
    for number, (frame, x, y) in enumerate(places):
        svg = _BEFORE_ID.sub(rf"\1frame{number}-", _PROLOGUE.sub("", frame.svg))
        nested.append(f'<g transform="translate({x} {y})">{svg}</g>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(nested)}</svg>'
