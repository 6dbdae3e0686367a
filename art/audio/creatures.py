"""The enemies' voices, in the order in which the sound tables count them, and their shot."""

from lib.synth import glide, in_room, mix, save_effect, sine, strike
from lib.voices import bubble, burst, cry, goo, thump

deaths = [
    # A squeak, a yelp, a gargle, a stout groan, two bosses and a wail.
    (cry(0.36, (520, 760, 600, 330), "iaau", size=0.8), 0.8),
    (cry(0.34, (700, 1050, 900, 480), "eiiu", size=0.75, wobble=0.05), 0.7),
    (cry(0.42, (340, 420, 300, 190), "ueao", size=0.9, wobble=0.1, growl=0.4), 1.0),
    (cry(0.5, (230, 290, 210, 120), "oaou", growl=0.3), 1.2),
    (cry(0.95, (120, 175, 160, 120, 65), "uaaou", size=1.15, growl=0.7), 1.6),
    (cry(1.05, (170, 250, 200, 215, 130, 80), "eaaoou", size=1.05, wobble=0.06, growl=0.55), 1.5),
    (cry(0.75, (380, 620, 540, 400, 200), "uieou", size=0.9, wobble=0.07, growl=0.15), 1.1),
]
for number, (voice, size) in enumerate(deaths):
    save_effect(f"enemy_death_{number}", in_room(mix((voice, 1, 0.03), (bubble(0.07, 300 / size), 0.5),
                                                     (goo(0.3 * size, 40 + number, size), 0.4, 0.08)), 0.14, 0.3))

pains = [
    cry(0.2, (240, 320, 210), "uou", growl=0.25),
    cry(0.3, (125, 180, 110), "uao", size=1.15, growl=0.65),
    cry(0.28, (180, 260, 160), "eau", size=1.05, growl=0.5),
    cry(0.24, (430, 640, 420), "aiu", size=0.9, wobble=0.06),
]
for number, voice in enumerate(pains):
    save_effect(f"enemy_pain_{number}", in_room(mix((voice, 1, 0.02)), 0.12, 0.25))

save_effect("enemy_shot", in_room(mix((sine(0.22, glide(0.22, 1250, 480, 260)) * strike(0.22, 0.07), 0.8),
                                      (thump(0.1, 420, 140), 0.7), (burst(0.08, 600, 3500, 50), 0.5)), 0.15, 0.3))
