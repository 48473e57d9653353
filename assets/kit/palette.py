"""The colours of the game. A tuple is a gradient: from the top down, or from the centre outward."""

FELT = ("#27896B", "#17634E", "#0B382D")
PANEL = "#0E2A26"
SHADOW = "#02140F"

GOLD = "#E9C46A"
GOLD_LEAF = ("#FFF4C9", "#F6D47E", "#D6992E")  # titles and the flower
GOLD_DEEP = "#A8701C"
ON_GOLD = "#4A2C08"

WHITE = "#FFFFFF"
IVORY = "#FBF6EA"
BLACK_SUIT = "#1E2430"
RED_SUIT = "#C8322B"

CARD_FACE = (WHITE, IVORY, "#F3EAD3")
CARD_EDGE = "#B9AE92"
CARD_BACK = ("#B5332B", "#7E1D1A")

BUTTONS = {
    "gold": ("#FBE29A", "#E0A93B"),
    "jade": ("#3AA384", "#1C6C56"),
    "red": ("#D9574A", "#9E2A24"),
    "blue": ("#3F7FB0", "#234E78"),
}
GREYED = ("#8A9893", "#66746F")


def blend(colour, other, amount):
    """`colour`, moved towards `other` by `amount` (0 to 1)."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in channels).hex().upper()


def lighter(colour, amount):
    return blend(colour, WHITE, amount)


def darker(colour, amount):
    return blend(colour, "#000000", amount)
