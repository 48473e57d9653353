"""The share pop-up: its cloth, the ribbons of the card, the footer that the picture has in place of the
buttons, and the share buttons of the two platforms."""

from kit.marks import flat_flower, flower, gold_title, title_ribbon
from kit.palette import BUTTONS, FELT, GOLD, GOLD_LEAF, GREYED, IVORY, PANEL, SHADOW, blend, darker, lighter
from kit.surfaces import DISABLED, NORMAL, PRESSED, button, felt
from kit.svg import circle, group, linear, path, place, rect, shadow, stop, stroke, svg, text

SCREEN_WIDTH, SCREEN_HEIGHT = 1386, 768
FOOTER_WIDTH, FOOTER_HEIGHT = 960, 110
BUTTON_WIDTH, BUTTON_HEIGHT = 240, 72
# The picture names end in F, P and G: normal, pressed and greyed.
STATES = {"F": NORMAL, "P": PRESSED, "G": DISABLED}
# The chat app is blue, and the messenger jade.
PLATFORMS = {"nq": "blue", "pim": "jade"}


def pictures():
    yield "shareBg.png", svg(SCREEN_WIDTH, SCREEN_HEIGHT, cloth(), double=False)
    yield "share/footer.png", svg(FOOTER_WIDTH, FOOTER_HEIGHT, footer())
    yield "share/win.png", svg(380, 92, title_ribbon("漂亮，赢了！", BUTTONS["red"]))
    grey = (lighter(GREYED[0], 0.1), darker(GREYED[1], 0.2))
    yield "share/lose.png", svg(380, 92, title_ribbon("再接再厉", grey))
    yield "share/contest.png", svg(380, 92, title_ribbon("赛事捷报", BUTTONS["blue"]))
    yield "share/lose_gift.png", svg(92, 92, gift())
    yield "share/source.png", svg(236, 56, source_badge())
    yield "share/figure.png", svg(48, 48, rect(0, 0, 48, 48, 14, inset=0.5, fill=lighter(PANEL, 0.06),
                                               stroke=GOLD, stroke_opacity=0.3))
    for platform, colour in PLATFORMS.items():
        for target in ("fri", "circle"):
            for ending, state in STATES.items():
                yield (f"chess_gameover_common/button_{platform}_{target}_{ending}.png",
                       svg(BUTTON_WIDTH, BUTTON_HEIGHT, share_button(platform, colour, target, state)))


def cloth():
    """The felt, with the mark scattered faintly over it, so that a shared picture is the game's at a glance."""
    marks = [flat_flower(x, y, size, GOLD, opacity=0.05, transform=f"rotate({turn} {x} {y})")
             for x, y, size, turn in ((150, 140, 150, 10), (1240, 180, 190, -14), (260, 640, 120, 30),
                                      (1150, 640, 140, 4), (693, 70, 90, 18))]
    glow = rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                fill=linear(stop(0, SHADOW, 0.35), stop(0.25, SHADOW, 0), stop(0.75, SHADOW, 0), stop(1, SHADOW, 0.5)))
    return felt(SCREEN_WIDTH, SCREEN_HEIGHT) + glow + "".join(marks)


def footer():
    """The game's name and an invitation to play, on a dark band under a gold rule. Its lowest units may be
    cut off on a wide screen, so nothing stands there."""
    rule = linear(stop(0, GOLD, 0), stop(0.5, GOLD, 0.9), stop(1, GOLD, 0), across=True)
    band = rect(0, 0, FOOTER_WIDTH, FOOTER_HEIGHT, fill=linear(stop(0, PANEL, 0.92), stop(1, SHADOW, 0.98)))
    middle = FOOTER_WIDTH / 2
    return group(
        band, rect(0, 0, FOOTER_WIDTH, 2, fill=rule),
        flower(middle - 230, 46, 58, filter=shadow(1, 1)),
        gold_title("朵朵桥牌", middle - 110, 40, 40),
        rect(middle - 10, 22, 1.5, 40, fill=GOLD, fill_opacity=0.5),
        text("来朵朵桥牌，和我切磋一局！", middle + 12, 32, 24, IVORY, anchor="start"),
        text("好友同桌 · 随时开打", middle + 12, 62, 19, blend(IVORY, FELT[0], 0.35), anchor="start", bold=False))


def gift():
    """A small present with the mark on its lid: something for the next board."""
    box = rect(16, 40, 60, 42, 6, fill=linear(*BUTTONS["red"]), stroke=GOLD, stroke_width=1.5)
    lid = rect(10, 28, 72, 16, 5, fill=linear(BUTTONS["red"][0], BUTTONS["red"][1]), stroke=GOLD, stroke_width=1.5)
    ribbon_band = rect(40, 28, 12, 54, fill=linear(*GOLD_LEAF))
    bow = (path("M46 28C34 10 18 16 26 26C30 30 40 29 46 28Z", fill=GOLD, stroke=GOLD_LEAF[2], stroke_width=1)
           + path("M46 28C58 10 74 16 66 26C62 30 52 29 46 28Z", fill=GOLD, stroke=GOLD_LEAF[2], stroke_width=1))
    return group(box, lid, ribbon_band, bow, filter=shadow(1.5, 1.5)) + flower(46, 62, 22)


def source_badge():
    """Where the result was won: the label lies on it, right of the mark."""
    plate = rect(2, 4, 232, 48, 24, fill=linear(lighter(PANEL, 0.1), PANEL), stroke=GOLD, stroke_width=1.5,
                 stroke_opacity=0.8, filter=shadow(1.2, 1.2, 0.5))
    return plate + flower(30, 28, 32)


def platform_mark(platform, x, y, ink):
    """A feather for the chat app (蓝羽), a speech bubble for the messenger."""
    if platform == "nq":
        quill = path("M9-13C-3-11-10 0-10 12M9-13C7 0-1 8-10 12M-2 1L4-5M-6 6L1 0", **stroke(ink, 2.4))
        return place(x, y, quill)
    bubble = path("M-9-9H9Q13-9 13-5V3Q13 7 9 7H0L-6 12V7H-9Q-13 7-13 3V-5Q-13-9-9-9Z", **stroke(ink, 2.4))
    return place(x, y, bubble)


def target_mark(target, x, y, ink):
    """One person for a friend; a ring of friends for the circle."""
    if target == "fri":
        return place(x, y, circle(0, -4, 3.5, **stroke(ink, 1.8)) + path("M-6 7C-6 1 6 1 6 7", **stroke(ink, 1.8)))
    dots = "".join(circle(dx, dy, 2.1, fill=ink) for dx, dy in ((0, -6), (5.7, -1.9), (3.5, 4.9), (-3.5, 4.9),
                                                                  (-5.7, -1.9)))
    return place(x, y, dots)


def share_button(platform, colour, target, state):
    """A pill of the platform's colour, with its mark in a disc at the left; the title is the layout's."""
    down = 1 if state == PRESSED else 0
    ink = GREYED[0] if state == DISABLED else IVORY
    disc = circle(40, 36 + down, 22, fill=SHADOW, fill_opacity=0.28, stroke=ink, stroke_opacity=0.55, stroke_width=1.2)
    return (button(4, 4, BUTTON_WIDTH - 8, BUTTON_HEIGHT - 8, colour, state) + disc
            + platform_mark(platform, 38, 35 + down, ink) + target_mark(target, 53, 48 + down, ink))
