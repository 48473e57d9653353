"""The replay's bar of controls: its plate, the play and pause button, the slider and the way back."""

from kit.marks import flat_flower
from kit.palette import BUTTONS, GOLD, GOLD_LEAF, ON_GOLD, PANEL, blend, darker, lighter
from kit.surfaces import BUTTON_STATES, PRESSED, round_button, round_marked
from kit.svg import circle, group, linear, path, rect, shadow, stroke, svg

TRACK_WIDTH, TRACK_HEIGHT = 700, 36
THUMB = 44

# Solid shapes in a square of about 32 round the origin, like the line drawings of the table.
PLAY = path("M-7-12L12 0L-7 12Z")
PAUSE = rect(-10, -12, 7, 24, 2) + rect(3, -12, 7, 24, 2)


def pictures():
    for state in BUTTON_STATES:
        yield f"replay/play{state}.png", round_marked(lambda ink: solid(PLAY, ink), state)
        yield f"replay/back{state}.png", round_button("home", state)
    yield "replay/pause.png", round_marked(lambda ink: solid(PAUSE, ink), PRESSED)
    yield "replay/bar.png", bar()
    yield "replay/mark.png", svg(48, 48, flat_flower(24, 24, 40, GOLD, opacity=0.8))
    yield "game_add_coins_bg2.png", track(lighter(PANEL, 0.02), stroke(GOLD, 1.5, 0.45))
    yield "game_add_coins_bg1.png", track(linear(*BUTTONS["jade"], across=False), stroke(GOLD_LEAF[1], 1.5, 0.8))
    yield "game_add_btnselect.png", thumb()


def solid(shape, ink):
    return group(shape, fill=ink)


def bar():
    """Dark and a little see-through, so that the hand under it still shows; gold along its top edge."""
    return svg(64, 64, rect(0, 0, 64, 64, 14, fill=PANEL, opacity=0.86),
               rect(0, 0, 64, 64, 14, inset=1, **stroke(GOLD, 1.5, 0.5)))


def track(fill, edge):
    """A groove as wide as the slider. The progress picture is the same groove, filled."""
    top, height = 12, 12
    return svg(TRACK_WIDTH, TRACK_HEIGHT,
               rect(2, top, TRACK_WIDTH - 4, height, height / 2, fill=fill),
               rect(2, top, TRACK_WIDTH - 4, height, height / 2, inset=0.5, **edge))


def thumb():
    middle = THUMB / 2
    return svg(THUMB, THUMB,
               circle(middle, middle - 1, 17, fill=linear(GOLD_LEAF[0], GOLD_LEAF[2]), filter=shadow(1.2, 1.4, 0.55)),
               circle(middle, middle - 1, 16.5, **stroke(darker(GOLD, 0.35), 1.2, 0.8)),
               circle(middle, middle - 1, 6, fill=blend(ON_GOLD, GOLD, 0.3), opacity=0.7))
