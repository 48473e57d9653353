"""What the chess table left behind: its pieces with their shadow and effect, the titles and head rings of the
friendly game's result, its small board, and the pictures of the end-of-game pages."""

from math import cos, pi, sin

from kit.marks import flower, gold_title, title_ribbon
from kit.palette import BLACK_SUIT, BUTTONS, GOLD, GOLD_DEEP, GOLD_LEAF, GREYED, RED_SUIT, SHADOW, WHITE, darker
from kit.svg import (SERIF, around, circle, define, group, linear, path, place, radial, rect, shadow, stop, stroke,
                     svg, text)

PIECE = 64
WOOD = ("#F7E2B4", "#E2BC78", "#B88442")
# By code: red from 8 and black from 16, kings first.
FACES = {8: "帅", 9: "仕", 10: "相", 11: "马", 12: "车", 13: "炮", 14: "兵",
         16: "将", 17: "士", 18: "象", 19: "马", 20: "车", 21: "炮", 22: "卒"}
SLATE = ("#6C84A0", "#38495F")
TITLES = {"chess_gameover_common/fri_win.png": ("胜 利", BUTTONS["red"]),
          "chess_gameover_common/fri_lose.png": ("失 败", SLATE),
          "chess_gameover_common/fri_peace.png": ("和 棋", BUTTONS["jade"]),
          "chess_gameover_common/result_text_dissolve.png": ("对局解散", BUTTONS["blue"])}
HEAD_RING = 132


def pictures():
    yield "chess_gamescene_common/piece.png", svg(PIECE, PIECE, disc())
    yield "chess_gamescene_common/shadow.png", svg(PIECE, PIECE, circle(32, 32, 28, fill=radial(
        stop(0, SHADOW, 0.55), stop(0.7, SHADOW, 0.3), stop(1, SHADOW, 0))))
    yield "chess_gamescene_common/ring.png", svg(96, 96, burst())
    for code, face in FACES.items():
        ink = RED_SUIT if code < 16 else BLACK_SUIT
        yield f"chess_gamescene_common/xq{code}.png", svg(PIECE, PIECE, text(face, 32, 31, 34, ink, SERIF))
    for name, (words, colours) in TITLES.items():
        yield name, svg(380, 92, title_ribbon(words, colours, 34 if len(words) <= 3 else 30))
    yield "chess_gameover_new/head_win.png", svg(HEAD_RING, HEAD_RING, head_ring(GOLD_LEAF, crowned=True))
    yield "chess_gameover_new/head_lost.png", svg(HEAD_RING, HEAD_RING, head_ring(("#E4EAF0",) + GREYED))
    yield "chess_gameover_new/light.png", svg(300, 300, light(), double=False)
    yield "chess_gameover_new/vs.png", svg(120, 84, gold_title("VS", 60, 40, 54))
    yield "chess_gameover_new/chessboard.png", svg(232, 164, board())
    yield "chess_gameover_new/save.png", svg(60, 60, star(GOLD_LEAF))
    yield "chess_gameover_new/save_pressed.png", svg(60, 60, star((GOLD, GOLD_DEEP, darker(GOLD_DEEP, 0.3))))
    yield "chess_gameover_new/save_disabled.png", svg(60, 60, star(("#C9D1CE",) + GREYED))


def disc():
    """A wooden piece seen from above, with the carved ring that its character sits in."""
    return group(circle(32, 32, 29, fill=radial(stop(0, WOOD[0]), stop(0.7, WOOD[1]), stop(1, WOOD[2]))),
                 circle(32, 32, 28.5, **stroke(darker(WOOD[2], 0.3), 1.5)),
                 circle(32, 32, 23, **stroke(darker(WOOD[2], 0.15), 1.2, 0.8)))


def burst():
    """What flies off the square of a capture or a landing."""
    sparks = around(12, path("M0-44L3-30H-3Z", fill=GOLD_LEAF[1], opacity=0.8))
    return place(48, 48, circle(0, 0, 30, **stroke(GOLD_LEAF[0], 4, 0.8)), sparks)


def head_ring(colours, crowned=False):
    """The ring that a head lies in: gold and crowned for the winner, grey otherwise."""
    middle = HEAD_RING / 2
    ring = group(circle(middle, middle + 4, 54, **stroke(linear(*colours), 8)),
                 circle(middle, middle + 4, 49.5, **stroke(darker(colours[-1], 0.3), 1.2, 0.7)),
                 filter=shadow(2, 2, 0.5))
    if not crowned:
        return ring
    crown = path("M46 24L52 4L60 16L66 0L72 16L80 4L86 24Z", fill=linear(*GOLD_LEAF), stroke=GOLD_DEEP,
                 stroke_width=1.5, stroke_linejoin="round", filter=shadow(1, 1))
    return ring + crown + flower(middle, 122, 22)


def light():
    fading = define("radialGradient", stop(0, GOLD_LEAF[1], 0.55), stop(1, GOLD_LEAF[1], 0),
                    cx=0, cy=0, r=150, gradientUnits="userSpaceOnUse")
    glow = circle(0, 0, 150, fill=radial(stop(0, GOLD, 0.5), stop(0.5, GOLD, 0.18), stop(1, GOLD, 0)))
    return place(150, 150, glow, around(12, path("M0 0L-14-150H14Z", fill=fading)))


def board():
    """The chessboard in small: nine files, ten ranks and the river between them."""
    left, top, step = 16, 10, 25
    width, height = 8 * step, 9 * step * 0.64
    rank = height / 9
    lines = [rect(left + file * step - 0.6, top, 1.2, height) for file in (0, 8)]
    for file in range(1, 8):
        x = left + file * step - 0.6
        lines += [rect(x, top, 1.2, 4 * rank), rect(x, top + 5 * rank, 1.2, 4 * rank)]
    lines += [rect(left, top + r * rank - 0.6, width, 1.2) for r in range(10)]
    ink = darker(WOOD[2], 0.35)
    return group(rect(4, 2, 224, 160, 10, fill=linear(*WOOD[:2]), stroke=darker(WOOD[2], 0.2), stroke_width=2,
                      filter=shadow(2, 2)),
                 group(*lines, fill=ink))


def star(colours):
    points = " ".join(f"{x:.1f},{y:.1f}" for x, y in _star_points(30, 31, 25, 11))
    return group(path(f"M{points}Z", fill=linear(*colours), stroke=darker(colours[-1], 0.25), stroke_width=1.5,
                      stroke_linejoin="round", filter=shadow(1.2, 1.2)),
                 circle(30, 31, 4, fill=WHITE, opacity=0.35))


def _star_points(x, y, outer, inner):
    radii = [outer if k % 2 == 0 else inner for k in range(10)]
    return [(x + radius * sin(k * pi / 5), y - radius * cos(k * pi / 5)) for k, radius in enumerate(radii)]
