"""The face of the game: its felt, logo, splash, icon, and the login screen with its two platform buttons."""

from kit import cards
from kit.marks import CLUBS, DIAMONDS, HEARTS, SPADES, flat_flower, flower, gold_title, pip
from kit.icons import icon as line_icon
from kit.palette import BUTTONS, FELT, GOLD, GOLD_LEAF, IVORY, SHADOW
from kit.surfaces import BUTTON_STATES, DISABLED, PRESSED, button, felt
from kit.svg import circle, group, linear, path, place, radial, rect, shadow, stop, stroke, svg

SCREEN_WIDTH, SCREEN_HEIGHT = 1386, 720
LOGO_WIDTH, LOGO_HEIGHT = 520, 380
LOGIN_WIDTH, LOGIN_HEIGHT = 332, 96
# x, y, size, turn, opacity
DRIFTING = [
    (150, 590, 300, 14, 0.07), (345, 660, 110, 40, 0.09), (290, 420, 54, 25, 0.14), (120, 350, 34, 0, 0.12),
    (1240, 120, 280, 32, 0.07), (1050, 70, 96, 8, 0.09), (1100, 290, 50, 50, 0.14), (1270, 360, 32, 20, 0.12),
]


def pictures():
    yield "common/felt.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, table_cloth(), double=False)
    yield "common/logo.png", svg(LOGO_WIDTH, LOGO_HEIGHT, logo())
    yield "splash.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, splash())
    yield "icon.png", svg(128, 128, icon())
    yield "loadingBg.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, login_backdrop(), double=False)
    for platform, colour in (("pim", "jade"), ("nq", "blue")):
        for state in BUTTON_STATES:
            yield f"login/{platform}{state}.png", svg(LOGIN_WIDTH, LOGIN_HEIGHT, login_button(platform, colour, state))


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


def glow(x, y):
    return circle(x, y, 400, fill=radial(stop(0, GOLD_LEAF[0], 0.2), stop(0.5, GOLD, 0.06), stop(1, GOLD, 0)))


def splash():
    x, y, scale = SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 1.25
    return group(
        felt(SCREEN_WIDTH, SCREEN_HEIGHT),
        glow(x, y - 50),
        *(flat_flower(*spot, GOLD, rotate=turn, opacity=opacity) for *spot, turn, opacity in DRIFTING),
        place(x - scale * LOGO_WIDTH / 2, y - scale * LOGO_HEIGHT / 2, logo(), scale=scale))


def login_backdrop():
    """The splash without its logo, lit higher up, where the login screen has its own."""
    return group(
        felt(SCREEN_WIDTH, SCREEN_HEIGHT),
        glow(SCREEN_WIDTH / 2, SCREEN_HEIGHT * 0.3),
        *(flat_flower(*spot, GOLD, rotate=turn, opacity=opacity) for *spot, turn, opacity in DRIFTING))


def feather(colour):
    """The chat app's mark: a feather, leaning right, with its shaft and two notches."""
    vane = path("M-3 15C-14 4-12-12 6-17C14-7 10 8-3 15Z", fill=colour)
    shaft = path("M-7 19C-2 8 2-3 6-14", **stroke(IVORY, 2.2))
    notches = path("M-1 4L6 1M1-3L8-6", **stroke(IVORY, 1.8))
    return group(vane, shaft, notches)


def login_button(platform, colour, state):
    """A wide pill with the platform's mark on an ivory badge at its left; the layout writes the words."""
    down = 1 if state == PRESSED else 0
    mark = BUTTONS[colour][1] if state != DISABLED else "#66746F"
    badge_x, badge_y = LOGIN_HEIGHT / 2 + 2, LOGIN_HEIGHT / 2 - 1 + down
    inside = line_icon("chat", badge_x, badge_y + 1, mark, 0.95) if platform == "pim" else \
        place(badge_x, badge_y, feather(mark), scale=1.15)
    return group(
        button(4, 4, LOGIN_WIDTH - 8, LOGIN_HEIGHT - 10, colour, state),
        circle(badge_x, badge_y, 30, fill=IVORY, filter=shadow(1, 1, 0.35)),
        inside)


def icon():
    tile = (4, 4, 120, 120, 27)
    hand = [cards.blank() + cards.index("A", suit) for suit in (HEARTS, SPADES)]
    return group(
        rect(*tile, fill=radial(*FELT, y=0.35, radius=0.85), filter=shadow(1.2, 1)),
        rect(*tile, inset=1.25, **stroke(linear(*GOLD_LEAF), 2.5)),
        place(63, 129, fan(hand, spread=26, reach=76), scale=0.41),
        flower(85, 87, 60, filter=shadow(2, 2, 0.6)))
