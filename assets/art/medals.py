"""The medals of the thirteen levels: the four suits in bronze, the four in silver, then one to five stars in gold."""

import math

from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from kit.palette import BUTTONS, CARD_FACE, GOLD_DEEP, GOLD_LEAF, RED_SUIT, WHITE, darker
from kit.svg import both_sides, circle, element, group, linear, oval, path, place, radial, shadow, svg

SIDE = 48

# A metal is its gradient, and then the colour of its edge.
BRONZE = ("#F3C79B", "#CE8A4E", "#96562A", "#5E3216")
SILVER = (WHITE, "#D3DCE6", "#93A2B5", "#526073")
GOLD_METAL = (*GOLD_LEAF, darker(GOLD_DEEP, 0.25))

RISING_SUITS = (CLUBS, DIAMONDS, HEARTS, SPADES)
ENAMELS = (BUTTONS["jade"], BUTTONS["blue"], ("#9A62CC", "#542C86"), BUTTONS["red"], ("#454A78", "#10122A"))


def pictures():
    medals = [junior(suit) for suit in RISING_SUITS] + [middle(suit) for suit in RISING_SUITS]
    medals += [master(stars, enamel) for stars, enamel in enumerate(ENAMELS, start=1)]
    for level, medal in enumerate(medals, start=1):
        yield f"bridge_common/level_{level}.png", svg(
            SIDE, SIDE, place(SIDE / 2, SIDE / 2, medal, filter=shadow(0.6, 0.6, 0.6)))


def cast_in(metal):
    *shine, edge = metal
    return dict(fill=linear(*shine), stroke=edge, stroke_width=0.7, stroke_linejoin="round")


def star(x, y, radius, points=5, waist=0.48, **attributes):
    corners = []
    for corner in range(2 * points):
        reach, angle = radius * (waist if corner % 2 else 1), math.pi * corner / points
        corners.append(f"{x + reach * math.sin(angle):.2f},{y - reach * math.cos(angle):.2f}")
    return element("polygon", points=" ".join(corners), **attributes)


def ribbons(colours):
    return both_sides(path("M2 10L13 5L18 19L12 18L8.5 22.5Z", fill=linear(*colours), stroke=darker(colours[1], 0.3),
                           stroke_width=0.6))


def suit_disc(suit, metal):
    return group(circle(0, 0, 16, **cast_in(metal)),
                 circle(0, 0, 12.3, fill=linear(*CARD_FACE), stroke=metal[-1], stroke_width=0.7), pip(suit, 0, 0, 16))


def junior(suit):
    return ribbons(BUTTONS["jade"]) + place(0, -2, suit_disc(suit, BRONZE))


def middle(suit):
    return ribbons(BUTTONS["blue"]) + place(0, -2, star(0, 0, 21, 12, 0.76, **cast_in(SILVER)), suit_disc(suit, SILVER))


def laurel(leaves):
    leaf = oval(0, 18.3, 4.6, 2.3, rotate=32, **cast_in(GOLD_METAL))
    return both_sides(*(place(0, 0, leaf, rotate=-16 - 19 * step) for step in reversed(range(leaves))))


def crown():
    band = path("M-8.5-12L-11.5-21L-5-17L0-23L5-17L11.5-21L8.5-12Z", **cast_in(GOLD_METAL))
    return band + circle(0, -16, 1.8, fill=RED_SUIT)


def stars_on_enamel(count):
    """One in the middle, or a ring of them."""
    reach, radius = {1: (0, 10), 2: (6, 6.2), 3: (6.2, 5.8), 4: (7, 5.1), 5: (7.4, 4.6)}[count]
    first = 0 if count % 2 else math.pi / count
    angles = [first + 2 * math.pi * step / count for step in range(count)]
    return group(*(star(reach * math.sin(angle), -reach * math.cos(angle), radius) for angle in angles),
                 fill=linear(WHITE, *GOLD_LEAF[:2]))


def master(stars, enamel):
    """The wreath grows with the stars. The last two are crowned, and the very last shines."""
    rays = star(0, 0, 23.5, 16, 0.7, fill=radial(WHITE, GOLD_LEAF[0], GOLD_LEAF[1])) if stars == len(ENAMELS) else ""
    disc = circle(0, 0, 15.8, **cast_in(GOLD_METAL)) + circle(0, 0, 13, fill=linear(*enamel), stroke=GOLD_METAL[-1],
                                                              stroke_width=0.7)
    return group(rays, ribbons(BUTTONS["red"]), laurel(min(3 + stars, 7)), crown() if stars >= 4 else "",
                 place(0, 0.5, disc, stars_on_enamel(stars)))
