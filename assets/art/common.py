"""The buttons and the panel that every screen stretches as nine-slices."""

from kit.palette import BUTTONS
from kit.surfaces import BUTTON_STATES, button, panel
from kit.svg import svg


def pictures():
    yield "common/panel.png", svg(96, 96, panel(0, 0, 96, 96))
    for colour in BUTTONS:
        for state in BUTTON_STATES:
            # The round ends finish exactly at the slices' 32-unit corners.
            yield f"common/button_{colour}{state}.png", svg(160, 64, button(4, 3, 152, 56, colour, state))
