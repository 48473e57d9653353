"""The lookers panel: its background, and the buttons that mute the viewers' chat, one by one or all at once.

A button says what it does next: "禁言" on jade mutes, "解禁" on red lets the viewer speak again. "_sel" is
the pressed picture of each.
"""

from kit.palette import FELT, IVORY, ON_GOLD, PANEL, blend
from kit.surfaces import NORMAL, PRESSED, button, panel
from kit.svg import shadow, svg, text

WIDTH, HEIGHT = 96, 96  # stretched as a nine-slice of 32
SMALL = (132, 64)
LARGE = (176, 64)


def background():
    """The panel, a shade greener than the dialogs so that it reads as part of the table."""
    return svg(WIDTH, HEIGHT, panel(0, 0, WIDTH, HEIGHT, radius=20, fill=blend(PANEL, FELT[2], 0.4)))


def labelled(size, colour, words, state):
    width, height = size
    ink = ON_GOLD if colour == "gold" else IVORY
    lift = 1 if state == PRESSED else 0
    return svg(width, height, button(4, 3, width - 8, height - 8, colour, state),
               text(words, width / 2, (height - 2) / 2 + lift, 24, fill=ink,
                    filter=None if colour == "gold" else shadow(0.8, 0.8, 0.5)))


def pictures():
    yield "chess_gameui_common/lianwang/lookers_bk.png", background()
    for state, ending in ((NORMAL, ""), (PRESSED, "_sel")):
        yield f"shut_up_all{ending}.png", labelled(LARGE, "gold", "全部禁言", state)
        yield f"no_shut_up_all{ending}.png", labelled(LARGE, "red", "解除禁言", state)
        yield f"shut_up{ending}.png", labelled(SMALL, "jade", "禁言", state)
        yield f"no_shut_up{ending}.png", labelled(SMALL, "red", "解禁", state)
