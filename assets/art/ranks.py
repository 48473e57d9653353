"""The rank list and the contest's result mail: the panel's title, its tabs and arrows, the rows, the three
medals of the top places, and the pictures of the mail."""

from kit.icons import icon
from kit.marks import flower, gold_title
from kit.palette import BUTTONS, FELT, GOLD, GOLD_DEEP, GOLD_LEAF, GREYED, IVORY, PANEL, WHITE
from kit.palette import blend, darker, lighter
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED
from kit.svg import SERIF, both_sides, circle, group, linear, path, place, radial, rect, shadow, stop, stroke
from kit.svg import svg, text

TAB_WIDTH, TAB_HEIGHT = 124, 56
MEDAL = 56

# A medal's metal: its gradient from the light down, its rim, and the colour of the numeral on it.
GOLD_MEDAL = (("#FFF4C9", "#F6D47E", "#D6992E"), "#8A5A12", "#6B3F06")
SILVER_MEDAL = ((WHITE, "#D3DCE6", "#93A2B5"), "#526073", "#2F3A4A")
BRONZE_MEDAL = (("#F3C79B", "#CE8A4E", "#96562A"), "#5E3216", "#4A230C")
# The ribbons under them differ too, so that the three are told apart by colour as well as by number.
RIBBONS = (BUTTONS["red"], BUTTONS["blue"], BUTTONS["jade"])


def pictures():
    for place_index, (metal, ribbon) in enumerate(zip((GOLD_MEDAL, SILVER_MEDAL, BRONZE_MEDAL), RIBBONS)):
        yield f"bridge_common/rank_medal_{place_index}.png", svg(MEDAL, MEDAL, medal(place_index, metal, ribbon))
    yield "ranks/title.png", svg(320, 76, title_plate("排行榜"))
    yield "ranks/row_top.png", svg(64, 64, row(lighter(PANEL, 0.08), GOLD, 0.55))
    yield "ranks/row.png", svg(64, 64, row(lighter(PANEL, 0.04), GOLD, 0.18))
    yield "ranks/strip.png", svg(64, 40, rect(0, 0, 64, 40, 10, inset=0.5, fill=darker(PANEL, 0.35),
                                              stroke=GOLD, stroke_opacity=0.25))
    yield "ranks/no_data.png", svg(120, 120, empty_tray())
    for state in BUTTON_STATES:
        yield f"ranks/tab{state}.png", svg(TAB_WIDTH, TAB_HEIGHT, tab(state))
        for way, turn in (("left", 180), ("right", 0)):
            yield f"ranks/arrow_{way}{state}.png", arrow(turn, state)
    yield "contestResult/banner.png", svg(420, 96, banner("恭喜你！", BUTTONS["red"]))
    yield "contestResult/banner_early.png", svg(420, 96, banner("比赛提前结束", BUTTONS["blue"]))
    yield "contestResult/coin.png", svg(64, 64, coin())
    yield "contestResult/points.png", svg(64, 64, points_star())
    yield "contestResult/reward.png", svg(64, 64, reward())
    yield "contestResult/trophy.png", svg(120, 120, trophy())
    yield "contestResult/empty_seat.png", svg(120, 120, empty_seat())
    yield "contestResult/boards.png", svg(64, 64, boards())


def medal(index, metal, ribbon):
    """A round medal on two ribbon tails, with its place in raised numerals; the first wears a crown."""
    shine, rim, ink = metal
    top, bottom = ribbon
    tails = both_sides(path("M2 30L12 30L17 54L10 49L4 54Z", fill=linear(top, bottom), stroke=darker(bottom, 0.3),
                            stroke_width=0.7))
    disc = group(circle(0, 0, 19, fill=linear(*shine), stroke=rim, stroke_width=1.2),
                 circle(0, 0, 14.5, fill=radial(shine[0], shine[1], shine[2], y=0.35), stroke=rim,
                        stroke_width=0.8, stroke_opacity=0.7),
                 text(str(index + 1), 0, 7, 21, ink, SERIF))
    crown = ""
    if index == 0:
        crown = path("M-9-17L-11-26L-5-22L0-28L5-22L11-26L9-17Z", fill=linear(*GOLD_LEAF), stroke=GOLD_DEEP,
                     stroke_width=0.8)
    elif index == 1:
        crown = path("M-6-20L0-26L6-20", **stroke(rim, 2))
    return place(MEDAL / 2, 0, tails, filter=shadow(0.6, 0.6, 0.5)) + place(
        MEDAL / 2, 27, disc, crown, filter=shadow(0.8, 0.8, 0.55))


def title_plate(words):
    """A dark plate with gold ends, over the top edge of the panel."""
    plate = rect(28, 8, 264, 60, 30, fill=linear(lighter(PANEL, 0.12), PANEL), stroke=GOLD, stroke_width=2)
    inner = rect(28, 8, 264, 60, 30, inset=5, **stroke(GOLD, 1, 0.35))
    ends = flower(48, 38, 24) + flower(272, 38, 24)
    return group(plate, inner, filter=shadow(2, 2)) + ends + gold_title(words, 160, 50, 34)


def row(fill, edge, edge_opacity):
    return rect(0, 0, 64, 64, 12, inset=1, fill=fill, stroke=edge, stroke_opacity=edge_opacity, stroke_width=1.2)


def tab(state):
    """A tab of the strip: dark when it waits, lit jade when it is the chosen one."""
    box = (2, 4, TAB_WIDTH - 4, TAB_HEIGHT - 6, 14)
    if state == PRESSED:
        top, bottom = BUTTONS["jade"]
        return group(rect(*box, fill=linear(lighter(top, 0.08), darker(bottom, 0.1)), stroke=GOLD, stroke_width=1.6),
                     rect(2, TAB_HEIGHT - 8, TAB_WIDTH - 4, 4, 2, fill=GOLD), filter=shadow(1, 1, 0.5))
    fill = blend(PANEL, GREYED[1], 0.3) if state == DISABLED else linear(lighter(PANEL, 0.1), darker(PANEL, 0.2))
    return group(rect(*box, fill=fill, stroke=GOLD, stroke_width=1, stroke_opacity=0.45), filter=shadow(1, 1, 0.4))


def arrow(turn, state):
    ink = {NORMAL: GOLD, PRESSED: PANEL, DISABLED: GREYED[0]}[state]
    face = {NORMAL: linear(lighter(PANEL, 0.1), PANEL), PRESSED: linear(*BUTTONS["gold"]),
            DISABLED: blend(PANEL, GREYED[1], 0.25)}[state]
    chevron = place(28, 28, path("M-4-9L5 0L-4 9", **stroke(ink, 3.5)), rotate=turn)
    return svg(56, 56, circle(28, 27, 24, fill=face, stroke=ink, stroke_width=1.5, filter=shadow(1, 1, 0.45)),
               chevron)


def empty_tray():
    """Nothing ranked yet: a trophy drawn in a faint line."""
    return icon("trophy", 60, 60, blend(GOLD, PANEL, 0.45), scale=2.6)


def banner(words, colours):
    """A ribbon across the top of the mail, with swallow tails behind it."""
    top, bottom = colours
    edged = dict(stroke=GOLD, stroke_width=2, stroke_linejoin="round")
    tail = path("M346 34H412L390 58L412 82H346Z", fill=darker(bottom, 0.2), **edged)
    cloth = rect(54, 14, 312, 64, 10, fill=linear(top, bottom), **edged)
    inner = rect(54, 14, 312, 64, 10, inset=5, **stroke(GOLD, 1, 0.45))
    return (group(tail, group(tail, transform="translate(420 0) scale(-1 1)"), cloth, inner, filter=shadow(2, 2))
            + gold_title(words, 210, 58, 34 if len(words) < 5 else 30))


def coin():
    """A bridge coin: gold, with the mark struck in it."""
    return group(circle(32, 32, 26, fill=linear(*GOLD_LEAF), stroke=GOLD_DEEP, stroke_width=2),
                 circle(32, 32, 20, **stroke(GOLD_DEEP, 1.2, 0.6)), flower(32, 32, 30),
                 filter=shadow(1, 1, 0.5))


def points_star():
    """Contest points: a star on a blue disc."""
    corners = " ".join(f"{32 + r * x:.2f},{32 + r * y:.2f}" for r, (x, y) in zip(
        [17, 7.5] * 5, [(0, -1), (0.588, -0.809), (0.951, -0.309), (0.951, 0.309), (0.588, 0.809), (0, 1),
                        (-0.588, 0.809), (-0.951, 0.309), (-0.951, -0.309), (-0.588, -0.809)]))
    star = f'<polygon points="{corners}" fill="{IVORY}" stroke="{GOLD}" stroke-width="1.2"/>'
    return group(circle(32, 32, 26, fill=linear(*BUTTONS["blue"]), stroke=GOLD, stroke_width=2), star,
                 filter=shadow(1, 1, 0.5))


def reward():
    """A reward: a small red present with a gold bow."""
    red_top, red_bottom = BUTTONS["red"]
    box = rect(12, 28, 40, 28, 4, fill=linear(red_top, red_bottom), stroke=GOLD, stroke_width=1.5)
    lid = rect(8, 20, 48, 11, 3, fill=linear(red_top, red_bottom), stroke=GOLD, stroke_width=1.5)
    band = rect(28, 20, 8, 36, fill=linear(*GOLD_LEAF))
    bow = (path("M32 20C24 8 12 12 18 19C21 22 28 21 32 20Z", fill=GOLD, stroke=GOLD_DEEP, stroke_width=1)
           + path("M32 20C40 8 52 12 46 19C43 22 36 21 32 20Z", fill=GOLD, stroke=GOLD_DEEP, stroke_width=1))
    return group(box, lid, band, bow, filter=shadow(1, 1, 0.5))


def trophy():
    """The cup of a finished contest, lit from behind."""
    glow = circle(60, 58, 54, fill=radial(stop(0, GOLD, 0.45), stop(1, GOLD, 0)))
    cup = path("M36 22H84V46C84 62 73 72 60 72C47 72 36 62 36 46Z", fill=linear(*GOLD_LEAF), stroke=GOLD_DEEP,
               stroke_width=2)
    handles = path("M36 30H22Q22 52 40 56M84 30H98Q98 52 80 56", **stroke(GOLD_DEEP, 4))
    stem = rect(54, 70, 12, 16, fill=linear(GOLD_LEAF[1], GOLD_LEAF[2]), stroke=GOLD_DEEP, stroke_width=1.5)
    base = rect(40, 86, 40, 14, 4, fill=linear(lighter(PANEL, 0.2), PANEL), stroke=GOLD, stroke_width=1.5)
    return glow + group(handles, cup, stem, base, filter=shadow(1.5, 1.5, 0.5)) + flower(60, 44, 22)


def empty_seat():
    """An empty chair, and the way out beside it: someone has left the table."""
    chair = path("M42 28V72H78M46 72V96M74 72V96M42 50H30", **stroke(IVORY, 6))
    way_out = path("M86 56H106M98 48L106 56L98 64", **stroke(GOLD, 4))
    return group(circle(60, 60, 56, fill=darker(PANEL, 0.2), stroke=GOLD, stroke_opacity=0.4), chair, way_out,
                 filter=shadow(1, 1, 0.4))


def boards():
    """Two cards, one over the other: the boards played."""
    back = rect(14, 14, 26, 36, 4, fill=linear(*BUTTONS["red"]), stroke=GOLD, stroke_width=1.2,
                transform="rotate(-12 27 32)")
    face = rect(26, 14, 26, 36, 4, fill=IVORY, stroke=GOLD_DEEP, stroke_width=1.2, transform="rotate(10 39 32)")
    return group(back, face, flower(39, 32, 16), filter=shadow(1, 1, 0.5))
