"""The two loops of music. Both tunes keep to five-note scales, and stay well below the effects."""

from kit.instruments import marimba, piano, zither
from kit.sound import melody, mix

# The lobby: an easy stroll in G, four beats to the bar, on a zither.

STROLL = """
    B4 D5 E5:1.5 D5:0.5 | B4:0.5 A4:0.5 G4 E4:2 | G4 A4:0.5 B4:0.5 E5 D5:0.5 B4:0.5 | A4:3 -
    B4 D5 G5:1.5 E5:0.5 | D5:0.5 E5:0.5 B4 G4:2 | A4:1.5 B4:0.5 A4 E4:0.5 D4:0.5    | G4:3 -
"""
STROLL_CHORDS = "G Em C D G Em D G"
CLIMB = """
    E5:1.5 G5:0.5 A5 G5 | D5:1.5 E5:0.5 B4:2    | A4 E5 D5:0.5 B4:0.5 A4 | B4:3 D5
    E5:1.5 G5:0.5 E5 D5 | B4 D5:0.5 B4:0.5 G4:2 | E4 G4:0.5 A4:0.5 B4 E5 | D5:2 A4 -
"""
CLIMB_CHORDS = "C G Am Em C G Am D"
ECHO = """
    - D5 G5 B5 | G5:2 E5:2 | - E5 G5 A5  | D5:3 -
    - B4 D5 G5 | E5:2 B4:2 | A4 D5 E5 A4 | G4:4
"""
LOBBY_BARS = {
    "G": "G2 D3:0.5 G3:0.5 B3 D4",
    "Em": "E2 B2:0.5 E3:0.5 G3 B3",
    "C": "C3 G3:0.5 C4:0.5 E4 G3",
    "D": "D3 A3:0.5 D4:0.5 E4 A3",
    "Am": "A2 E3:0.5 A3:0.5 C4 E3",
}

# The table: slow and sparse, to think by. In F, three beats to the bar, on a soft piano.

MUSING = """
    - A4 C5 | D5:3 | - F5 D5 | C5:3 | - A4 G4 | F4:2 D4 | G4:3 | -:3
"""
MUSING_CHORDS = "F Dm Bb F Dm Bb C C"
ANSWER = """
    - C5 F5 | G5:2 F5 | D5:3 | - C5 A4 | G4:2 D5 | C5:2 G4 | F4:3 | -:3
"""
ANSWER_CHORDS = "F Dm Bb F Gm C F F"
PAUSE = """
    -:3 | - F5 A5 | G5:3 | -:3 | -:3 | - D5 F5 | C5:3 | -:3
"""
PAUSE_CHORDS = "Bb Dm Gm F Bb Gm C C"
TABLE_BARS = {
    "F": "F3 C4 A3",
    "Dm": "D3 A3 F4",
    "Bb": "Bb2 F3 D4",
    "Gm": "G2 D3 Bb3",
    "C": "C3 G3 D4",
}

BREATH = 0.1  # before the first note, so that the seam falls where the last bar has all but died away


def bars(patterns, *chords):
    return [patterns[chord] for chord in " ".join(chords).split()]


def softer(instrument, decibels):
    return lambda *note: instrument(*note).gain(decibels)


def lobby():
    beat = 0.7
    backing = bars(LOBBY_BARS, STROLL_CHORDS, CLIMB_CHORDS, STROLL_CHORDS, STROLL_CHORDS)
    backing[-1] = "G2+D3+B3:4"
    music = mix(
        melody(STROLL + CLIMB + STROLL, zither, beat),
        melody(ECHO, marimba, beat).after(24 * 4 * beat),
        melody(" ".join(backing), softer(zither, -8), beat),
    )
    return music.after(BREATH).reverb(55, tail=2).loop(len(backing) * 4 * beat)


def table():
    beat = 0.95
    backing = bars(TABLE_BARS, MUSING_CHORDS, ANSWER_CHORDS, PAUSE_CHORDS, ANSWER_CHORDS)
    backing[-1] = "F3+A3+C4:3"
    tune = melody(MUSING + ANSWER + PAUSE + ANSWER, piano, beat)
    music = mix(tune, melody(" ".join(backing), softer(piano, -5), beat))
    return music.after(BREATH).reverb(70, tail=2).loop(len(backing) * 3 * beat)


def sounds():
    yield "bg.mp3", lobby().level(-20)
    yield "MusicLobby.mp3", table().level(-25)
