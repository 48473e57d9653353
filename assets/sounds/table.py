"""The sounds of cards, turns and results."""

from kit.instruments import chime, marimba
from kit.sound import melody, mix, noise, tone


def paper(seconds, low, high):
    return noise(seconds, "pink").highpass(low).lowpass(high).level(0)


def sounds():
    # A card slips off the pack. Three start together every tenth of a second, so it is short and faint.
    yield "send.wav", paper(0.08, 1800, 6000).fade(0.02, 0.055).level(-24)

    # A card lands: its snap, and the thud of the felt.
    yield "outpocker.wav", mix(
        paper(0.09, 900, 5000).ring(0.002),
        tone(260, 0.1, glide_to=140).ring(0.002).gain(-6),
    ).level(-9)

    # A trick is swept up, with a small reward.
    yield "win_pocker.wav", mix(
        paper(0.18, 1200, 4500).fade(0.1, 0.08).gain(-6),
        melody("E5 G5+C6", marimba, beat=0.08).after(0.1),
    ).level(-14)

    # The player's turn. It comes at every trick, so it is only a gentle rising fourth.
    yield "tips_onturn.wav", melody("D5 G5", chime, beat=0.13).level(-15)

    yield "gamewin.mp3", mix(
        melody("G4 C5 E5 G5:2 E5 G5+C6:6", chime, beat=0.12),
        melody("C4:5 - C4+E4+G4:6", marimba, beat=0.12).gain(-6),
    ).reverb(35, tail=0.4).level(-9)

    # A sigh, not a rebuke.
    sigh = melody("E5 C5 B4 A3+E4+A4:2", chime, beat=0.24).lowpass(1500)
    yield "gamelose.mp3", sigh.reverb(35, tail=0.3).level(-11)
