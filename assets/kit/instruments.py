"""Instruments for `melody`. All are struck, so a note rings on past its length, or takes no heed of it."""

from .sound import hertz, mix, tone


def _struck(pitch, seconds, partials, attack):
    """`partials` are (multiple of the pitch, decibels, share of the time that it rings for)."""
    return mix(*(
        tone(round(hertz(pitch) * multiple, 3), seconds * share).ring(attack).gain(decibels)
        for multiple, decibels, share in partials
    ))


def woodblock(pitch, _seconds=0):
    return _struck(pitch, 0.14, ((1, 0, 1), (2.6, -12, 0.4)), attack=0.001)


def marimba(pitch, seconds):
    return _struck(pitch, seconds + 0.35, ((1, 0, 1), (4, -16, 0.25)), attack=0.002)


def chime(pitch, seconds):
    return _struck(pitch, seconds + 0.6, ((1, 0, 1), (2, -13, 0.6), (3, -22, 0.3)), attack=0.003)


def zither(pitch, _seconds):
    partials = ((1, 0, 1), (2, -6, 0.8), (3, -12, 0.55), (4, -18, 0.35), (5, -23, 0.2))
    return _struck(pitch, 2.4, partials, attack=0.004)


def piano(pitch, _seconds):
    """A soft electric one."""
    return _struck(pitch, 3.4, ((1, 0, 1), (2, -10, 0.7), (3, -21, 0.4)), attack=0.012)
