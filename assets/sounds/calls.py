"""Pass, double and redouble, spoken by a man and by a woman."""

from kit.sound import FEMALE, MALE, speech

CALLS = {
    "pass": "bu2 jiao4",  # 不叫, in pinyin: espeak-ng does not know that 不 rises before a falling tone
    "double": "加倍",
    "double2": "再加倍",
}
SPEAKERS = {"male": (MALE, 42), "female": (FEMALE, 58)}


def sounds():
    for speaker, (voice, pitch) in SPEAKERS.items():
        for call, words in CALLS.items():
            # The filters and a small room take the edge off the synthetic voice.
            spoken = speech(words, voice, pitch, pace=155).highpass(90).lowpass(6000).fade()
            yield f"{speaker}{call}.wav", spoken.reverb(15, tail=0.1).level(-9)
