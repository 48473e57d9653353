"""The sheets that the table's cards are cut from (see CardSheets.h), and the effects around them."""

from kit.cards import HEIGHT, RADIUS, RANKS, WIDTH, back, blank, index
from kit.marks import SUIT_COLOURS, SUITS, flat_flower, pip
from kit.palette import (BLACK_SUIT, BUTTONS, GOLD, GOLD_DEEP, GOLD_LEAF, IVORY, ON_GOLD, RED_SUIT, SHADOW, darker,
                         lighter)
from kit.svg import circle, clip, define, element, group, linear, path, place, rect, shadow, stroke, svg

INDEX_CELL = (60, 84)
# A figure's cell fills the card's top right corner, clear of the strip that shows in a fan.
FIGURE_CELL = (80, 148)
FIGURE_LEFT = WIDTH - FIGURE_CELL[0]
FRAME = (-34, 0, 68, 134, 7)  # of a portrait, about its middle line

RED, BLUE = RED_SUIT, BUTTONS["blue"][1]
SKIN, LIPS, INK = "#FCE3C4", RED_SUIT, "#3A2A22"
LEAF = dict(fill=linear(*GOLD_LEAF[1:]), stroke=GOLD_DEEP, stroke_width=1, stroke_linejoin="round")

# The armatures, each with the colour of the glow around its card.
RED_GLOW = "#FF8A70"
FLIGHTS = {"didui_anpai_heipai_01": GOLD, "didui_anpai_hongpai_03": RED_GLOW}
DUMMY_FLIGHTS = {"didui_mingpai_heipai_01": GOLD, "didui_mingpai_hongpai_01": RED_GLOW}
COLLECTS = {"shoudun_shoupai_hei_01": GOLD, "shoudun_shoupai_04": RED_GLOW}


def pictures():
    yield "poker_ebg.png", sheet(WIDTH, HEIGHT, [[blank(), back()]])
    yield "poker_value.png", sheet(*INDEX_CELL, [[index(rank, suit) for rank in RANKS] for suit in SUITS])
    yield "poker_figure.png", sheet(*FIGURE_CELL, [[figure(rank, suit) for rank in "AJQK"] for suit in SUITS])
    played = [figure("A", suit) for suit in SUITS] + [portrait(rank, RED, BLUE) for rank in COURT]
    yield "poker_bg.png", sheet(WIDTH, HEIGHT, [[blank() + place(FIGURE_LEFT, 0, each) for each in played]])
    yield "pocke_mask.png", svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, RADIUS, fill="#16241F", opacity=0.4))
    yield "poker_shadow.png", halo(SHADOW, 2.4, 0.42)
    yield "tipsArrow.png", arrow(0)
    yield "tipsArrow_up.png", arrow(180)


def sheets():
    for names, pages, turns_over in (FLIGHTS, 2, True), (DUMMY_FLIGHTS, 2, False), (COLLECTS, 14, True):
        for name, colour in names.items():
            frames = [(f"{name}_glow", halo(colour, 8, 0.95))]
            if turns_over:
                frames.append((f"{name}_back", svg(WIDTH, HEIGHT, back())))
            yield f"bridge_action/{name}/{name}", pages, frames


def sheet(width, height, rows):
    cells = [place(width * x, height * y, cell) for y, row in enumerate(rows) for x, cell in enumerate(row)]
    return svg(width * len(rows[0]), height * len(rows), *cells)


def halo(colour, blur, opacity):
    """The card's outline, blurred, to lie under it."""
    margin = round(blur * 2.5)
    soft = define("filter", element("feGaussianBlur", stdDeviation=blur),
                  x="-50%", y="-50%", width="200%", height="200%")
    outline = rect(margin, margin, WIDTH, HEIGHT, RADIUS, fill=colour, opacity=opacity, filter=soft)
    return svg(WIDTH + 2 * margin, HEIGHT + 2 * margin, outline)


def arrow(turn):
    shape = path("M-11-27H11V-2H24L0 27L-24-2H-11Z", fill=linear(*BUTTONS["gold"]), stroke=ON_GOLD, stroke_width=2,
                 stroke_linejoin="round")
    return svg(64, 72, place(32, 35, shape, rotate=turn, filter=shadow(2)))


# The figures. Each portrait is drawn about its middle line, from the top of its frame down.


def figure(rank, suit):
    if rank not in COURT:
        return pip(suit, 37, 100, 72)
    robe, trim = (RED, BLUE) if SUIT_COLOURS[suit] == RED_SUIT else (BLUE, RED)
    badge = circle(0, 117, 11, fill=IVORY, stroke=GOLD, stroke_width=2) + pip(suit, 0, 117, 14)
    return portrait(rank, robe, trim, badge)


def portrait(rank, robe, trim, badge=""):
    ground = rect(*FRAME, fill=linear(lighter(robe, 0.9), lighter(robe, 0.72)))
    picture = group(ground, COURT[rank](robe, trim), badge, clip_path=clip(rect(*FRAME)))
    return place(38, 9, picture, rect(*FRAME, **stroke(GOLD_DEEP, 1.6)))


def mirrored(*parts):
    return group(*parts) + group(*parts, transform="scale(-1 1)")


def shoulders(robe):
    return path("M-38 136V104Q-34 88-10 83H10Q34 88 38 104V136Z", fill=linear(lighter(robe, 0.12), darker(robe, 0.2)))


def head():
    neck = path("M-7 70V86L0 94L7 86V70Z", fill=darker(SKIN, 0.08))
    cheeks = mirrored(circle(10.5, 64, 3.6, fill="#F29B88", opacity=0.55))
    eyes = mirrored(element("ellipse", cx=7, cy=56.5, rx=1.9, ry=2.4, fill=INK),
                    path("M3.5 51Q7.5 48.5 11.5 51", **stroke(INK, 1.2)))
    nose = path("M0.5 59L-1.5 64H1", **stroke("#C99672", 1.1))
    return neck + path("M-17 40V58Q-16 76 0 79Q16 76 17 58V40Z", fill=SKIN) + cheeks + eyes + nose


def king(robe, trim):
    hair = dict(fill="#F4F1EA", stroke="#8F897C", stroke_width=0.9, stroke_linejoin="round")
    ermine = mirrored(path("M8 82Q30 84 38 100V112Q20 110 4 96Z", fill=IVORY, stroke=GOLD_DEEP, stroke_width=0.8),
                      *[path(f"M{x} {y}l2 5h-4Z", fill=BLACK_SUIT) for x, y in ((21, 92), (30, 100))])
    return group(
        shoulders(robe), rect(-8, 96, 16, 40, fill=trim, stroke=GOLD, stroke_width=1.6), ermine,
        path("M-19 38Q-29 58-23 76H23Q29 58 19 38Z", **hair), head(),
        path("M-17 62Q-10 70 0 67Q10 70 17 62Q20 88 0 102Q-20 88-17 62Z", **hair),
        path("M-4 73Q0 78 4 73Z", fill=LIPS),
        mirrored(path("M0 66Q7 63 14 72Q6 75 0 70Z", **hair)),
        path("M-18 36Q-19 16 0 15Q19 16 18 36Z", fill=trim),
        path("M-20 40L-26 16L-11 28L0 10L11 28L26 16L20 40Z", **LEAF), rect(-21, 37, 42, 8, 2.5, **LEAF),
        *[circle(x, y, 3.2, **LEAF) for x, y in ((-26, 15), (0, 9), (26, 15))],
        *[circle(x, 41, 2.2, fill=robe) for x in (-12, 0, 12)])


def queen(robe, trim):
    hair = "#33241F"
    pearls = [circle(x, 95 - x * x / 13, 1.9, fill=IVORY, stroke=GOLD_DEEP, stroke_width=0.5)
              for x in range(-10, 11, 4)]
    return group(
        path("M0 27Q-25 27-24 58Q-24 72-29 84Q-30 96-16 96H16Q30 96 29 84Q24 72 24 58Q25 27 0 27Z", fill=hair),
        place(0, 4, shoulders(robe)),
        path("M-21 89L-7 84H7L21 89Q14 104 0 105Q-14 104-21 89Z", fill=SKIN),
        path("M-22 90Q-14 105 0 106Q14 105 22 90", **stroke(GOLD, 3.5)),
        mirrored(path("M27 98Q20 116 22 136", **stroke(trim, 4))),
        head(), *pearls,
        path("M-4.5 70Q-2 68 0 69.3Q2 68 4.5 70Q0 75.5-4.5 70Z", fill=LIPS),
        mirrored(path("M0 32V39Q8 48 17 50L19 62L22 38Z", fill=hair), path("M8 55.5L11 54", **stroke(INK, 1)),
                 circle(18, 69, 2.4, **LEAF)),
        path("M-17 35L-20 22L-9 27L0 16L9 27L20 22L17 35Q0 29-17 35Z", **LEAF),
        *[circle(x, y, 2.5, fill=IVORY, stroke=GOLD_DEEP, stroke_width=0.8)
          for x, y in ((-20, 20), (0, 14), (20, 20))],
        circle(0, 26, 2.5, fill=robe), flat_flower(-20, 47, 17, "#F08A9B"))


def jack(robe, trim):
    hair = "#9A5B26"
    return group(
        shoulders(robe), path("M-30 88L38 128V138L-38 94Z", fill=trim, stroke=GOLD, stroke_width=1.4),
        path("M-18 38Q-26 56-22 72Q-16 76-12 72H12Q16 76 22 72Q26 56 18 38Z", fill=hair), head(),
        mirrored(path("M0 92L8 80L20 86L12 100Z", fill=IVORY, stroke=GOLD_DEEP, stroke_width=0.8)),
        path("M-4.5 69.5Q0 73.5 4.5 69.5", **stroke(LIPS, 1.5)),
        path("M-18 54L-19 38H19L18 54Q14 46 6 44Q-8 50-15 46Z", fill=hair),
        path("M8 32Q6 10 30 5Q31 24 12 34Z", fill=IVORY, stroke=GOLD_DEEP, stroke_width=0.9),
        path("M10 32Q16 16 26 9", **stroke(GOLD_DEEP, 0.9)),
        path("M-20 42Q-34 34-24 26Q-10 16 10 22Q26 27 20 39Z", fill=linear(lighter(robe, 0.15), robe)),
        path("M-20 42Q0 35 20 39", **stroke(GOLD, 4.5)), circle(11, 37, 3.4, fill=trim, stroke=GOLD, stroke_width=1.2))


COURT = {"J": jack, "Q": queen, "K": king}
