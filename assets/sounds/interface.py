"""The sounds of buttons and panels."""

from kit.instruments import chime, marimba, woodblock
from kit.sound import melody, mix, noise, tone


def sounds():
    # A tap on a small wooden block: its note, an overtone, and the touch of the finger.
    yield "btn.wav", mix(
        tone("A5", 0.08, glide_to="E5").ring(0.001),
        tone("E6", 0.035).ring(0.001).gain(-11),
        noise(0.012).highpass(1500).lowpass(5000).ring(0.001).gain(-10),
    ).level(-11)

    # Two blocks, stepping down.
    yield "back.wav", melody("E5 A4", woodblock, beat=0.07).level(-14)

    # One small, high tick.
    yield "select.wav", woodblock("D6").level(-16)

    # A panel opens: a bubble that rises to a note.
    yield "show.wav", mix(
        tone("G4", 0.11, glide_to="G5").fade(0.05, 0.05).gain(-7),
        marimba("G5", 0).after(0.08),
    ).level(-15)

    # A hint: three quick, bright notes.
    yield "tips.wav", melody("A5 D6 E6", chime, beat=0.06).level(-16)

    # "Not now": the same low note twice, firm but not harsh.
    buzz = tone("E4", 0.1, "square").lowpass(1100).fade(0.008, 0.04)
    yield "alarm.wav", mix(buzz, buzz.after(0.15)).level(-17)
