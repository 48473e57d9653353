"""The chat: the 54 faces that codes in a line stand for, the bubbles, the banner and the panel's pieces.

A face is small, inline in a line of text and in the picker's cells, so each is a bold round face whose eyes,
mouth and one prop tell it from the others. They are drawn round the origin, in a circle of radius 20.
"""

from kit.palette import BUTTONS, GOLD, GREYED, PANEL, RED_SUIT, SHADOW, WHITE, blend, darker
from kit.surfaces import BUTTON_STATES, DISABLED, PRESSED
from kit.svg import both_sides, circle, group, oval, path, place, radial, rect, shadow, stroke, svg, text

SIDE = 46  # what a face takes in a line

SKIN = radial("#FFF1A8", "#FFD45C", "#F0A92E", x=0.42, y=0.36, radius=0.7)
RIM = "#8A5410"
INK = "#3B2206"
TEAR = "#5FB8F0"
BLUSH = "#F47A6B"
TONGUE = "#E8545A"
GREEN = "#7CC45A"
STEEL = "#C9D3DA"
PURPLE = "#7E5BB5"


def ink(width=2.6):
    return stroke(INK, width)


# Eyes; each pair sits at height y, at x = -7.5 and 7.5.


def dots(y=-4, size=2.8):
    return both_sides(oval(7.5, y, size * 0.8, size, fill=INK))


def happy(y=-4):
    return both_sides(path(f"M4 {y + 1.5}Q7.5 {y - 3.5} 11 {y + 1.5}", **ink()))


def shut(y=-3):
    return both_sides(path(f"M4 {y - 1}Q7.5 {y + 3} 11 {y - 1}", **ink()))


def flat(y=-4):
    return both_sides(path(f"M4 {y}H11", **ink()))


def wide(y=-4, look=(0, 0)):
    dx, dy = look
    return both_sides(circle(7.5, y, 4.6, fill=WHITE, stroke=INK, stroke_width=1.4),
                      circle(7.5 + dx, y + dy, 2.2, fill=INK))


def wink(y=-4):
    """The left eye shut in a smile, the right one open."""
    return path(f"M-11 {y + 1.5}Q-7.5 {y - 3.5} -4 {y + 1.5}", **ink()) + oval(7.5, y, 2.2, 2.8, fill=INK)


def crosses(y=-4):
    return both_sides(path(f"M5 {y - 2.5}L10 {y + 2.5}M10 {y - 2.5}L5 {y + 2.5}", **ink(2.2)))


def spirals(y=-4):
    return both_sides(path(f"M7.5 {y}m0.8 0a0.8 0.8 0 1 0-1.6 0a2 2 0 1 0 4 0a3.4 3.4 0 1 0-6.8 0",
                           **ink(1.4)))


def heart(x, y, size, colour=RED_SUIT, **attributes):
    s = size / 10
    outline = (f"M{x} {y + 8 * s}C{x - 11 * s} {y} {x - 8 * s} {y - 9 * s} {x} {y - 4 * s}"
               f"C{x + 8 * s} {y - 9 * s} {x + 11 * s} {y} {x} {y + 8 * s}Z")
    return path(outline, fill=colour, **attributes)


def hearts(y=-4):
    return both_sides(heart(7.5, y, 6))


def brows(y, tilt, x=7.5):
    """Raised at the middle for a positive tilt (worry), lowered there for a negative one (anger)."""
    return both_sides(path(f"M{x - 4} {y - tilt}L{x + 4} {y + tilt}", **ink(2.4)))


# Mouths, round (0, 8).


def smile(width=8, depth=5, y=7):
    return path(f"M{-width} {y}Q0 {y + depth * 2} {width} {y}", **ink())


def frown(width=7, y=12):
    return path(f"M{-width} {y}Q0 {y - 8} {width} {y}", **ink())


def line(width=6, y=10):
    return path(f"M{-width} {y}H{width}", **ink())


def grin(y=6, depth=9, width=10, teeth=True):
    mouth = path(f"M{-width} {y}Q0 {y + depth * 1.6} {width} {y}Z", fill=INK)
    shine = path(f"M{-width + 1.5} {y + 0.8}H{width - 1.5}L{width * 0.7} {y + 3.4}H{-width * 0.7}Z",
                 fill=WHITE) if teeth else ""
    return mouth + shine


def oh(y=10, across=3.6, down=4.6):
    return oval(0, y, across, down, fill=INK)


def wail(y=11):
    return path(f"M-8 {y + 5}Q0 {y - 8} 8 {y + 5}Z", fill=INK) + oval(0, y + 3.5, 3.5, 1.6, fill=TONGUE)


def tongue_out(y=8):
    return smile(7, 3, y) + path(f"M-1 {y + 3}Q3 {y + 12} 6 {y + 3}", fill=TONGUE, stroke=INK, stroke_width=1.2)


def wavy(y=10):
    return path(f"M-8 {y}q2-3 4 0t4 0t4 0t4 0", **ink(2.2))


def zipped(y=9):
    stitches = "".join(f"M{x} {y - 3}V{y + 3}" for x in (-5, -1.7, 1.7, 5))
    return path(f"M-8 {y}H8", **ink(2.4)) + path(stitches, **ink(1.4))


def pucker(y=10):
    return path(f"M-1 {y - 4}Q4 {y - 2} 0 {y}Q4 {y + 2} -1 {y + 4}", **ink(2.2))


# Drops, marks and props.


def tear(x, y, size=1.0):
    return path(f"M{x} {y - 5 * size}Q{x + 4 * size} {y + 1 * size} {x} {y + 3.5 * size}"
                f"Q{x - 4 * size} {y + 1 * size} {x} {y - 5 * size}Z", fill=TEAR, stroke=WHITE, stroke_width=0.8)


def streams():
    return both_sides(path("M9-1V14", stroke=TEAR, stroke_width=4.5, stroke_linecap="round"))


def cheeks():
    return both_sides(oval(12, 4, 4.2, 2.6, fill=BLUSH, opacity=0.8))


def sweat(x=15, y=-12, size=1.3):
    return tear(x, y, size)


def anger(x=12, y=-13):
    vein = "M-4-1Q-1-1-1-4M1-4Q1-1 4-1M4 1Q1 1 1 4M-1 4Q-1 1-4 1"
    return place(x, y, circle(0, 0, 6, fill=WHITE, opacity=0.9), path(vein, **stroke(RED_SUIT, 1.8)))


def letters(words, x, y, size, colour=INK):
    """Bold, with a white edge, so that it reads on the face and off it."""
    return text(words, x, y, size, fill=colour, stroke=WHITE, stroke_width=1.6, paint_order="stroke")


def base(*children, rim=RIM, skin=SKIN, shake=0):
    face = circle(0, 0, 19.5, fill=skin, stroke=rim, stroke_width=1.6, filter=shadow(0.8, 0.8, 0.35))
    return place(SIDE / 2 + shake, SIDE / 2, face, *children)


def face(*children, **looks):
    return svg(SIDE, SIDE, base(*children, **looks))


# Faces that are more than a face.


def skull():
    bone = "#F4F1E8"
    head = path("M0-18C11-18 17-10 17-1C17 6 12 9 10 11V16H-10V11C-12 9-17 6-17-1C-17-10-11-18 0-18Z",
                fill=bone, stroke="#5A5550", stroke_width=1.6)
    sockets = both_sides(oval(7, -2, 4.6, 5, fill="#2B2826"))
    nose = path("M0 4L-2.5 8.5H2.5Z", fill="#2B2826")
    teeth = path("M-6 12V16M-2 12V16M2 12V16M6 12V16", **stroke("#5A5550", 1.4))
    return svg(SIDE, SIDE, place(SIDE / 2, SIDE / 2 + 1, head, sockets, nose, teeth))


def pig():
    pink, deep = "#F7A9B8", "#C8667A"
    ears = both_sides(path("M8-15L18-20L16-8Z", fill=pink, stroke=deep, stroke_width=1.4))
    head = circle(0, 0, 18.5, fill=radial("#FFD3DC", pink, "#EE8CA0", y=0.4), stroke=deep, stroke_width=1.6)
    snout = oval(0, 5, 8, 5.6, fill="#F58EA3", stroke=deep, stroke_width=1.4)
    nostrils = both_sides(oval(3, 5, 1.4, 2.2, fill=deep))
    return svg(SIDE, SIDE, place(SIDE / 2, SIDE / 2 + 2, ears, head, snout, nostrils, dots(-6, 2.4)))


def lone(*children):
    """A prop on its own, on a gold disc so that it reads as a face of the picker."""
    disc = circle(0, 0, 19.5, fill=radial("#FFF6D2", "#FBE29A", x=0.45, y=0.4), stroke=RIM, stroke_width=1.4)
    return svg(SIDE, SIDE, place(SIDE / 2, SIDE / 2, disc, *children))


def thumb(down):
    hand = path("M-9-4H-3L2-15Q6-16 6-11L4-4H11Q14-4 13-1L11 9Q10 12 7 12H-9Z",
                fill="#FFD88A", stroke=RIM, stroke_width=1.6)
    cuff = rect(-14, -5, 6, 18, 1.5, fill=BUTTONS["blue"][1])
    return place(0, 0, hand, cuff, rotate=180 if down else 0)


def victory():
    fingers = path("M-7-17Q-4-18-3-15L0-3L3-15Q4-18 7-17Q9-16 8-13L5 0", fill="#FFD88A",
                   stroke=RIM, stroke_width=1.5, stroke_linejoin="round")
    palm = path("M-7 0Q-8-4-4-4H6Q10-4 9 1L8 9Q7 14 1 14Q-7 14-7 7Z", fill="#FFD88A", stroke=RIM,
                stroke_width=1.5)
    folded = path("M-4 2H5M-4 6H5", **stroke(RIM, 1.2))
    return place(0, 1, fingers, palm, folded)


def handshake():
    left = path("M-18-4H-6L2 2Q4 5 1 6L-6 3V10H-18Z", fill="#FFD88A", stroke=RIM, stroke_width=1.5)
    right = path("M18-4H8L-4 4Q-6 8-2 8L4 6L8 9Q10 11 12 9H18Z", fill="#F2BE6E", stroke=RIM, stroke_width=1.5)
    return place(0, 0, left, right, path("M-2 0L4-4M1 3L7-1", **stroke(RIM, 1.2)))


def knife():
    blade = path("M-14 10L8-12Q13-15 14-11L-6 14Z", fill=STEEL, stroke="#5B6770", stroke_width=1.4)
    grip = path("M-14 10L-19 15Q-20 18-17 18L-10 14Z", fill="#7A4A22", stroke="#4A2C12", stroke_width=1.3)
    return place(1, -2, blade, grip, path("M-3 6L9-7", **stroke(WHITE, 1.2, 0.8)))


def gun():
    body = path("M-16-7H15V0H-2L-4 4H-8L-10 15H-17L-13 0H-16Z", fill="#4E5A63", stroke="#232A30",
                stroke_width=1.4, stroke_linejoin="round")
    return place(0, 0, body, path("M-6 0Q-6 6-1 5", **stroke("#232A30", 1.6)), rect(-12, -5.5, 24, 2, 1,
                                                                                     fill=STEEL))


# Every face, in the order of its code.
FACES = [
    ("wx", lambda: face(dots(), smile(7, 3.5))),  # 微笑
    ("pz", lambda: face(dots(), path("M-8 11Q-2 6 3 9T9 8", **ink()))),  # 撇嘴
    ("se", lambda: face(hearts(), smile(8, 5), tear(-4, 16, 0.8))),  # 色
    ("fd", lambda: face(wide(-4, (0, 1)), oh(11, 2.4, 3))),  # 发呆
    ("dy", lambda: face(happy(-3), brows(-11, -1.2), path("M-7 8Q2 15 9 5", **ink()))),  # 得意
    ("ll", lambda: face(dots(), brows(-10, 1.6), frown(6, 13), tear(-8, 7), tear(8, 9))),  # 流泪
    ("hx", lambda: face(shut(-3), cheeks(), smile(4, 2, 9))),  # 害羞
    ("bz", lambda: face(dots(), zipped())),  # 闭嘴
    ("shui", lambda: face(shut(-2), oh(11, 2.4, 2.6), letters("z", 15, -8, 12, PURPLE),
                          letters("z", 10, -15, 8, PURPLE))),  # 睡
    ("dk", lambda: face(flat(-5), brows(-11, 1.8), streams(), wail())),  # 大哭
    ("gg", lambda: face(dots(), line(6, 10), sweat(15, -10, 1.1), both_sides(path("M5 5H10", **ink(1.2))))),  # 尴尬
    ("fn", lambda: face(dots(-3), brows(-9, -2.4), frown(7, 13), anger(), skin=radial("#FFC38A", "#F5804A", x=0.45,
                                                                                      y=0.4))),  # 发怒
    ("tp", lambda: face(wink(), tongue_out())),  # 调皮
    ("cy", lambda: face(dots(-5), grin(4, 8, 11))),  # 呲牙
    ("jy", lambda: face(wide(-5), brows(-13, 0.8), oh(10, 4.5, 5.5))),  # 惊讶
    ("ng", lambda: face(dots(-3), brows(-9, 2.2), frown(7, 13))),  # 难过
    ("kuk", lambda: face(path("M-17-8H17L15-6Q14 1 8 1Q3 1 2-4H-2Q-3 1-8 1Q-14 1-15-6Z", fill="#1C2228"),
                         path("M-12-5L-9-3", **stroke(WHITE, 1.4, 0.7)), smile(6, 2.5, 9))),  # 酷
    ("feid", lambda: face(dots(), brows(-11, 1.4), wavy(), sweat(14, -9, 1.2), sweat(-15, -5, 0.9),
                          skin=radial("#E6F2C0", "#C9DC8E", "#9DB860", x=0.42, y=0.36, radius=0.7))),  # 冷汗
    ("zk", lambda: face(crosses(-4), grin(6, 8, 9, teeth=False), path("M-15-17L-11-12M-7-21L-6-15M6-21L5-15M15-17L11-12",
                                                                        **stroke(INK, 2)))),  # 抓狂
    ("tu", lambda: face(shut(-4), path("M-6 8Q0 3 6 8Q8 20 0 24Q-8 20-6 8Z", fill=GREEN, stroke="#3F7A2A",
                                        stroke_width=1.2),
                        skin=radial("#F2F5B0", "#D9E07A", "#B6BE4C", x=0.42, y=0.36, radius=0.7))),  # 吐
    ("tx", lambda: face(happy(-4), path("M-9 4Q0 10 9 4", **ink(2)),
                        path("M-2 9Q3 17 11 8Q6 14-2 9Z", fill="#FFD88A", stroke=RIM, stroke_width=1.2))),  # 偷笑
    ("ka", lambda: face(both_sides(circle(7.5, -3, 4, fill=INK), circle(8.8, -4.5, 1.5, fill=WHITE)), cheeks(),
                        smile(3.5, 2, 9))),  # 可爱
    ("baiy", lambda: face(wide(-4, (1, -2)), line(5, 11))),  # 白眼
    ("am", lambda: face(flat(-5), brows(-11, -0.6), path("M-6 10Q0 7 7 8", **ink()),
                        path("M-4 6L0 2L4 6", **ink(1.8)))),  # 傲慢
    ("jie", lambda: face(dots(-5), oh(9, 3.2, 4), path("M2 12Q3 18 1 20", **stroke(TEAR, 2.2)),
                         path("M-5 14Q-8 17-5 19Q-2 17-5 14Z", fill=TEAR))),  # 饥饿
    ("kun", lambda: face(both_sides(path("M4-4H11", **ink()), path("M4-4Q7.5-1 11-4", **ink(1.6))),
                         oh(11, 3, 3.8), sweat(-14, -10, 0.9))),  # 困
    ("jk", lambda: face(wide(-5, (0, 0)), brows(-12, 1.6), wail(8),
                        skin=radial("#F3F1FF", "#C7C4EE", "#9A98D6", x=0.42, y=0.36, radius=0.7))),  # 惊恐
    ("lh", lambda: face(happy(-4), smile(7, 3), sweat(15, -11, 1.4))),  # 流汗
    ("hanx", lambda: face(happy(-3), grin(6, 7, 10), cheeks())),  # 憨笑
    ("db", lambda: face(dots(-1), line(5, 11), path("M-20-3Q-20-21 0-21Q20-21 20-3Z", fill="#5E7A3A",
                                                     stroke="#2F4220", stroke_width=1.4),
                        rect(-21, -5, 42, 4, 2, fill="#46602A"))),  # 大兵
    ("fendou", lambda: face(dots(-2), brows(-8, -1.6), grin(8, 6, 7, teeth=False),
                            rect(-19.5, -15, 39, 5, 1, fill=RED_SUIT),
                            path("M17-13L21-17M17-12L22-11", **stroke(RED_SUIT, 2.5)))),  # 奋斗
    ("zhm", lambda: face(dots(-3), brows(-9, -2.2), rect(-9, 5, 18, 9, 3, fill=INK),
                         letters("#!", 0, 12.5, 8, WHITE))),  # 咒骂
    ("yiw", lambda: face(dots(-2), brows(-9, 0), line(4, 10), letters("?", 13, -6, 18, BUTTONS["blue"][0]))),  # 疑问
    ("xu", lambda: face(dots(-4), path("M-5 9H5", **ink()), rect(-2, 0, 4.5, 18, 2.2, fill="#FFD88A", stroke=RIM,
                                                                   stroke_width=1.3))),  # 嘘
    ("yun", lambda: face(spirals(-4), wavy(11))),  # 晕
    ("zhem", lambda: face(crosses(-3), wavy(10), rect(-14, -14, 12, 4, 1, fill=WHITE, stroke="#B9AE92",
                                                       stroke_width=1, transform="rotate(-30 -8 -12)"),
                          tear(14, -10, 1.0))),  # 折磨
    ("shuai", lambda: face(flat(-3), frown(5, 12), path("M-19-8Q-6-16 8-20", **stroke("#4A4A4A", 3)),
                           path("M12 6l4 4M16 6l-4 4", **stroke("#6A6A6A", 1.4)),
                           skin=radial("#EDE6D2", "#CFC3A3", "#A89B78", x=0.42, y=0.36, radius=0.7))),  # 衰
    ("kl", skull),  # 骷髅
    ("qiao", lambda: face(crosses(-1), oh(10, 2.6, 3), place(3, -13, rect(-9, -4, 13, 8, 2, fill="#8B5A2B",
                                                                          stroke="#4A2C12", stroke_width=1.2),
                                                             rect(3, -1.5, 12, 3, 1, fill="#C79A5A"), rotate=-25),
                          path("M-14-13l-3-3M-16-8l-4 0", **stroke(INK, 1.6)))),  # 敲打
    ("zj", lambda: face(happy(-4), smile(6, 3), place(14, 8, path("M-4 6V-6Q-4-8-2-8Q0-8 0-6V-3V-9Q0-11 2-11Q4-11 4-9"
                                                                 "V-2Q6-5 8-3L4 8H-4Z", fill="#FFD88A", stroke=RIM,
                                                                 stroke_width=1.2), rotate=15),
                        path("M18-4q2 2 2 5", **stroke(INK, 1.3, 0.6)))),  # 再见
    ("shan", lambda: face(happy(-4), smile(5, 2.5), path("M-19-6H-23M-20 0H-25M-19 6H-23", **stroke(INK, 2)),
                          shake=2.5)),  # 闪人
    ("fad", lambda: face(wide(-4, (0, 0)), wavy(10), path("M-20.5-8q-2 4 0 8q2 4 0 8M20.5-8q2 4 0 8q-2 4 0 8",
                                                           **stroke(INK, 1.8)),
                         skin=radial("#E8F4FF", "#B9D8F2", "#86B3DA", x=0.42, y=0.36, radius=0.7))),  # 发抖
    ("aiq", lambda: svg(SIDE, SIDE, place(SIDE / 2, SIDE / 2 + 1, heart(0, 0, 24, filter=shadow(0.8, 0.8, 0.35)),
                                          path("M-8-7Q-10-2-7 1", **stroke(WHITE, 2.2, 0.7))))),  # 爱情
    ("tiao", lambda: svg(SIDE, SIDE, place(SIDE / 2, SIDE / 2 - 4,
                                           circle(0, 0, 15.5, fill=SKIN, stroke=RIM, stroke_width=1.6),
                                           happy(-3), grin(4, 6, 7, teeth=False),
                                           path("M-10 18H10", **stroke(SHADOW, 3, 0.35)),
                                           path("M-17 6l-4 3M17 6l4 3", **stroke(INK, 1.6))))),  # 跳跳
    ("zhao", lambda: face(dots(-5), line(4, 9), place(8, 8, circle(0, 0, 7, fill=WHITE, fill_opacity=0.55,
                                                                    stroke="#4E5A63", stroke_width=2.4),
                                                      path("M5 5L11 11", **stroke("#4E5A63", 3.4))))),  # 找
    ("mm", lambda: face(happy(-3), cheeks(), smile(5, 2.5, 8),
                        place(-11, -13, *(circle(0, -4.5, 3.6, fill="#FF8FB1", transform=f"rotate({a})")
                                           for a in range(0, 360, 72)), circle(0, 0, 2.6, fill=GOLD)))),  # 美美
    ("zhd", pig),  # 猪头
    ("dao", lambda: lone(place(0, 0, knife(), scale=0.85))),  # 刀
    ("qiang", lambda: lone(gun())),  # 枪
    ("ruo", lambda: lone(thumb(down=True))),  # 弱
    ("ws", lambda: lone(handshake())),  # 握手
    ("shl", lambda: lone(victory())),  # 胜利
    ("fw", lambda: face(wink(), pucker(10), heart(14, 10, 8))),  # 飞吻
    ("oh", lambda: face(dots(-3), brows(-9, -2.6), line(5, 11),
                        path("M-9-12q-2-3 1-5M0-13q-2-3 1-5M9-12q-2-3 1-5", **stroke(WHITE, 2, 0.75)),
                        skin=radial("#FFB08A", "#F06A44", "#C8432B", x=0.42, y=0.36, radius=0.7))),  # 怄火
]
assert len(FACES) == 54


# The panel and the bubbles.

BUBBLE = blend(PANEL, SHADOW, 0.3)
CELL = 56


def pictures():
    for number, (_, draw) in enumerate(FACES, start=1):
        yield f"xitong_{number:02d}.png", draw()

    yield "ChatSceneUI/bubble_left.png", bubble(tail_below=True)
    yield "ChatSceneUI/bubble_right.png", bubble(tail_below=False)
    yield "ChatSceneUI/banner.png", svg(80, 40, rect(2, 2, 76, 36, 18, fill=BUBBLE, fill_opacity=0.88,
                                                     stroke=GOLD, stroke_width=1.2, stroke_opacity=0.7))
    yield "ChatSceneUI/field.png", svg(48, 48, rect(0, 0, 48, 48, 12, inset=0.75, fill=darker(PANEL, 0.45),
                                                    **{"stroke": blend(GOLD, PANEL, 0.45), "stroke-width": 1.5}))
    for state in BUTTON_STATES:
        yield f"ChatSceneUI/cell{state}.png", cell(state)


def bubble(tail_below):
    """Tail below at the left, for a bubble that rises from a head; or above at the right, for one that hangs
    from it. The body is the same in both, between 30 and 115 from the top; slices of 40 keep the tail whole."""
    width = 128
    body = rect(8, 30, width - 16, 85, 18, fill=BUBBLE, fill_opacity=0.94, stroke=GOLD, stroke_width=1.6,
                stroke_opacity=0.85)
    if tail_below:
        tail = path("M12 108Q6 120 1 127Q14 121 28 113", fill=BUBBLE, stroke=GOLD, stroke_width=1.6,
                    stroke_opacity=0.85, stroke_linejoin="round")
        cover = path("M13 106L28 111L27 114L12 111Z", fill=BUBBLE)
        height = 128
    else:
        tail = path(f"M{width - 12} 37Q{width - 6} 13 {width - 1} 1Q{width - 14} 12 {width - 28} 32", fill=BUBBLE,
                    stroke=GOLD, stroke_width=1.6, stroke_opacity=0.85, stroke_linejoin="round")
        cover = path(f"M{width - 13} 36L{width - 28} 33L{width - 27} 31L{width - 12} 31Z", fill=BUBBLE)
        height = 118
    return svg(width, height, group(body, tail, cover, filter=shadow(1.5, 1.5, 0.4)))


def cell(state):
    """Behind a face of the picker: nothing at rest, a gold glow while pressed."""
    lit = {PRESSED: 0.5}.get(state, 0)
    if not lit:
        return svg(CELL, CELL, rect(2, 2, CELL - 4, CELL - 4, 12,
                                    fill=GREYED[1] if state == DISABLED else WHITE, fill_opacity=0.06))
    return svg(CELL, CELL, rect(2, 2, CELL - 4, CELL - 4, 12, fill=GOLD, fill_opacity=0.35, stroke=GOLD,
                                stroke_width=1.5))
