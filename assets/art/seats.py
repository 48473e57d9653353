"""What a seat at the table is made of: the frame of the head, and the badges and marks round it."""

from kit.icons import icon
from kit.palette import BUTTONS, GOLD_LEAF, IVORY, ON_GOLD, PANEL, SHADOW, lighter
from kit.portraits import SIDE
from kit.svg import circle, group, linear, path, rect, shadow, stroke, svg, text

HEAD = 76  # as large as a seat shows it
COMPASS = {"North": "北", "East": "东", "South": "南", "West": "西"}


def pictures():
    for name, letter in COMPASS.items():
        yield f"gameLayer/{name}.png", compass_badge(letter)
    yield "gameLayer/touXiang.png", silhouette(lighter(PANEL, 0.04), lighter(PANEL, 0.14))
    yield "game_Default_head.png", silhouette(BUTTONS["jade"][1], lighter(BUTTONS["jade"][0], 0.6))
    yield "gameLayer/head_frame.png", head_frame()
    yield "gameLayer/head_pressed.png", svg(96, 96, circle(48, 48, HEAD / 2, fill=SHADOW, opacity=0.35))
    yield "gameLayer/name_plate.png", svg(96, 28, rect(0, 0, 96, 28, 14, fill=SHADOW, opacity=0.5))
    yield "gameLayer/declarer.png", declarer_mark()
    yield "gameLayer/ready.png", ready_mark()
    yield "gameLayer/auto_play.png", veil("robot", "托管", IVORY)
    yield "gameLayer/left_table.png", veil("leave", "离桌", lighter(BUTTONS["red"][0], 0.4))


def compass_badge(letter):
    return svg(34, 34, circle(17, 17, 15.5, fill=PANEL, stroke=linear(*GOLD_LEAF), stroke_width=2),
               text(letter, 17, 17, 19, GOLD_LEAF[1]))


def silhouette(ground, figure):
    """Round already, for those who show it without the mask."""
    bust = circle(50, 39, 17) + path("M18 88A50 50 0 0 0 82 88C80 70 68 61 50 61C32 61 20 70 18 88Z")
    return svg(SIDE, SIDE, circle(50, 50, 49.5, fill=ground), group(bust, fill=figure))


def head_frame():
    """A ring that lies over the edge of the head."""
    return svg(96, 96, circle(48, 48, HEAD / 2, filter=shadow(2, 1.5, 0.6), **stroke(linear(*GOLD_LEAF), 3)))


def declarer_mark():
    coin = circle(20, 19, 16, fill=linear(*BUTTONS["gold"]), stroke=GOLD_LEAF[0], stroke_width=1.5,
                  filter=shadow(1, 1, 0.6))
    return svg(40, 40, coin, text("庄", 20, 19, 21, ON_GOLD))


def ready_mark():
    tag = rect(3, 2, 82, 28, 14, fill=linear(*BUTTONS["jade"]), stroke=GOLD_LEAF[1], stroke_width=1.5,
               filter=shadow(1, 1, 0.6))
    return svg(88, 34, tag, path("M15 16.5L20 21.5L28.5 11", **stroke(GOLD_LEAF[0], 3.2)), text("准备", 54, 16, 20))


def veil(drawing, words, ink):
    """Lies over a whole head, which still shows through."""
    return svg(HEAD, HEAD, circle(HEAD / 2, HEAD / 2, HEAD / 2, fill=SHADOW, opacity=0.78),
               icon(drawing, HEAD / 2, 23, ink, scale=0.85), text(words, HEAD / 2, 48, 18, ink))
