"""The words of a sound recipe. Times are in seconds and loudness in decibels; every sound is mono.

    chime = melody("C5 E5 G5:2", lambda pitch, seconds: tone(pitch, seconds + 0.4).ring(), beat=0.15)
    yield "chime.wav", chime.reverb().level(-9)

A recipe only describes a sound, so writing one costs nothing until the build needs its file.
"""

import re
from dataclasses import dataclass

# Plain "cmn" will not do: espeak-ng 1.51 turns the characters into pinyin, then reads that as English.
MALE = "cmn-latn-pinyin"
FEMALE = "cmn-latn-pinyin+f3"

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(pitch):
    """The frequency of a note such as "A4", "F#5" or "Bb3". A number is a frequency already."""
    if not isinstance(pitch, str):
        return pitch
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        raise ValueError(f'"{pitch}" is not a note')
    semitone = _SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return round(440 * 2 ** ((semitone - 57) / 12), 3)


def tone(pitch, seconds, wave="sine", glide_to=None):
    """`wave` is sine, triangle, square, sawtooth, or pluck for a string (which cannot glide)."""
    frequency = f"{hertz(pitch)}/{hertz(glide_to)}" if glide_to else hertz(pitch)
    return Synth(seconds, (wave, frequency))


def noise(seconds, colour="white"):
    """`colour` is white, pink or brown: from a hiss to a rumble."""
    return Synth(seconds, (f"{colour}noise",))


def silence(seconds):
    return Mix(((seconds, Sequence(())),))


def speech(words, voice=MALE, pitch=50, pace=150):
    """Mandarin, without silence around it. `pitch` is 0 to 99 and `pace` in words a minute."""
    trim_start = ("silence", 1, 0.002, "0.02%")
    return Speech(words, voice, pitch, pace).effect(*trim_start, "reverse", *trim_start, "reverse")


def mix(*sounds):
    """All at once; `after` starts one of them later."""
    return Mix(tuple((0, sound) for sound in sounds))


def sequence(*sounds):
    """Each when the one before has ended."""
    return Sequence(sounds)


def melody(score, instrument, beat):
    """Plays a score such as "C4 E4:2 - | C4+E4+G4:0.5" on `instrument(pitch, seconds)`.

    ":" gives a length in beats, "+" joins a chord, "-" is a rest and "|" is only for the eye.
    A note that outlasts its beats rings on under the next.
    """
    parts, now = [], 0
    for word in score.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        parts += [(now, instrument(pitch, seconds)) for pitch in chord.split("+") if pitch != "-"]
        now += seconds
    return mix(Mix(tuple(parts)), silence(now))


class Sound:
    """Each method gives a new sound."""

    def after(self, seconds):
        return Mix(((seconds, self),))

    def gain(self, decibels):
        return Gain(self, decibels)

    def level(self, decibels):
        """As loud as puts its peak at `decibels`, where 0 is full scale."""
        return Level(self, decibels)

    def fade(self, attack=0.005, release=0.02):
        """Rises, holds and falls."""
        return Fade(self, attack, release)

    def ring(self, attack=0.003):
        """Rises, then dies away over its whole length, like something struck."""
        return Ring(self).fade(attack, 0)

    def lowpass(self, frequency):
        return self.effect("lowpass", frequency)

    def highpass(self, frequency):
        return self.effect("highpass", frequency)

    def reverb(self, amount=40, tail=0.8):
        """`amount` is 0 to 100. The sound grows longer by `tail`."""
        return self.effect("pad", 0, tail, "reverb", amount).fade(0, tail / 2)

    def loop(self, seconds):
        """Exactly `seconds` long; what rings past the end sounds at the start, so it repeats with no seam."""
        return Loop(self, seconds)

    def effect(self, *words):
        """Any effect of sox, such as `effect("tremolo", 6, 40)`."""
        return Effect(self, words)


@dataclass(frozen=True)
class Synth(Sound):
    seconds: float
    wave: tuple


@dataclass(frozen=True)
class Speech(Sound):
    words: str
    voice: str
    pitch: int
    pace: int


@dataclass(frozen=True)
class Mix(Sound):
    parts: tuple  # of (start, sound)


@dataclass(frozen=True)
class Sequence(Sound):
    parts: tuple


@dataclass(frozen=True)
class Effect(Sound):
    source: Sound
    words: tuple


@dataclass(frozen=True)
class Gain(Sound):
    source: Sound
    decibels: float


@dataclass(frozen=True)
class Level(Sound):
    source: Sound
    decibels: float


@dataclass(frozen=True)
class Fade(Sound):
    source: Sound
    attack: float
    release: float


@dataclass(frozen=True)
class Ring(Sound):
    source: Sound


@dataclass(frozen=True)
class Loop(Sound):
    source: Sound
    seconds: float
