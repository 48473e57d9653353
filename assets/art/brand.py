"""The face of the game: its felt, logo, splash and icon."""

from kit import cards
from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, flat_flower, flower, gold_title, pip
from kit.palette import FELT, GOLD, GOLD_LEAF, SHADOW
from kit.surfaces import felt
from kit.svg import circle, group, linear, place, radial, rect, shadow, stop, stroke, svg

SCREEN_WIDTH, SCREEN_HEIGHT = 1386, 720
LOGO_WIDTH, LOGO_HEIGHT = 520, 380


def pictures():
    yield "common/felt.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, table_cloth(), double=False)
    yield "common/logo.png", svg(LOGO_WIDTH, LOGO_HEIGHT, logo())
    yield "splash.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, splash())
    yield "icon.png", svg(128, 128, icon())


def table_cloth():
    watermark = flat_flower(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2 + 8, 500, SHADOW, opacity=0.055)
    return felt(SCREEN_WIDTH, SCREEN_HEIGHT) + watermark


def fan(faces, spread, reach):
    """Cards `spread` degrees apart, whose feet are `reach` above the origin that they turn about."""
    first = -spread * (len(faces) - 1) / 2
    held = [place(-cards.WIDTH / 2, -cards.HEIGHT - reach, face) for face in faces]
    return group(*(place(0, 0, card, rotate=first + spread * number, filter=shadow(3.5, 2, 0.4))
                   for number, card in enumerate(held)))


def logo():
    middle = LOGO_WIDTH / 2
    honours = (("J", DIAMONDS), ("Q", CLUBS), ("K", HEARTS), ("A", SPADES))
    hand = [cards.blank() + cards.index(*card) for card in honours]
    hand[-1] += pip(SPADES, 96, 92, 56)  # higher than on a real card, to clear the flower
    return group(
        place(middle, 204, fan(hand, spread=28, reach=16), scale=0.9),
        flower(middle, 174, 108, filter=shadow(4, 3, 0.6)),
        gold_title("朵朵桥牌", middle, 280, 110),
        place(middle, 361, suit_rule()))


def suit_rule():
    """The four suits in gold, between two lines that fade outward."""
    line = rect(74, -0.75, 150, 1.5, fill=linear(stop(0, GOLD), stop(1, GOLD, 0), across=True))
    pips = [pip(suit, 32 * number - 48, 0, 18, GOLD) for number, suit in enumerate((SPADES, HEARTS, DIAMONDS, CLUBS))]
    return group(line, place(0, 0, line, rotate=180), *pips)


def splash():
    x, y, scale = SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 1.25
    drifting = [  # x, y, size, turn, opacity
        (150, 590, 300, 14, 0.07), (345, 660, 110, 40, 0.09), (290, 420, 54, 25, 0.14), (120, 350, 34, 0, 0.12),
        (1240, 120, 280, 32, 0.07), (1050, 70, 96, 8, 0.09), (1100, 290, 50, 50, 0.14), (1270, 360, 32, 20, 0.12),
    ]
    return group(
        felt(SCREEN_WIDTH, SCREEN_HEIGHT),
        circle(x, y - 50, 400, fill=radial(stop(0, GOLD_LEAF[0], 0.2), stop(0.5, GOLD, 0.06), stop(1, GOLD, 0))),
        *(flat_flower(*spot, GOLD, rotate=turn, opacity=opacity) for *spot, turn, opacity in drifting),
        place(x - scale * LOGO_WIDTH / 2, y - scale * LOGO_HEIGHT / 2, logo(), scale=scale))


def icon():
    tile = (4, 4, 120, 120, 27)
    hand = [cards.blank() + cards.index("A", suit) for suit in (HEARTS, SPADES)]
    return group(
        rect(*tile, fill=radial(*FELT, y=0.35, radius=0.85), filter=shadow(1.2, 1)),
        rect(*tile, inset=1.25, **stroke(linear(*GOLD_LEAF), 2.5)),
        place(63, 129, fan(hand, spread=26, reach=76), scale=0.41),
        flower(85, 87, 60, filter=shadow(2, 2, 0.6)))
