"""The contest centre and the contest detail: the hall's cloth, the tiles' slots and frames, the tabs, the
round buttons, the rows of the record and the ranking, and the stamps for an ended contest and a sign-up."""

from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, flat_flower, flower, pip
from kit.palette import (BUTTONS, GOLD, GOLD_LEAF, GREYED, IVORY, ON_GOLD, PANEL, RED_SUIT, SHADOW, WHITE, blend,
                         darker, lighter)
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED, felt, round_marked
from kit.svg import SERIF, circle, group, linear, path, place, radial, rect, shadow, stop, stroke, svg, text

SCREEN_WIDTH, SCREEN_HEIGHT = 1386, 720
TILE_WIDTH, TILE_HEIGHT = 264, 352
# Nearly square, as a downloaded picture is.
TILE_CORNER = 4
TAB_WIDTH, TAB_HEIGHT = 184, 60


def pictures():
    yield "match_bg.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, cloth(), double=False)
    yield "contests/tile_slot.png", svg(TILE_WIDTH, TILE_HEIGHT, tile_slot())
    yield "contests/tile_frame.png", svg(TILE_WIDTH, TILE_HEIGHT, tile_frame())
    yield "contests/strip.png", svg(96, 48, strip())
    yield "contests/enter.png", svg(112, 40, enter_badge())
    yield "contests/banner.png", svg(420, 72, banner())
    yield "contests/row.png", svg(96, 64, row(blend(PANEL, WHITE, 0.06)))
    yield "contests/row_gold.png", svg(96, 64, row(blend(PANEL, GOLD, 0.16)))
    yield "contests/inset.png", svg(96, 96, inset())
    yield "contests/paper.png", svg(96, 96, paper())
    yield "contests/over_mark.png", svg(168, 168, stamp("已结束", RED_SUIT))
    yield "contests/signed_mark.png", svg(168, 168, stamp("已报名", BUTTONS["jade"][1]))
    yield "contests/result.png", svg(360, 96, result_plate())
    for state in BUTTON_STATES:
        yield f"contests/tab{state}.png", svg(TAB_WIDTH, TAB_HEIGHT, tab(state))
        yield f"contests/back{state}.png", round_marked(back_arrow, state)
        yield f"contests/help{state}.png", round_marked(question_mark, state)


def cloth():
    """The felt of the lobby, with a laurel of light behind the tiles and the suits drifting faint."""
    drifting = [(HEARTS, 140, 120, 240, -12), (SPADES, 1270, 150, 260, 10), (DIAMONDS, 200, 640, 200, 16),
                (CLUBS, 1210, 620, 230, -8)]
    glow = radial(stop(0, GOLD_LEAF[0], 0.12), stop(0.55, GOLD, 0.04), stop(1, GOLD, 0))
    return group(felt(SCREEN_WIDTH, SCREEN_HEIGHT),
                 rect(SCREEN_WIDTH / 2 - 560, SCREEN_HEIGHT / 2 - 300, 1120, 600, fill=glow),
                 *(pip(suit, x, y, size, SHADOW, opacity=0.07, rotate=turn) for suit, x, y, size, turn in drifting),
                 flat_flower(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 420, SHADOW, opacity=0.04))


def tile_slot():
    """Where a contest's picture will be: a dark card with a faint flower, until the picture comes."""
    return group(rect(2, 2, TILE_WIDTH - 4, TILE_HEIGHT - 4, TILE_CORNER, fill=linear(lighter(PANEL, 0.06), PANEL),
                      filter=shadow(2, 2, 0.5)),
                 rect(2, 2, TILE_WIDTH - 4, TILE_HEIGHT - 4, TILE_CORNER, inset=6, **stroke(GOLD, 1.5, 0.3),
                      stroke_dasharray="8 6"),
                 flower(TILE_WIDTH / 2, TILE_HEIGHT / 2 - 10, 70, opacity=0.22))


def tile_frame():
    """A gold rim that lies over the picture, cornered like the slot, so that no corner of the picture shows
    past it."""
    return group(rect(1, 1, TILE_WIDTH - 2, TILE_HEIGHT - 2, TILE_CORNER, **stroke(linear(*GOLD_LEAF), 3)),
                 rect(1, 1, TILE_WIDTH - 2, TILE_HEIGHT - 2, TILE_CORNER, inset=4, **stroke(SHADOW, 1, 0.4)))


def strip():
    """Under the dates, dark enough to read on any picture; even, so that it stretches."""
    return group(rect(0, 0, 96, 48, fill=linear(stop(0, SHADOW, 0.55), stop(1, SHADOW, 0.85))),
                 rect(0, 0, 96, 1.5, fill=GOLD, opacity=0.6))


def enter_badge():
    top, bottom = BUTTONS["gold"]
    return group(rect(2, 2, 108, 36, 18, fill=linear(top, bottom), filter=shadow(1, 1, 0.5)),
                 rect(2, 2, 108, 36, 18, inset=1.5, **stroke(WHITE, 1, 0.4)))


def banner():
    """The plate under a screen's title, fading out at both ends."""
    fade = linear(stop(0, PANEL, 0), stop(0.2, PANEL, 0.9), stop(0.8, PANEL, 0.9), stop(1, PANEL, 0), across=True)
    rule = linear(stop(0, GOLD, 0), stop(0.5, GOLD, 0.9), stop(1, GOLD, 0), across=True)
    return group(rect(0, 6, 420, 60, fill=fade), rect(0, 6, 420, 1.5, fill=rule), rect(0, 64.5, 420, 1.5, fill=rule))


def row(fill):
    """A row of the record or the ranking; even along its sides, so that it stretches."""
    return group(rect(1, 1, 94, 62, 12, fill=fill), rect(1, 1, 94, 62, 12, **stroke(GOLD, 1, 0.18)))


def inset():
    """The sunken ground of the detail's tabs."""
    return group(rect(0, 0, 96, 96, 16, fill=darker(PANEL, 0.35)), rect(0, 0, 96, 96, 16, inset=0.75,
                                                                        **stroke(GOLD, 1, 0.2)))


def paper():
    """Ivory ground for the rules, whose words are dark."""
    return group(rect(1, 1, 94, 94, 12, fill=linear(IVORY, "#F1E7CF")), rect(1, 1, 94, 94, 12, **stroke(GOLD, 1.5, 0.8)))


def stamp(words, ink):
    """A round seal, turned a little as if pressed by hand."""
    seal = group(circle(0, 0, 74, **stroke(ink, 5)), circle(0, 0, 64, **stroke(ink, 1.5)),
                 text(words, 0, 0, 36, ink, SERIF), rect(-62, 24, 124, 3, fill=ink), rect(-62, -27, 124, 3, fill=ink))
    return place(84, 84, seal, rotate=-14, opacity=0.88)


def result_plate():
    """The plate on which the outcome of a sign-up or a withdrawal shows for a moment."""
    return group(rect(4, 4, 352, 88, 44, fill=linear(lighter(PANEL, 0.1), PANEL), filter=shadow(3, 2, 0.6)),
                 rect(4, 4, 352, 88, 44, inset=1, **stroke(linear(*GOLD_LEAF), 2.5)),
                 circle(52, 48, 24, fill=linear(*BUTTONS["jade"])),
                 path("M40 48L49 57L65 39", **stroke(IVORY, 5)))


def tab(state):
    """A tab of the detail. The chosen one is focused, and looks pressed: gold, with dark words."""
    if state == PRESSED:
        face, edge, lift = linear(*BUTTONS["gold"]), GOLD_LEAF[0], shadow(1, 1, 0.5)
    elif state == DISABLED:
        face, edge, lift = blend(PANEL, GREYED[1], 0.3), GREYED[0], shadow(0.6, 0.6, 0.3)
    else:
        face, edge, lift = linear(lighter(PANEL, 0.14), lighter(PANEL, 0.04)), GOLD, shadow(1, 1, 0.5)
    return group(rect(3, 3, TAB_WIDTH - 6, TAB_HEIGHT - 6, 14, fill=face, filter=lift),
                 rect(3, 3, TAB_WIDTH - 6, TAB_HEIGHT - 6, 14, inset=0.75, **stroke(edge, 1.5, 0.7)))


def back_arrow(ink):
    return path("M8-12L-6 0L8 12M-6 0H14", **stroke(ink, 3.5))


def question_mark(ink):
    return group(path("M-7-7Q-7-15 0-15Q8-15 8-8Q8-3 2 0Q0 1.5 0 5", **stroke(ink, 3.5)),
                 circle(0, 12, 2.4, fill=ink))
