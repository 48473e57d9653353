"""The sounds of buttons and panels."""

from kit.sound import mix, noise, tone


def sounds():
    # A tap on a small wooden block: its note, an overtone, and the touch of the finger.
    yield "btn.wav", mix(
        tone("A5", 0.08, glide_to="E5").ring(0.001),
        tone("E6", 0.035).ring(0.001).gain(-11),
        noise(0.012).highpass(1500).lowpass(5000).ring(0.001).gain(-10),
    ).level(-11)
