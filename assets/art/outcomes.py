"""The parts of the win, draw and lose animations, their lights, and the medal with the winner's score."""

from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, SUIT_COLOURS, flower, gold_title, pip
from kit.palette import (BLACK_SUIT, BUTTONS, CARD_EDGE, CARD_FACE, GOLD, GOLD_DEEP, GOLD_LEAF, IVORY, ON_GOLD,
                         RED_SUIT, WHITE, darker, lighter)
from kit.portraits import BLUSH
from kit.svg import (SERIF, around, both_sides, circle, define, group, linear, oval, path, place, radial, rect, shadow,
                     stop, stroke, svg, text)

WIN, DRAW, LOSE = "shengli_07_shuchu_OK", "pingju_02_shucu", "shibai_02_shucu"

LIGHT_SIDE = 560
MINT = lighter(BUTTONS["jade"][0], 0.45)
RAIN = lighter(BUTTONS["blue"][0], 0.5)
SLATE = ("#6C84A0", "#38495F")
SILVER = (WHITE, "#DCE6F0", "#A5B6C9")
BRASS = linear(*GOLD_LEAF)


def pictures():
    yield "bridge_action/light_win.png", light(glow(GOLD, 0.6), rays(12, 76, GOLD_LEAF[1], 0.6))
    yield "bridge_action/xuanZhuan_win.png", light(rays(18, 20, GOLD_LEAF[0], 0.6))
    yield "bridge_action/light_peace.png", light(glow(MINT, 0.4), rays(8, 110, MINT, 0.35))
    yield "bridge_action/xuanZhuan_peace.png", light(rays(16, 16, IVORY, 0.35))
    yield "bridge_action/light_lose.png", light(glow(BUTTONS["blue"][0], 0.55))
    yield "bridge_action/medal.png", svg(132, 132, medal())
    for figure in range(10):
        yield f"bridge_action/{figure}.png", svg(44, 60, digit(figure))


def sheets():
    yield sheet(WIN, 2, ribbon=ribbon(BUTTONS["red"], GOLD), word=word("胜 利"), crown=crown(),
                star=star(), petal=petal(), **{suit: ace(suit) for suit in (SPADES, HEARTS, DIAMONDS, CLUBS)})
    yield sheet(DRAW, 1, ribbon=ribbon(BUTTONS["jade"], GOLD), word=word("平 局"), post=post(),
                beam=beam(), spades=pan(SPADES), hearts=pan(HEARTS))
    yield sheet(LOSE, 1, ribbon=ribbon(SLATE, SILVER[2]), word=word("失 败", silver_title), cloud=cloud(),
                puff=puff(), drop=drop())


def sheet(name, pages, **frames):
    """A frame is named after the first word of its armature."""
    prefix = name.split("_")[0]
    return f"bridge_action/{name}/{name}", pages, [(f"{prefix}_{part}", art) for part, art in frames.items()]


# Lights


def light(*children):
    return svg(LIGHT_SIDE, LIGHT_SIDE, place(LIGHT_SIDE / 2, LIGHT_SIDE / 2, *children), double=False)


def glow(colour, opacity):
    fading = radial(stop(0, colour, opacity), stop(0.45, colour, opacity * 0.4), stop(1, colour, 0))
    return circle(0, 0, LIGHT_SIDE / 2, fill=fading)


def rays(count, width, colour, opacity):
    """`width` is that of a ray at its far end, where it has faded away."""
    length = LIGHT_SIDE / 2
    fading = define("radialGradient", stop(0, colour, opacity), stop(1, colour, 0),
                    cx=0, cy=0, r=length, gradientUnits="userSpaceOnUse")
    return around(count, path(f"M0 0L{-width / 2} {-length}h{width}Z", fill=fading))


# What the three share


def ribbon(colours, trim):
    top, bottom = colours
    tail = group(path("M118-14H188L168 13L188 42H118Z", fill=linear(darker(top, 0.15), darker(bottom, 0.2)),
                      stroke=trim, stroke_width=1.5, stroke_linejoin="round"),
                 path("M118 42L146 31H118Z", fill=darker(bottom, 0.6)))
    cloth = path("M-146-29Q0-43 146-29V33Q0 23-146 33Z", fill=linear(top, bottom), stroke=trim, stroke_width=2,
                 stroke_linejoin="round")
    stitches = path("M-138-23Q0-36 138-23M-138 26Q0 17 138 26", stroke_dasharray="5 5", **stroke(trim, 1, 0.5))
    return svg(400, 104, place(200, 48, both_sides(tail), cloth, stitches, filter=shadow(3, 3, 0.5)))


def word(words, lettering=gold_title):
    return svg(180, 72, lettering(words, 90, 35, 48))


def silver_title(words, x, y, size):
    def layer(fill, outline):
        return text(words, x, y, size, fill, SERIF, letter_spacing=size * 0.04, stroke=fill, stroke_width=outline,
                    stroke_linejoin="round")

    return group(layer(darker(SLATE[1], 0.5), 3), layer(linear(*SILVER), 0.3), filter=shadow(2, 2, 0.5))


# A win: a crown on the four aces


def ace(suit):
    card = rect(5, 4, 62, 86, 7, fill=linear(*CARD_FACE), stroke=CARD_EDGE, filter=shadow(1.6, 1, 0.5))
    return svg(72, 96, card, text("A", 16, 17, 18, SUIT_COLOURS[suit]), pip(suit, 36, 46, 34))


def crown():
    points = ((-52, -26), (-28, -40), (0, -50), (28, -40), (52, -26))
    body = path("M-40 26L-52-26L-33-6L-28-40L-13-12L0-50L13-12L28-40L33-6L52-26L40 26Z", fill=BRASS,
                stroke=GOLD_DEEP, stroke_width=1.5, stroke_linejoin="round")
    pearls = [circle(x, y, 5.5, fill=radial(WHITE, GOLD_LEAF[1], y=0.35), stroke=GOLD_DEEP) for x, y in points]
    band = rect(-44, 22, 88, 13, 6, fill=BRASS, stroke=GOLD_DEEP, stroke_width=1.5)
    jewels = [circle(x, 28.5, 3, fill=BUTTONS["jade"][1]) for x in (-30, -15, 0, 15, 30)]
    boss = circle(0, 4, 16, fill=radial(*BUTTONS["red"]), stroke=GOLD_DEEP) + flower(0, 4, 27)
    return svg(132, 108, place(66, 62, body, *pearls, band, *jewels, boss, filter=shadow(2.4, 2, 0.55)))


def star():
    spark = path("M0-17Q2-2 17 0Q2 2 0 17Q-2 2-17 0Q-2-2 0-17Z", fill=GOLD_LEAF[0], filter=shadow(2, 0, 0.9, GOLD))
    return svg(44, 44, place(22, 22, spark))


def petal():
    return svg(20, 24, path("M10 23C4 18 1 13 1 8C1 3 6 0 10 4C14 0 19 3 19 8C19 13 16 18 10 23Z",
                            fill=linear(lighter(BLUSH, 0.6), BLUSH)))


def medal():
    scallops = around(20, circle(0, -51, 8.5, fill=GOLD_LEAF[2]))
    rim = circle(0, 0, 53, fill=BRASS)
    face = circle(0, 0, 47, fill=radial(*BUTTONS["red"], y=0.3, radius=0.75), stroke=GOLD_DEEP)
    tag = rect(-31, 31, 62, 26, 13, fill=linear(*BUTTONS["gold"]), stroke=GOLD_DEEP)
    caption = text("得分", 0, 44, 18, ON_GOLD)
    return place(66, 66, scallops, rim, face, flower(0, -35, 16), tag, caption, filter=shadow(2, 2, 0.5))


def digit(figure):
    outline = text(figure, 22, 30, 54, ON_GOLD, stroke=ON_GOLD, stroke_width=4, stroke_linejoin="round")
    return outline + text(figure, 22, 30, 54, linear(WHITE, *GOLD_LEAF[:2]))


# A draw: scales that come to rest


def post():
    stem = path("M-3.5 16H3.5L6 88Q8 98 30 104H-30Q-8 98-6 88Z", fill=linear(*GOLD_LEAF, across=True), stroke=GOLD_DEEP)
    return svg(72, 108, place(36, 0, stem, oval(0, 58, 8, 4.5, fill=BRASS, stroke=GOLD_DEEP)))


def beam():
    arm = group(path("M0-5Q45-9 84-2V2Q45-2 0 5Z"), circle(84, 0, 5.5), fill=BRASS, stroke=GOLD_DEEP)
    return svg(192, 48, place(96, 24, both_sides(arm), flower(0, 0, 40), filter=shadow(1.2, 1, 0.5)))


def pan(suit):
    """It hangs from the middle of its top edge."""
    chains = path("M-33 56L0 1L33 56", **stroke(GOLD, 1.6))
    load = circle(0, 41, 18, fill=linear(*CARD_FACE), stroke=CARD_EDGE) + pip(suit, 0, 40, 22)
    dish = path("M-37 55H37Q30 70 0 70Q-30 70-37 55Z", fill=BRASS, stroke=GOLD_DEEP, stroke_linejoin="round")
    return svg(84, 76, place(42, 0, chains, load, dish, filter=shadow(1.2, 1, 0.5)))


# A loss: a small, sorry rain cloud

CLOUD = "M-54 34A24 24 0 0 1-56-14A27 27 0 0 1-17-28A33 33 0 0 1 42-15A25 25 0 1 1 52 34Z"


def cloud():
    face = both_sides(path("M11 5Q18 11 25 4", **stroke(BLACK_SUIT, 2.6)), path("M13-8L25-4", **stroke(SLATE[1], 2)),
                      oval(33, 16, 8, 4.5, fill=BLUSH, opacity=0.75))
    mouth = path("M-6 22Q0 15 6 22", **stroke(darker(RED_SUIT, 0.45), 2.4))
    return svg(180, 100, place(90, 54, path(CLOUD, fill=linear(*SILVER), filter=shadow(2.4, 2, 0.5)), face, mouth))


def puff():
    return svg(104, 56, place(52, 31, path(CLOUD, fill=linear(lighter(SLATE[0], 0.25), SLATE[0])), scale=0.6))


def drop():
    return svg(12, 18, path("M6 1C8 6 11 9 11 12A5 5 0 0 1 1 12C1 9 4 6 6 1Z", fill=linear(lighter(RAIN, 0.5), RAIN)))
