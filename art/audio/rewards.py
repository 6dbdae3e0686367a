"""Jingles, pick-ups, buttons and the bomb. Whatever has a pitch is in the music's key, A minor or C major."""

from lib.synth import band, glide, hold, in_room, mix, noise, pitch, resonate, saturate, save_effect, saw, strike, vibrato
from lib.voices import bell, brass, bubble, burst, cymbal, kick, lead, pluck, scatter, sparkle, thump, whoosh, wood


def run(voice, names, spacing, seconds):
    return mix(*[(voice(seconds, pitch(name)), 1, n * spacing) for n, name in enumerate(names.split())])


def chord(names, seconds):
    return run(brass, names, 0, seconds)


def coin(frequency):
    return mix((bell(0.12, frequency * 0.75), 0.7), (bell(0.4, frequency), 1, 0.06))


def sigh(name, seconds, sag):
    """A muted trumpet's "wah"."""
    tone = saw(seconds, glide(seconds, pitch(name), pitch(name), pitch(name) * sag) * vibrato(seconds, 6, 0.012))
    return resonate(tone, glide(seconds, 450, 1300, 800, 450), 2) * hold(seconds, 0.02, seconds * 0.35)


save_effect("button_click", mix((bubble(0.06, 520), 1), (wood(0.05, 1250), 0.5), (burst(0.008, 2000, 7000, 80), 0.25)))
save_effect("coin", in_room(coin(pitch("A6")), 0.12, 0.25))
save_effect("level_start", in_room(mix((whoosh(0.3, (400, 1200, 4000), 81, peak=0.8), 0.4), (run(lead, "E4 A4 C5", 0.07, 0.08), 0.55),
                                       (chord("A4 E5 A5", 0.42), 1, 0.22), (kick(), 0.55, 0.22), (cymbal(0.7), 0.2, 0.22)), 0.2))
save_effect("win", in_room(mix((run(brass, "G4 C5 E5", 0.11, 0.13), 0.6), (chord("C4 E5 G5", 0.22), 0.8, 0.33),
                               (chord("F4 C5 A5", 0.2), 0.8, 0.6), (chord("G4 D5 B5", 0.2), 0.8, 0.82),
                               (chord("C3 C4 E5 G5 C6", 1.0), 1, 1.04), (kick(), 0.5, 0.33), (kick(), 0.5, 1.04),
                               (cymbal(1.3), 0.22, 1.04), (run(bell, "C6 E6 G6 C7 E7 G7", 0.07, 0.5), 0.3, 1.1)), 0.25, 0.7))
# It starts late, to leave the first moment to the runner's cry.
save_effect("lose", in_room(mix((sigh("C4", 0.27, 0.99), 0.8, 0.4), (sigh("B3", 0.27, 0.99), 0.8, 0.7), (sigh("Bb3", 0.27, 0.99), 0.8, 1.0),
                                (sigh("A3", 0.9, 0.93), 1, 1.3), (pluck(0.8, pitch("A2")), 0.5, 1.3)), 0.2, 0.5))
save_effect("chest", in_room(mix((wood(0.16, 210), 0.9), (burst(0.14, 400, 3000, 82), 0.7),
                                 (run(bell, "C5 E5 G5 C6", 0.06, 0.5), 0.8, 0.05),
                                 (scatter(coin, 9, 0.55, 1700, 3200, 83), 0.6, 0.15)), 0.18))
save_effect("gift", in_room(mix((run(pluck, "A4 C5 E5 G5 A5 C6 E6", 0.045, 0.4), 0.8), (bell(0.8, pitch("A6")), 0.6, 0.32),
                                (whoosh(0.45, (700, 2400, 6000), 84, peak=0.7), 0.3), (sparkle(0.4, 85), 0.3, 0.3)), 0.3, 0.6))

fireball = band(resonate(noise(1.3, 86), glide(1.3, 1500, 320, 160, 90), 0.8), 50, 4000) * strike(1.3, 0.26, 0.004)
debris = scatter(lambda f: wood(0.05, f), 14, 0.8, 350, 1500, 87)
save_effect("explosion", in_room(saturate(mix((fireball, 1), (thump(0.7, 170, 42), 0.7), (burst(0.12, 900, 7000, 88), 0.6),
                                              (debris, 0.1, 0.15)), 2.2), 0.2, 0.6))
