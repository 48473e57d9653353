"""The settings panel, the help pages and the feedback form: switches, round icon buttons, tiles, tabs and
the paper that the pages are written on."""

from kit.palette import BUTTONS, GOLD, GREYED, IVORY, ON_GOLD, PANEL, SHADOW, blend, darker, lighter
from kit.surfaces import BUTTON_STATES, DISABLED, NORMAL, PRESSED
from kit.svg import circle, group, linear, path, place, rect, shadow, stroke, svg, text

SWITCH_WIDTH, SWITCH_HEIGHT = 112, 56

# Line drawings in a square of about 32 round the origin, like those of the table.
DRAWINGS = {
    "music": path("M-5 9V-12L11-15V6") + circle(-9, 9, 4.5) + circle(7, 6, 4.5),
    "effect": path("M-14-5H-7L1-12V12L-7 5H-14Z") + path("M6-6Q10 0 6 6M10-10Q17 0 10 10"),
    "vibrate": rect(-7, -13, 14, 26, 3) + path("M-12-6V6M-16-3V3M12-6V6M16-3V3M-2 9H2"),
    "help": circle(0, 0, 14) + path("M-5-4Q-5-10 0-10Q6-10 6-4Q6 0 0 2V5M0 9.5V10"),
    "community": circle(-6, -6, 5) + circle(7, -4, 4) + path("M-15 12Q-15 1-6 1Q3 1 3 12M5 3Q14 3 14 11"),
    "feedback": path("M-12 10L-10 2L6-14L12-8L-4 8ZM3-11L9-5M-12 10L-4 8") + path("M-2 14H14"),
}


def pictures():
    for state in BUTTON_STATES:
        yield f"setting/switch{state}.png", switch(False, state)
        for name in ("help", "community", "feedback"):
            yield f"setting/{name}{state}.png", round_icon(name, state)
        yield f"help/tab{state}.png", tab(state)
    yield "setting/switch_on.png", switch(True, NORMAL)
    for name in ("music", "effect", "vibrate"):
        yield f"setting/{name}_mark.png", svg(48, 48, place(24, 24, DRAWINGS[name], scale=1.1, **stroke(GOLD, 2.6)))
    yield "setting/tile.png", svg(64, 64, rect(0, 0, 64, 64, 14, inset=0.5, fill=lighter(PANEL, 0.07)),
                                  rect(0, 0, 64, 64, 14, inset=1, **stroke(GOLD, 1, 0.35)))
    yield "help/paper.png", svg(64, 64, rect(0, 0, 64, 64, 12, inset=0.5, fill=darker(PANEL, 0.25)),
                                rect(0, 0, 64, 64, 12, inset=1, **stroke(GOLD, 1, 0.2)))
    yield "feedback/field.png", svg(64, 64, rect(0, 0, 64, 64, 12, inset=0.5, fill=darker(PANEL, 0.4)),
                                    rect(0, 0, 64, 64, 12, inset=1.25, **stroke(GOLD, 1.5, 0.5)))


def switch(on, state):
    """A track with a knob: at the right on jade with "开", at the left on dark felt with "关"."""
    width, height = SWITCH_WIDTH, SWITCH_HEIGHT
    track_height, radius = 40, 20
    top = (height - track_height) / 2
    if on:
        fill, ink, knob_x, word, word_x = linear(*BUTTONS["jade"]), IVORY, width - 28, "开", 38
    elif state == DISABLED:
        fill, ink, knob_x, word, word_x = blend(PANEL, GREYED[1], 0.35), GREYED[0], 28, "关", 74
    else:
        fill, ink, knob_x, word, word_x = lighter(PANEL, 0.1), GREYED[0], 28, "关", 74
    knob = linear(IVORY, blend(IVORY, GOLD, 0.35)) if state != DISABLED else GREYED[0]
    if state == PRESSED:
        knob = linear(*BUTTONS["gold"])
    return svg(width, height,
               rect(6, top, width - 12, track_height, radius, fill=fill, filter=shadow(1, 1, 0.5)),
               rect(6, top, width - 12, track_height, radius, inset=0.75, **stroke(GOLD, 1.5, 0.55)),
               text(word, word_x, height / 2, 20, fill=ink),
               circle(knob_x, height / 2, 17, fill=knob, filter=shadow(1.2, 1.2, 0.55)))


def round_icon(name, state):
    face, ink = {
        NORMAL: (linear(lighter(PANEL, 0.12), PANEL), GOLD),
        PRESSED: (linear(*reversed(BUTTONS["gold"])), ON_GOLD),
        DISABLED: (blend(PANEL, GREYED[1], 0.25), GREYED[0]),
    }[state]
    return svg(76, 76, circle(38, 37, 33, fill=face, filter=shadow(1.3, 1.4, 0.5)),
               circle(38, 37, 32.5, **stroke(ink, 1.5, 0.8)),
               place(38, 37, DRAWINGS[name], scale=1.2, **stroke(ink, 2.6)))


def tab(state):
    """A tab that is lit jade when chosen (it then looks pressed), and dark otherwise."""
    box = (3, 3, 194, 58, 16)
    if state == PRESSED:
        face, edge = linear(*BUTTONS["jade"]), lighter(GOLD, 0.3)
    elif state == DISABLED:
        face, edge = blend(PANEL, GREYED[1], 0.25), GREYED[0]
    else:
        face, edge = linear(lighter(PANEL, 0.1), PANEL), blend(GOLD, PANEL, 0.4)
    return svg(200, 64, group(rect(*box, fill=face), filter=shadow(1.2, 1.2, 0.5, SHADOW)),
               rect(*box, inset=0.75, **stroke(edge, 1.5, 0.7)))
