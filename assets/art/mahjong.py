"""Plain tiles for the sprite kinds that the tile game left behind."""

from kit.palette import BLACK_SUIT, BUTTONS, CARD_EDGE, GOLD, IVORY, RED_SUIT
from kit.svg import SERIF, linear, rect, stroke, svg, text

WIDTH, HEIGHT = 56, 76
FACE_WIDTH, FACE_HEIGHT = 40, 56
JADE = BUTTONS["jade"]
SUITS = (("万", RED_SUIT), ("条", JADE[1]), ("筒", BUTTONS["blue"][1]))


def pictures():
    for place in (*range(14), "side"):
        yield f"Game/MaJiang/mj_bei_{place}.png", tile(linear(*JADE), IVORY)
        yield f"Game/MaJiang/mj_out_{place}.png", tile(IVORY, JADE[1])
    yield "Game/MaJiang/mj_chipghu.png", tile(IVORY, JADE[1])
    yield "Game/MaJiang/chi_select.png", svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, 7, 1.5, **stroke(GOLD, 3)))
    yield "Game/MaJiang/mj_zi.png", svg(9 * FACE_WIDTH, 4 * FACE_HEIGHT, *faces())


def tile(top, side):
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, 7, fill=side),
               rect(0, 0, WIDTH, HEIGHT - 8, 7, 0.5, fill=top, stroke=CARD_EDGE), double=False)


def faces():
    for column, numeral in enumerate("一二三四五六七八九"):
        x = (column + 0.5) * FACE_WIDTH
        for row, (suit, colour) in enumerate(SUITS):
            yield text(numeral, x, row * FACE_HEIGHT + 14, 22, BLACK_SUIT, SERIF)
            yield text(suit, x, row * FACE_HEIGHT + 38, 22, colour, SERIF)
    for column, honour in enumerate("东南西北中发白"):
        yield text(honour, (column + 0.5) * FACE_WIDTH, 3.5 * FACE_HEIGHT, 34, BLACK_SUIT, SERIF)
