"""Oscillators, envelopes, filters and mixing. A signal is a NumPy array of samples; times are seconds.

Wherever a pitch is asked for, a number or an array (one value a sample, see `glide`) will do.
"""

import pathlib
import subprocess

import numpy as np

RATE = 44100
OUTPUT = pathlib.Path(__file__).resolve().parents[3] / "content" / "audio"
EFFECT_PEAK = 0.5  # -6 dB: what plays together has room to add up.
SILENCE = 10 ** (-58 / 20)
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(name):
    """The frequency of a note such as "A4", "F#5" or "Bb2"."""
    semitone = SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def contour(seconds, *values):
    """Straight lines through values spread evenly over the time."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    """Like `contour`, but even to the ear."""
    return np.exp(contour(seconds, *np.log(pitches)))


def drop(seconds, start, end, speed):
    """A pitch that falls quickly and settles, as a drum's does."""
    return end + (start - end) * np.exp(-timeline(seconds) / speed)


def vibrato(seconds, rate, depth):
    return 1 + depth * np.sin(2 * np.pi * rate * timeline(seconds))


def phase(seconds, frequency):
    return 2 * np.pi * np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(seconds, frequency):
    return np.sin(phase(seconds, frequency))


def harmonics(seconds, frequency, weight, count=40):
    """Adds overtones at `weight(number, their frequency)`, leaving out those that would alias."""
    angle = phase(seconds, frequency)
    return sum(np.sin(n * angle) * weight(n, n * frequency) * (n * frequency < 0.42 * RATE)
               for n in range(1, count + 1))


def saw(seconds, frequency, cutoff=6000):
    return harmonics(seconds, frequency, lambda n, f: 0.6 / n / (1 + (f / cutoff) ** 4))


def square(seconds, frequency, cutoff=6000):
    return harmonics(seconds, frequency, lambda n, f: n % 2 / n / (1 + (f / cutoff) ** 4), 21)


def noise(seconds, seed):
    return np.random.RandomState(seed).uniform(-1, 1, samples(seconds))


def fade_out(signal, seconds=0.01):
    return signal * np.minimum(1, np.arange(len(signal))[::-1] / samples(seconds))


def strike(seconds, decay, attack=0.002):
    """An envelope that jumps up and dies away."""
    t = timeline(seconds)
    return fade_out(np.minimum(1, t / attack) * np.exp(-t / decay), min(0.03, seconds / 4))


def swell(seconds, peak):
    """An envelope that rises until the fraction `peak` of its time, then falls."""
    x = timeline(seconds) / seconds
    return np.where(x < peak, np.sin(x / peak * np.pi / 2) ** 2, ((1 - x) / (1 - peak)) ** 2.2)


def hold(seconds, attack=0.008, release=0.04):
    return fade_out(np.minimum(1, timeline(seconds) / attack), release)


def band(signal, low, high):
    """Keeps what lies between two frequencies. It wraps around, so a loop stays a loop."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def resonate(signal, centre, sharpness):
    """A band-pass filter whose centre may move."""
    tuning = np.tan(np.pi * np.broadcast_to(centre, len(signal)) / RATE)
    result = []
    first = second = 0.0
    for sample, g in zip(signal.tolist(), tuning.tolist()):
        passed = (first + g * (sample - second)) / (1 + g * (g + 1 / sharpness))
        first = 2 * passed - first
        second += 2 * g * passed
        result.append(passed)
    return np.array(result)


def normalised(signal, peak=1.0):
    return signal * (peak / np.abs(signal).max())


def saturate(signal, drive):
    return np.tanh(normalised(signal) * drive) / np.tanh(drive)


def mix(*layers):
    """Adds layers, each `(signal, peak level)` or `(signal, peak level, start time)`."""
    placed = [(normalised(layer[0], layer[1]), samples(layer[2]) if len(layer) > 2 else 0) for layer in layers]
    result = np.zeros(max(len(signal) + start for signal, start in placed))
    for signal, start in placed:
        result[start:start + len(signal)] += signal
    return result


def reverberation(signal, seconds, seed):
    """Only the room's answer to the signal, wrapped around its end."""
    response = band(noise(seconds, seed), 300, 6000) * strike(seconds, seconds / 6, attack=0.015)
    response /= np.sqrt(np.sum(response ** 2))
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def in_room(signal, wet=0.15, seconds=0.4):
    padded = np.pad(signal, (0, samples(seconds)))
    return padded + wet * reverberation(padded, seconds, seed=1)


def encode(name, channels):
    frames = np.stack(channels, axis=1).astype("<f4")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(len(channels)), "-",
                    "-C", "5", "--comment", "", str(OUTPUT / f"{name}.ogg")], input=frames.tobytes(), check=True)
    print(f"wrote audio/{name}.ogg: {len(frames) / RATE:.2f} s")


def save_effect(name, signal):
    """Levels an effect and trims its silent tail, which would keep a source busy for nothing."""
    signal = normalised(band(np.pad(signal, (0, samples(0.1))), 45, 14000))
    end = np.nonzero(np.abs(signal[:-samples(0.1)]) > SILENCE)[0][-1]
    encode(name, [signal[:end] * hold(end / RATE, attack=0.0005, release=0.02) * EFFECT_PEAK])
