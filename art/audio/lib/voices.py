"""The instruments and noises from which the music and the effects are layered."""

import numpy as np

from .synth import (band, contour, drop, glide, harmonics, hold, mix, noise, resonate, samples, saturate, saw, sine,
                    square, strike, swell, timeline, vibrato)

# The three lowest resonances of a mouth.
VOWELS = {"a": (800, 1250, 2700), "e": (520, 1900, 2600), "i": (320, 2300, 3100), "o": (480, 820, 2600),
          "u": (330, 720, 2400)}


def whoosh(seconds, centres, seed, sharpness=2.5, peak=0.35):
    air = resonate(noise(seconds, seed), glide(seconds, *centres), sharpness)
    return band(air, 120, 3 * max(centres)) * swell(seconds, peak)


def burst(seconds, low, high, seed, attack=0.001):
    return band(noise(seconds, seed), low, high) * strike(seconds, seconds / 5, attack)


def thump(seconds, start, end):
    """Driven a little, so that a phone's small speaker has overtones to play."""
    return saturate(sine(seconds, drop(seconds, start, end, seconds / 7)) * strike(seconds, seconds / 4), 2)


def ring(seconds, frequency, ratios):
    """A struck body with partials at the given ratios; the higher ones die first."""
    return sum(sine(seconds, frequency * ratio) * strike(seconds, seconds / (5 + 2 * n), 0.001) / (1 + 0.7 * n)
               for n, ratio in enumerate(ratios) if frequency * ratio < 15000)


def metal(seconds, frequency):
    return ring(seconds, frequency, (1, 1.007, 1.51, 2.32, 2.76, 4.07, 5.4))


def bell(seconds, frequency):
    return ring(seconds, frequency, (1, 2, 3.01, 4.2))


def wood(seconds, frequency):
    return ring(seconds, frequency, (1, 2.4, 3.9))


def bubble(seconds, frequency):
    return sine(seconds, glide(seconds, frequency, frequency * 2.2)) * strike(seconds, seconds / 3)


def scatter(voice, count, seconds, low, high, seed):
    """A shower of `voice(frequency)` that thins out and fades."""
    random = np.random.RandomState(seed)
    return mix(*[(voice(low * (high / low) ** random.rand()), 1 - 0.8 * n / count,
                  seconds * ((n + random.rand()) / count) ** 1.4) for n in range(count)])


def goo(seconds, seed, size=1.0):
    """A wet splat with drops after it."""
    splat = resonate(noise(seconds, seed), glide(seconds, 2600 / size, 700 / size, 350 / size), 4)
    drops = scatter(lambda f: bubble(0.045, f), 7, seconds, 320 / size, 950 / size, seed)
    return mix((band(splat, 100, 6000) * strike(seconds, seconds / 4), 1), (drops, 0.45, 0.02))


def sparkle(seconds, seed, count=9):
    return scatter(lambda f: bell(0.25, f), count, seconds, 2400, 5200, seed)


def cry(seconds, pitches, vowels, size=1.0, wobble=0.03, growl=0.0):
    """A cartoon voice that slides through the pitches and vowels. A larger `size` is a larger throat."""
    formants = [contour(seconds, *[VOWELS[v][n] / size for v in vowels]) for n in range(3)]

    def weight(number, frequency):
        peaks = sum(gain / (1 + ((frequency - centre) / (0.16 * centre + 40)) ** 2)
                    for centre, gain in zip(formants, (1, 0.7, 0.3)))
        return (0.06 + peaks) / number ** 0.6

    voice = harmonics(seconds, glide(seconds, *pitches) * vibrato(seconds, 11, wobble), weight, 48)
    return voice * vibrato(seconds, 33, growl) * hold(seconds, 0.015, seconds * 0.45)


def kick():
    return mix((thump(0.24, 190, 52), 1), (burst(0.02, 1500, 5000, 1), 0.2))


def snare():
    claps = [(burst(0.03, 900, 4500, n), 0.6, 0.008 * n) for n in range(2)]
    return mix((thump(0.12, 300, 185), 0.6), (burst(0.22, 1200, 8000, 3), 0.9, 0.004), *claps)


def hat(seconds):
    return burst(seconds, 7000, 13000, 4)


def cymbal(seconds=1.6):
    return burst(seconds, 4200, 12000, 5, attack=0.004)


def bass(seconds, frequency):
    growl = saw(seconds, frequency, drop(seconds, 2200, 520, 0.07))
    return (growl + 0.45 * sine(seconds, frequency)) * hold(seconds, 0.004, 0.025)


def pluck(seconds, frequency):
    string = harmonics(seconds, frequency, lambda n, f: np.exp(-timeline(seconds) * 5 * n) / n, 12)
    return string * hold(seconds, 0.002, seconds / 3)


def lead(seconds, frequency):
    t = timeline(seconds)
    sung = frequency * (1 + 0.007 * np.clip(t * 5 - 0.7, 0, 1) * np.sin(2 * np.pi * 6 * t) - 0.025 * np.exp(-t / 0.015))
    tone = square(seconds, sung, drop(seconds, 6000, 3000, 0.1)) + 0.6 * saw(seconds, sung * 1.004, 3500)
    return tone * (0.65 + 0.35 * np.exp(-t / 0.08)) * hold(seconds, 0.005, 0.04)


def brass(seconds, frequency):
    cutoff = 900 + 2600 * np.minimum(1, timeline(seconds) / 0.04) * np.exp(-timeline(seconds) / 0.6)
    players = np.zeros(samples(seconds))
    for detune in (0.996, 1, 1.005):
        players += saw(seconds, frequency * detune, cutoff)
    return players * hold(seconds, 0.012, seconds * 0.4)
