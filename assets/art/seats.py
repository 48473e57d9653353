"""What a seat at the table is made of: the frame of the head, and the badges and marks round it."""

from kit.palette import BUTTONS, GOLD, GOLD_LEAF, ON_GOLD, PANEL, SHADOW, lighter
from kit.portraits import SIDE
from kit.svg import circle, group, linear, path, place, rect, shadow, stroke, svg, text

COMPASS = {"North": "北", "East": "东", "South": "南", "West": "西"}


def pictures():
    for name, letter in COMPASS.items():
        yield f"gameLayer/{name}.png", compass_badge(letter)
    yield "gameLayer/touXiang.png", silhouette(lighter(PANEL, 0.04), lighter(PANEL, 0.14))
    yield "game_Default_head.png", silhouette(BUTTONS["jade"][1], lighter(BUTTONS["jade"][0], 0.6))
    yield "gameLayer/head_frame.png", head_frame()
    yield "gameLayer/head_pressed.png", svg(SIDE, SIDE, circle(50, 50, 39, fill=SHADOW, opacity=0.35))
    yield "gameLayer/name_plate.png", svg(96, 28, rect(0, 0, 96, 28, 14, fill=SHADOW, opacity=0.5))
    yield "gameLayer/declarer.png", declarer_mark()
    yield "gameLayer/ready.png", ready_mark()
    yield "gameLayer/auto_play.png", auto_play_mark()
    yield "gameLayer/left_table.png", left_table_mark()


def compass_badge(letter):
    return svg(34, 34, circle(17, 17, 15.5, fill=PANEL, stroke=linear(*GOLD_LEAF), stroke_width=2),
               text(letter, 17, 17, 19, GOLD_LEAF[1]))


def silhouette(ground, figure):
    """Round already, for those who show it without the mask."""
    bust = circle(50, 39, 17) + path("M18 88A50 50 0 0 0 82 88C80 70 68 61 50 61C32 61 20 70 18 88Z")
    return svg(SIDE, SIDE, circle(50, 50, 49.5, fill=ground), group(bust, fill=figure))


def head_frame():
    """A ring that lies over the edge of a head 76 across."""
    return svg(96, 96, circle(48, 48, 38.5, filter=shadow(2, 1.5, 0.6), **stroke(linear(*GOLD_LEAF), 3)))


def declarer_mark():
    coin = circle(20, 19, 16, fill=linear(*BUTTONS["gold"]), stroke=GOLD_LEAF[0], stroke_width=1.5,
                  filter=shadow(1, 1, 0.6))
    return svg(40, 40, coin, text("庄", 20, 19, 21, ON_GOLD))


def tag(width, colours):
    return rect(3, 2, width - 6, 28, 14, fill=linear(*colours), stroke=GOLD_LEAF[1], stroke_width=1.5,
                filter=shadow(1, 1, 0.6))


def ready_mark():
    return svg(88, 34, tag(88, BUTTONS["jade"]), path("M15 16.5L20 21.5L28.5 11", **stroke(GOLD_LEAF[0], 3.2)),
               text("准备", 54, 16, 20))


def veil(*children):
    """Lies over a whole head, which still shows through."""
    return svg(76, 76, circle(38, 38, 37.5, fill=SHADOW, opacity=0.7), *children)


def auto_play_mark():
    steel = lighter(BUTTONS["blue"][0], 0.65)
    robot = place(38, 26, path("M0-10V-15", **stroke(steel, 2)), circle(0, -16, 2.5, fill=GOLD),
                  rect(-17.5, -3, 35, 8, 2.5, fill=GOLD), rect(-14, -10, 28, 22, 7, fill=steel),
                  circle(-6, -1, 2.8, fill=PANEL), circle(6, -1, 2.8, fill=PANEL),
                  path("M-4 5.5Q0 8.5 4 5.5", **stroke(PANEL, 1.5)))
    return veil(robot, text("托管", 38, 52, 18))


def left_table_mark():
    ink = lighter(BUTTONS["red"][0], 0.35)
    door = place(38, 25, path("M1-11H-12V11H1M-3 0H13M7-6L13 0L7 6", **stroke(ink, 3)))
    return veil(door, text("离桌", 38, 52, 18, ink))
