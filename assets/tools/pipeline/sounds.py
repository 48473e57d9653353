"""Plays a recipe of `kit.sound` into samples, and writes them as a WAV or MP3 file."""

from array import array
from functools import cache, partial
from operator import add
from pathlib import PurePosixPath

from kit import sound

from .resource import BuildError, Resource, digest, file_digest, run

RATE = 44100

_VERSION = file_digest(__file__)
_SOX = ("sox", "-R", "-D")  # the same noise on every run, and no dither
# Looking for a sound server for the first time draws random numbers, which would change the breath in a voice.
_ESPEAK = ("env", "PULSE_SERVER=unix:/dev/null", "espeak-ng")
_SAMPLES = ("-t", "f32", "-r", RATE, "-c", 1, "-")

# Only at a variable bit rate does an MP3 record its padding, which a player must skip to loop without a gap.
_FORMATS = {".wav": ("-t", "wav", "-e", "signed", "-b", 16), ".mp3": ("-t", "mp3", "-C", "-3.2")}


def resources(name, recipe):
    options = _FORMATS.get(PurePosixPath(name).suffix)
    if not options:
        raise BuildError(f'"{name}": the name of a sound must end in .wav or .mp3')
    yield Resource(name, digest(_VERSION, options, recipe), partial(_encode, recipe, options), costly=True)


def _encode(recipe, options, path):
    samples = _play(recipe)
    if _peak(samples) > 1:
        raise BuildError("the sound is too loud and would crackle; end its recipe with .level()")
    run(*_SOX, *_SAMPLES, *options, path, feed=samples.tobytes())


@cache  # a tune repeats its notes and bars
def _play(recipe):
    match recipe:
        case sound.Synth(seconds, wave):
            return array("f", run(*_SOX, "-r", RATE, "-n", *_SAMPLES, "synth", f"{_count(seconds)}s", *wave))
        case sound.Speech(words, voice, pitch, pace):
            spoken = run(*_ESPEAK, "-v", voice, "-p", pitch, "-s", pace, "--stdout", feed=words.encode())
            return array("f", run(*_SOX, "-v", 0.5, "-t", "wav", "-", *_SAMPLES, feed=spoken))
        case sound.Effect(source, effect):
            return _apply(effect, _play(source))
        case sound.Gain(source, decibels):
            return _scale(_play(source), _ratio(decibels))
        case sound.Level(source, decibels):
            samples = _play(source)
            return _scale(samples, _ratio(decibels) / (_peak(samples) or 1))
        case sound.Fade(source, attack, release):
            return _fade(_play(source), _count(attack), _count(release))
        case sound.Ring(source):
            samples = _play(source)
            return array("f", [sample * (1 - at / len(samples)) ** 4 for at, sample in enumerate(samples)])
        case sound.Mix(parts):
            return _mix([(_count(start), _play(part)) for start, part in parts])
        case sound.Sequence(parts):
            return sum(map(_play, parts), array("f"))
        case sound.Loop(source, seconds):
            samples, length = _play(source), _count(seconds)
            rounds = [(0, samples[start:start + length]) for start in range(0, len(samples), length)]
            return _mix(rounds, length)
    raise BuildError(f"{recipe!r} is not a sound")


def _apply(effect, samples):
    # sox clips at full scale, so it is handed a quiet copy.
    headroom = 8 * max(1, _peak(samples))
    result = run(*_SOX, *_SAMPLES, *_SAMPLES, *effect, feed=_scale(samples, 1 / headroom).tobytes())
    return _scale(array("f", result), headroom)


def _fade(samples, attack, release):
    faded = samples[:]
    for at in range(min(attack, len(faded))):
        faded[at] *= at / attack
    for at in range(min(release, len(faded))):
        faded[-1 - at] *= at / release
    return faded


def _mix(parts, length=0):
    """Adds up (first sample, samples) pairs, into at least `length` samples."""
    mixed = array("f", [0]) * max([length, *(start + len(samples) for start, samples in parts)])
    for start, samples in parts:
        span = slice(start, start + len(samples))
        mixed[span] = array("f", map(add, mixed[span], samples))
    return mixed


def _scale(samples, factor):
    return array("f", [sample * factor for sample in samples])


def _peak(samples):
    return max(map(abs, samples), default=0)


def _ratio(decibels):
    return 10 ** (decibels / 20)


def _count(seconds):
    return round(seconds * RATE)
