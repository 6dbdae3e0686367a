"""The blades: a swish for each of seven kinds, their impacts, and metal against metal."""

from lib.synth import glide, in_room, mix, pitch, save_effect, saw, sine, square, strike, swell, vibrato
from lib.voices import bell, burst, goo, metal, scatter, sparkle, thump, whoosh, wood

slashes = [
    # Steel, light and quick, heavy, humming, fiery, icy, electric.
    mix((whoosh(0.26, (600, 2600, 900), 1), 1), (metal(0.25, 2900), 0.07, 0.06)),
    mix((whoosh(0.2, (1200, 4200, 1800), 2, sharpness=5), 1), (whoosh(0.2, (400, 900, 500), 3), 0.4)),
    mix((whoosh(0.34, (260, 1100, 300), 4, sharpness=3), 1), (sine(0.3, glide(0.3, 130, 190, 90)) * swell(0.3, 0.4), 0.3)),
    mix((whoosh(0.3, (700, 2200, 700), 5), 0.7),
        ((saw(0.3, glide(0.3, 150, 230, 120), 1500) + saw(0.3, glide(0.3, 153, 236, 122), 1500)) * swell(0.3, 0.3), 0.8)),
    mix((whoosh(0.34, (350, 1500, 450), 6, sharpness=1.2) * vibrato(0.34, 38, 0.35), 1),
        (scatter(lambda f: burst(0.012, f, 2 * f, 7), 9, 0.26, 1500, 4000, 8), 0.4, 0.05)),
    mix((whoosh(0.26, (1000, 3600, 2000), 9, sharpness=4), 1), (sparkle(0.14, 10, count=5), 0.3, 0.05)),
    mix((whoosh(0.25, (700, 3000, 1000), 11), 1),
        (square(0.25, glide(0.25, 420, 1100, 300) * vibrato(0.25, 70, 0.25), 4500) * swell(0.25, 0.3), 0.3)),
]
for number, slash in enumerate(slashes):
    save_effect(f"slash_{number}", in_room(slash, 0.1, 0.2))


def impact(seed, size, flavour, level):
    """Every cut is an edge, a body and goo; the flavour tells the blades apart."""
    return mix((burst(0.09, 2200, 9000, seed), 0.75), (thump(0.17 * size, 330 / size, 85 / size), 0.7),
               (goo(0.22 * size, seed, size), 0.9, 0.01), (flavour, level))


impacts = [
    impact(20, 1.0, metal(0.3, 2100), 0.25),
    impact(21, 0.8, whoosh(0.12, (5200, 2000), 26, sharpness=6, peak=0.1), 0.6),
    impact(22, 1.4, wood(0.2, 260), 0.6),
    impact(23, 1.0, saw(0.25, glide(0.25, 900, 240, 130), 3500) * strike(0.25, 0.07), 0.5),
    impact(24, 1.2, burst(0.4, 500, 4200, 27, attack=0.02) * vibrato(0.4, 31, 0.5), 0.6),
    impact(25, 0.9, sparkle(0.14, 28, count=7), 0.5),
]
for number, sound in enumerate(impacts):
    save_effect(f"impact_{number}", in_room(sound, 0.12, 0.25))

save_effect("metal_block", in_room(mix((metal(0.55, 980), 1), (metal(0.3, 1730), 0.5), (burst(0.03, 2000, 9000, 30), 0.7),
                                       (thump(0.08, 420, 200), 0.4))))
save_effect("metal_break", in_room(mix((burst(0.12, 1200, 8000, 31), 0.9), (metal(0.25, 1350), 0.7), (thump(0.12, 380, 120), 0.6),
                                       (scatter(lambda f: metal(0.12, f), 9, 0.26, 1700, 4200, 32), 0.5, 0.03))))
save_effect("blade_equip", in_room(mix((whoosh(0.24, (1800, 3200, 6500), 33, sharpness=9, peak=0.8), 0.6),
                                       (metal(0.7, pitch("A6")), 0.8, 0.18), (bell(0.6, pitch("E6")), 0.5, 0.18),
                                       (wood(0.06, 500), 0.4)), 0.2))
