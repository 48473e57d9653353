"""The sheets of the small animations: the spinner, the count-down, the effects and the ranking."""

import math

from kit.marks import HEARTS, SPADES, flat_flower, flower, gold_title, pip
from kit.palette import BUTTONS, GOLD, GOLD_DEEP, GOLD_LEAF, IVORY, PANEL, SHADOW, darker, lighter
from kit.surfaces import panel
from kit.svg import (around, circle, define, element, group, linear, path, place, radial, rect, shadow, stop, stroke,
                     svg, text)

COUNT_DOWN_SECONDS, URGENT_SECONDS = 9, 3


def sheets():
    for name, frames in {
        "loading": {"tail": comet(), "flower": centred(56, 56, flower(0, 0, 50, filter=shadow(1, 1)))},
        "daojishi": {seconds: dial(seconds) for seconds in range(COUNT_DOWN_SECONDS + 1)},
        "JieSuan_SF": {"rays": rays(400), "ribbon": ribbon("胜负已分"), "flower": crest()},
        "JieSuan_star": {"rays": rays(240), "star": star()},
        "qizhi": {"red": flag("red", HEARTS), "blue": flag("blue", SPADES), "flower": crest()},
        "qizhi_zhan": {"rays": rays(340), "flag": flag("red", HEARTS), "shield": shield("战")},
        "paiming": {"self": plate(566, 140, BUTTONS["blue"][1]), "other": plate(480, 112, PANEL), "arrow": arrow()},
    }.items():
        yield f"chess_animation_new/{name}/{name}", 1, [(f"{name}_{key}", frame) for key, frame in frames.items()]


def centred(width, height, *children):
    return svg(width, height, place(width / 2, height / 2, *children))


def on_circle(radius, degrees):
    """Clockwise from the top."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def arc(radius, start, end, **attributes):
    outline = "M{} {}A{r} {r} 0 {long} 1 {} {}".format(
        *on_circle(radius, start), *on_circle(radius, end), r=radius, long=int(end - start > 180))
    return path(outline, **attributes)


def comet():
    """Beads that grow and brighten towards the head."""
    beads = 12
    return centred(100, 100, *(
        circle(*on_circle(39, 360 * bead / beads), 2.4 + 3.6 * bead / beads, fill=GOLD_LEAF[1],
               opacity=round(0.15 + 0.85 * (bead / beads) ** 1.5, 2))
        for bead in range(1, beads + 1)))


def dial(seconds):
    """One notch of the rim is lit for each second left."""
    urgent = seconds <= URGENT_SECONDS
    face, ink = (linear(*BUTTONS["red"]), IVORY) if urgent else (PANEL, GOLD)
    step = 360 / COUNT_DOWN_SECONDS
    notches = [arc(29, step * notch + 7, step * (notch + 1) - 7, **stroke(ink, 4, 1 if notch < seconds else 0.2))
               for notch in range(COUNT_DOWN_SECONDS)]
    return centred(84, 84, circle(0, 0, 35, fill=face, stroke=GOLD, stroke_width=1.5, filter=shadow(1.8, 1.2, 0.6)),
                   *notches, text(seconds, 0, 0, 40, ink))


def rays(size):
    reach = size / 2
    light = define("radialGradient", stop(0, GOLD_LEAF[0], 0.9), stop(0.45, GOLD, 0.4), stop(1, GOLD, 0),
                   gradientUnits="userSpaceOnUse", cx=0, cy=0, r=reach)
    beam = path(f"M0 0L{-reach * 0.12} {-reach}H{reach * 0.12}Z", fill=light)
    return centred(size, size, circle(0, 0, reach, fill=light, opacity=0.35), around(12, beam))


def crest():
    return centred(112, 112, flower(0, 0, 96, filter=shadow(2.5, 2, 0.6)))


def ribbon(words):
    top, bottom = BUTTONS["red"]
    edged = dict(stroke=GOLD, stroke_width=2, stroke_linejoin="round")
    tail = path("M140-20H224L200 16L224 52H140Z", fill=darker(bottom, 0.15), **edged)
    return centred(464, 128, group(
        tail, group(tail, transform="scale(-1 1)"),
        rect(-170, -44, 340, 80, 6, fill=linear(top, bottom), **edged),
        rect(-170, -44, 340, 80, 6, inset=6, **stroke(GOLD, 1, 0.45)), filter=shadow(2.5, 2)),
        gold_title(words, 0, -5, 54))


def star():
    """Each point has a lit and a shaded facet."""
    def facet(side, colour):
        return path("M0 0L0-54L{} {}Z".format(*on_circle(26, 36 * side)), fill=colour)

    corners = " ".join("{},{}".format(*on_circle(26 if corner % 2 else 54, 36 * corner)) for corner in range(10))
    outline = element("polygon", points=corners, fill=GOLD, stroke=GOLD_DEEP, stroke_width=5, stroke_linejoin="round",
                      filter=shadow(2.5, 2))
    return centred(128, 128, outline, around(5, facet(-1, lighter(GOLD_LEAF[1], 0.4)), facet(1, BUTTONS["gold"][1])))


def flag(colour, suit):
    """Its pole stands at x = 12, and its cloth flies to the right."""
    cloth = "M14 28C54 12 92 44 152 26L128 70L152 112C92 130 54 98 14 114Z"
    return svg(164, 244, group(
        path(cloth, fill=linear(*BUTTONS[colour]), stroke=GOLD, stroke_width=2.5, stroke_linejoin="round"),
        path(cloth, fill=linear(stop(0.1, SHADOW, 0), stop(0.5, SHADOW, 0.22), stop(0.8, SHADOW, 0), across=True)),
        pip(suit, 70, 70, 46, IVORY),
        rect(8.5, 18, 7, 218, 3.5, fill=linear(*GOLD_LEAF, across=True)),
        circle(12, 14, 8, fill=radial(*GOLD_LEAF, y=0.3, radius=0.7)), filter=shadow(1.4, 1.5)))


def shield(word):
    outline = "M0-88C24-74 52-70 74-70V-4C74 42 40 72 0 90C-40 72-74 42-74-4V-70C-52-70-24-74 0-88Z"
    return centred(176, 208,
                   path(outline, fill=linear(*BUTTONS["blue"]), stroke=linear(*GOLD_LEAF), stroke_width=7,
                        stroke_linejoin="round", filter=shadow(3, 2.5, 0.6)),
                   place(0, 0, path(outline, **stroke(GOLD, 1.2, 0.5)), scale=0.86),
                   gold_title(word, 1, -5, 88))


def plate(width, height, fill):
    return svg(width, height, panel(0, 0, width, height, fill=fill),
               flat_flower(width - height * 1.5, height / 2, height * 0.75, GOLD, opacity=0.06))


def arrow():
    """Its middle is left clear for the rank."""
    return centred(112, 128, path("M0-56L48-6H33V46H-33V-6H-48Z", fill=linear(*BUTTONS["gold"]), stroke=GOLD_LEAF[0],
                                  stroke_width=2, stroke_linejoin="round", filter=shadow(2, 2)))
