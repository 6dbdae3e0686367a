"""What the runner does: steps, jumps, throws, punches and dies."""

from lib.synth import drop, glide, in_room, mix, save_effect, saw, sine, strike, swell, vibrato
from lib.voices import burst, cry, metal, scatter, thump, whoosh, wood


def grit(low, high, seed):
    return scatter(lambda f: burst(0.02, f, 2 * f, seed), 10, 0.1, low, high, seed)


heel = thump(0.08, 210, 95)
save_effect("step_sand", mix((heel, 0.6), (burst(0.16, 500, 3200, 60, attack=0.012), 1), (grit(900, 2200, 61), 0.4)))
save_effect("step_grass", mix((heel, 0.9), (burst(0.13, 1800, 6500, 62, attack=0.01), 0.5), (grit(2000, 4000, 63), 0.4)))
save_effect("step_metal", mix((heel, 0.9), (metal(0.2, 430), 0.7), (burst(0.02, 1500, 6000, 64), 0.5)))
save_effect("step_indoor", in_room(mix((heel, 0.8), (wood(0.1, 310), 1), (burst(0.02, 900, 4000, 65), 0.4)), 0.2, 0.2))

save_effect("jump", mix((sine(0.22, glide(0.22, 240, 480, 720)) * swell(0.22, 0.15), 0.7),
                        (whoosh(0.3, (400, 1200, 2000), 66, peak=0.25), 0.8), (heel, 0.6)))
save_effect("landing", in_room(mix((thump(0.22, 220, 62), 1), (burst(0.2, 250, 2200, 67), 0.7), (grit(900, 2600, 68), 0.25, 0.03)),
                               0.1, 0.2))
save_effect("shuriken", in_room(mix((whoosh(0.36, (2000, 4200, 2800, 1800), 69, sharpness=6, peak=0.12) * vibrato(0.36, 27, 0.8), 1),
                                    (metal(0.2, 3300), 0.25)), 0.1, 0.2))
save_effect("rope_throw", in_room(mix((whoosh(0.3, (500, 1500, 3600), 70, sharpness=5, peak=0.6) * vibrato(0.3, 22, 0.5), 0.9),
                                      (metal(0.2, 1500), 0.6, 0.25), (wood(0.07, 520), 0.6, 0.25)), 0.12, 0.25))
twang = saw(0.4, glide(0.4, 110, 165, 185) * vibrato(0.4, 17, 0.04), drop(0.4, 3000, 600, 0.1)) * strike(0.4, 0.11)
save_effect("rope_pull", mix((twang, 0.8), (whoosh(0.75, (300, 1100, 1400, 450), 71, sharpness=1.8, peak=0.45), 0.9, 0.04)))
save_effect("punch", in_room(mix((thump(0.24, 310, 62), 1), (burst(0.07, 700, 4500, 72), 0.9), (wood(0.12, 240), 0.6),
                                 (burst(0.22, 200, 1100, 73), 0.5)), 0.14, 0.25))
save_effect("punch_swing", whoosh(0.24, (280, 1100, 380), 74, sharpness=2, peak=0.5))
save_effect("player_death", in_room(mix((thump(0.35, 260, 52), 1), (burst(0.12, 400, 3500, 75), 0.7),
                                        (cry(0.65, (290, 340, 250, 140), "aaou", growl=0.15), 0.9, 0.04)), 0.22, 0.5))
