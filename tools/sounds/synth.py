"""A very small synthesiser. A signal is a list of samples, nominally between -1 and 1."""

import math
import random
import struct
import wave

SAMPLE_RATE = 32000
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_NOISE_SEED = 1


def note(name):
    """The frequency of a natural note such as "C5"."""
    return 440 * 2 ** (_SEMITONES_FROM_A[name[0]] / 12 + int(name[1:]) - 4)


def _times(seconds):
    return [index / SAMPLE_RATE for index in range(round(seconds * SAMPLE_RATE))]


def _as_curve(value):
    return value if callable(value) else lambda time: value


def glide(start, end, seconds):
    """A frequency curve that moves from start to end in even musical steps, and stays there."""
    return lambda time: start * (end / start) ** min(time / seconds, 1)


def sine(frequency, seconds):
    """A pure tone. The frequency is a number or a curve."""
    curve = _as_curve(frequency)
    phase = 0
    signal = []
    for time in _times(seconds):
        signal.append(math.sin(phase))
        phase += math.tau * curve(time) / SAMPLE_RATE
    return signal


def noise(centre, sharpness, seconds):
    """Noise in a band around a frequency or curve; the sharper, the narrower. Always the same noise."""
    curve = _as_curve(centre)
    source = random.Random(_NOISE_SEED)
    low = band = 0
    signal = []
    for time in _times(seconds):
        # A state-variable filter with trapezoidal integrators, which stays stable while it is swept.
        gain = math.tan(math.pi * curve(time) / SAMPLE_RATE)
        sample = (band + gain * (source.random() * 2 - 1 - low)) / (1 + gain * (gain + 1 / sharpness))
        band = 2 * sample - band
        low += 2 * gain * sample
        signal.append(sample)
    return normalised(signal, 1)


def struck(signal, attack=0.003):
    """Rises within the attack, then dies away to a thousandth by the signal's end."""
    seconds = len(signal) / SAMPLE_RATE
    return [
        sample * min(time / attack, 1) * 0.001 ** (time / seconds)
        for sample, time in zip(signal, _times(seconds))
    ]


def swelled(signal, crest=0.4):
    """Fades in up to the crest, a fraction of the length, and out again."""
    skew = math.log(0.5) / math.log(crest)
    return [
        sample * math.sin(math.pi * (index / len(signal)) ** skew) ** 2 for index, sample in enumerate(signal)
    ]


def mix(*parts):
    """Adds up parts, each (start in seconds, gain, signal)."""
    placed = [(round(start * SAMPLE_RATE), gain, signal) for start, gain, signal in parts]
    total = [0.0] * max(offset + len(signal) for offset, _, signal in placed)
    for offset, gain, signal in placed:
        for index, sample in enumerate(signal, offset):
            total[index] += gain * sample
    return total


def normalised(signal, peak):
    scale = peak / max(map(abs, signal))
    return [sample * scale for sample in signal]


def write_wav(path, signal):
    """Writes 16-bit mono."""
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal)))
