"""The contest table: its cloth, and the trimmings of its score list and of its panels between and after boards."""

from kit.marks import flat_flower
from kit.palette import FELT, GOLD, GOLD_LEAF, IVORY, PANEL, RED_SUIT, SHADOW, blend, lighter
from kit.surfaces import felt
from kit.svg import circle, group, linear, oval, path, place, radial, rect, shadow, stop, stroke, svg

WIDTH, HEIGHT = 1136, 640


def pictures():
    yield "matchDesk.png", svg(WIDTH, HEIGHT, felt(WIDTH, HEIGHT), arena(), double=False)
    yield "contest/row.png", svg(64, 52, rect(0, 0, 64, 52, 10, fill=lighter(PANEL, 0.07)),
                                 rect(0, 0, 64, 52, 10, inset=0.75, **stroke(GOLD, 1, 0.18)))
    yield "contest/heading.png", svg(64, 40, rect(0, 0, 64, 40, 10, fill=blend(PANEL, FELT[1], 0.5)))
    yield "contest/score_plate.png", svg(220, 96, score_plate())
    yield "contest/countdown.png", svg(64, 64, countdown_ring())
    yield "contest/trophy.png", svg(150, 150, trophy())
    yield "contest/flag.png", svg(150, 150, waiting_flag())


def arena():
    """Two gold rings round the trick, and the mark faint in the middle, so that a contest table is known at once."""
    return place(WIDTH / 2, HEIGHT / 2 - 6,
                 oval(0, 0, 330, 164, fill=GOLD_LEAF[0], fill_opacity=0.03),
                 oval(0, 0, 330, 164, **stroke(GOLD, 2.5, 0.3)),
                 oval(0, 0, 318, 153, **stroke(GOLD, 1, 0.18)),
                 oval(0, 0, 300, 137, **stroke(GOLD, 1, 0.1)),
                 flat_flower(0, 4, 240, SHADOW, opacity=0.08))


def score_plate():
    return group(rect(0, 0, 220, 96, 18, inset=0.5, fill=linear(lighter(PANEL, 0.1), PANEL)),
                 rect(0, 0, 220, 96, 18, inset=1, **stroke(GOLD, 1.5, 0.55)))


def countdown_ring():
    return group(circle(32, 32, 29, fill=radial(lighter(PANEL, 0.12), PANEL), filter=shadow(1.5, 1)),
                 circle(32, 32, 27, **stroke(GOLD, 2.5)),
                 circle(32, 32, 22, **stroke(GOLD, 1, 0.35)))


def trophy():
    """A gold cup on a dark foot: the contest played to its end."""
    gold = linear(*GOLD_LEAF, stop(1, "#A8701C"))
    cup = path("M40 28H110V52C110 82 94 100 75 100C56 100 40 82 40 52Z", fill=gold, stroke="#A8701C", stroke_width=2)
    handles = path("M40 36H24C24 62 34 72 46 74M110 36H126C126 62 116 72 104 74", **stroke("#D6992E", 6))
    return group(circle(75, 70, 66, fill=radial(stop(0, GOLD, 0.22), stop(1, GOLD, 0))),
                 handles, cup,
                 rect(68, 98, 14, 16, fill="#D6992E"),
                 rect(48, 112, 54, 14, 4, fill=linear(lighter(PANEL, 0.2), PANEL), stroke=GOLD, stroke_width=1.5),
                 flat_flower(75, 58, 34, IVORY, opacity=0.75), filter=shadow(2, 2))


def waiting_flag():
    """A pennant on its pole: the contest stopped before its last board."""
    return group(circle(75, 75, 66, fill=radial(stop(0, GOLD, 0.18), stop(1, GOLD, 0))),
                 rect(44, 22, 7, 110, 3, fill=linear(*GOLD_LEAF)),
                 path("M51 26C76 18 92 42 122 30V82C92 94 76 70 51 78Z",
                      fill=linear(RED_SUIT, "#8E201B"), stroke="#6E1612", stroke_width=1.5),
                 flat_flower(86, 54, 30, GOLD_LEAF[0], opacity=0.9),
                 oval(48, 134, 26, 6, fill=SHADOW, fill_opacity=0.5), filter=shadow(2, 2))
