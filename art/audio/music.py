"""The music: 24 bars in A minor. Tails and echoes wrap around to the start, so the loop has no seam."""

import functools

import numpy as np

from lib import voices
from lib.synth import band, encode, normalised, pitch, reverberation, samples, timeline

STEP = 60 / 135 / 4  # A sixteenth note: a whole number of samples.
STEPS_IN_BAR = 16
PEAK = 0.84  # The game plays it at a fifth of this, at most.

CHORDS = {"Am": ("A1", "A3 C4 E4"), "F": ("F1", "A3 C4 F4"), "C": ("C2", "G3 C4 E4"), "G": ("G1", "G3 B3 D4"),
          "Dm": ("D2", "A3 D4 F4"), "E": ("E2", "G#3 B3 E4")}

# Each bar is a chord and its tune: notes with their lengths in steps, "-" for a rest.
VERSE = [
    ("Am", "A4:3 C5:3 E5:2 -:2 E5:2 D5:2 C5:2"), ("F", "D5:3 C5:3 A4:4 -:2 G4:2 A4:2"),
    ("C", "G4:3 C5:3 E5:2 -:2 G5:2 E5:2 C5:2"), ("G", "D5:6 -:2 B4:2 C5:2 D5:2 B4:2"),
    ("Am", "A4:3 C5:3 E5:2 -:2 E5:2 D5:2 C5:2"), ("F", "D5:3 C5:3 A4:4 -:2 C5:2 D5:2"),
    ("G", "E5:3 D5:3 B4:2 -:2 G4:2 B4:2 D5:2"), ("Am", "C5:2 B4:2 A4:6 -:2 E5:2 G5:2"),
]
CHORUS = [
    ("F", "A5:3 A5:3 G5:2 A5:4 C6:2 A5:2"), ("G", "G5:3 G5:3 E5:2 D5:4 E5:2 G5:2"),
    ("C", "E5:3 E5:3 D5:2 E5:2 G5:2 E5:2 D5:2"), ("Am", "C5:3 D5:3 E5:6 E5:2 G5:2"),
    ("F", "A5:3 A5:3 G5:2 A5:4 C6:2 A5:2"), ("G", "B5:3 A5:3 G5:2 D5:4 E5:2 G5:2"),
    ("Am", "A5:3 E5:3 C5:2 E5:2 D5:2 C5:2 B4:2"), ("Am", "A4:8 -:8"),
]
BRIDGE = [
    ("Dm", "F5:3 E5:3 D5:4 A4:2 D5:2 F5:2"), ("Am", "E5:3 D5:3 C5:4 A4:6"),
    ("Dm", "F5:3 E5:3 D5:4 F5:2 G5:2 A5:2"), ("Am", "E5:10 -:2 C5:2 E5:2"),
    ("F", "F5:3 E5:3 C5:2 F5:3 E5:3 C5:2"), ("G", "G5:3 F5:3 D5:2 G5:3 F5:3 D5:2"),
    ("E", "G#5:3 E5:3 B4:2 G#5:3 A5:3 B5:2"), ("E", "B5:4 -:4 E5:2 D5:2 C5:2 B4:2"),
]
BARS = VERSE + CHORUS + BRIDGE
LENGTH = samples(len(BARS) * STEPS_IN_BAR * STEP)
# Step, length in steps, multiple of the root.
BASS_LINE = ((0, 2, 1), (3, 1, 2), (4, 1, 1), (6, 2, 2), (8, 2, 1), (11, 1, 2), (12, 1, 1.5), (14, 2, 2))

tracks = {name: np.zeros(LENGTH) for name in ("drums", "hats", "bass", "chords", "arpeggio", "tune")}


@functools.cache
def sound(voice, *settings):
    return normalised(voice(*settings))


def play(track, step, level, voice, *settings):
    signal = sound(voice, *settings)
    tracks[track][(samples(step * STEP) + np.arange(len(signal))) % LENGTH] += level * signal


def play_drums(bar, start, calm):
    fill = bar % 8 == 7
    for step in (0, 10) if calm else (0, 4, 8, 12):
        play("drums", start + step, 0.8, voices.kick)
    for step in (8,) if calm else (4, 10, 12, 13, 14, 15) if fill else (4, 12):
        play("drums", start + step, 0.55 if step % 4 == 0 else 0.025 * step, voices.snare)
    for step in range(0, STEPS_IN_BAR, 2 if calm else 1):
        offbeat = step % 4 == 2
        play("hats", start + step, 0.2 if offbeat else 0.09, voices.hat, 0.16 if offbeat else 0.05)
    if bar % 8 == 0:
        play("hats", start, 0.28, voices.cymbal)
    if fill:
        play("hats", start, 0.14, voices.whoosh, STEPS_IN_BAR * STEP, (500, 1800, 6000), 6, 2.0, 0.93)


def play_backing(chord, start, calm, full):
    root, names = CHORDS[chord]
    notes = [pitch(name) for name in names.split()]
    for step, length, multiple in ((0, 9, 2), (10, 5, 2)) if calm else BASS_LINE:
        play("bass", start + step, 0.42, voices.bass, length * STEP * 0.92, pitch(root) * multiple)
    for step, length in ((0, 15),) if calm else ((0, 3), (3, 3), (6, 2), (10, 2), (14, 2)) if full else ((2, 1.5), (6, 1.5), (10, 1.5), (14, 1.5)):
        for note in notes:
            play("chords", start + step, 0.13, voices.brass, length * STEP, note)
    if calm or full:
        for step in range(STEPS_IN_BAR):
            play("arpeggio", start + step, 0.13, voices.pluck, 2 * STEP, notes[step % 3] * (4 if step % 8 > 5 else 2))


def play_tune(tune, start, calm, full):
    step = start
    for name, length in (note.split(":") for note in tune.split()):
        seconds = int(length) * STEP
        if name != "-" and calm:
            play("tune", step, 0.5, voices.bell, seconds + 0.7, pitch(name))
        elif name != "-":
            play("tune", step, 0.34, voices.lead, seconds * 0.92, pitch(name))
            play("tune", step, 0.13, voices.bell if full else voices.pluck, 0.4, pitch(name) * 2)
        step += int(length)
    assert step - start == STEPS_IN_BAR, tune


def channel(side):
    """The left (-1) or right (1) half of the mix."""
    # The backing ducks on each beat, which leaves room for the kick and makes the track bounce.
    duck = 1 - 0.5 * np.sin(np.pi * np.minimum(1, (timeline(LENGTH / samples(1)) + 0.03) % (4 * STEP) / 0.17)) ** 2
    chords = np.roll(tracks["chords"], samples(0.011) if side > 0 else 0)
    backing = chords + (1 - 0.5 * side) * tracks["arpeggio"]
    echo = band(np.roll(tracks["tune"], samples((3 if side < 0 else 6) * STEP)), 400, 3000)
    room = reverberation(tracks["tune"] + backing + 0.15 * tracks["drums"], 1.3, seed=10 + side)
    return band(tracks["drums"] + (1 + 0.3 * side) * tracks["hats"] + (tracks["bass"] + backing) * duck +
                tracks["tune"] + 0.2 * echo + 0.2 * room, 40, 15000)


for bar, (chord, tune) in enumerate(BARS):
    section = bar // 8
    calm, full = section == 2 and bar % 8 < 4, section == 1
    play_drums(bar, bar * STEPS_IN_BAR, calm)
    play_backing(chord, bar * STEPS_IN_BAR, calm, full)
    play_tune(tune, bar * STEPS_IN_BAR, calm, full)

encode("music", list(normalised(np.tanh(normalised(np.array([channel(-1), channel(1)]), 1.5)), PEAK)))
