"""A long-necked, wild-eyed bird that attacks by shrieking."""
from math import cos, pi, sin

from lib.rig import both, mirrored
from lib.shapes import ball, curve, oval, patch, tube
from lib.shell import Group
from models.cast.lib.enemy import Enemy
from models.cast.lib.face import brow, eyes

PLUMAGE = "skin_bird"


class Bird(Enemy):
    def stride(self, phase):
        def side(angle):
            return {"ThighR": (-48 * sin(angle), 0, 0), "ShinR": (-5 + 28 * cos(angle), 0, 0),
                    "ArmR": (0, 0, 35 + 28 * sin(2 * angle))}

        return (side(phase) | mirrored(side(phase + pi))
                | {"Spine": (10, 0, 0), "Neck": (14 + 9 * sin(2 * phase), 0, 0),
                   "Head": (-26 - 9 * sin(2 * phase), 0, 0), "Jaw": (18, 0, 0)})


def feather(root, tip, width, color, tip_color):
    return tube(curve([root, tip], 3), [width * 0.5, width, width * 0.9, 0], [color, color, tip_color], 4, 100, 0.35)


bird = Bird(size=1.0)
rig = bird.rig
rig.bone("Hips", None, (0, 0.32, -0.02), (0, 0.38, 0))
rig.bone("Spine", "Hips", (0, 0.38, 0), (0, 0.48, 0.06))
rig.bone("Neck", "Spine", (0, 0.47, 0.06), (0, 0.76, 0.04))
rig.bone("Head", "Neck", (0, 0.79, 0.04), (0, 0.95, 0.06))
rig.bone("Jaw", "Head", (0, 0.795, 0.125), (0, 0.73, 0.35))
rig.bone("Tail", "Hips", (0, 0.42, -0.15), (0, 0.6, -0.3))
rig.pair("ArmR", "Spine", (0.14, 0.43, 0.02), (0.36, 0.33, 0))
rig.pair("ThighR", "Hips", (0.075, 0.3, 0), (0.085, 0.16, -0.04))
rig.pair("ShinR", "ThighR", (0.085, 0.16, -0.04), (0.095, 0.02, 0))

head = ball((0, 0.87, 0.05), (0.125, 0.115, 0.115), PLUMAGE, 16, 9)
crest = Group(feather((0, 0, 0), (0, 0.135 + abs(angle) * 0.0006, 0), 0.024, "magenta", "yellow").turn(x=-12, z=angle)
              for angle in (-75, -38, 0, 38, 75))
bird.add("Head", head, crest.move(0, 0.93, 0.04), eyes(head, 0.066, 0.9, 0.055, iris="red", pupil=0.2),
         brow(head, (0.012, 0.932), (0.078, 0.952), 0.016, "navy_dark", 0.04).scale((1.35, 1, 1)).pair(),
         tube(curve([(0, 0.835, 0.1), (0, 0.89, 0.28), (0, 0.82, 0.35)], 4), [0.075, 0.066, 0.048, 0.028, 0], "yellow",
              8, 80, 0.55),
         ball((0, 0.8, 0.13), (0.058, 0.05, 0.05), "wine_dark", 8, 4))
bird.add("Jaw",
         tube(curve([(0, 0.79, 0.09), (0, 0.74, 0.2), (0, 0.745, 0.29)], 3), [0.066, 0.06, 0.04, 0], "orange", 8, 80,
              0.42),
         tube(curve([(0, 0.8, 0.13), (0, 0.755, 0.22), (0, 0.79, 0.28)], 3), [0.025, 0.024, 0], "berry_light", 4, 100,
              0.4))
bird.add("Spine Neck Head",
         tube(curve([(0, 0.42, 0.05), (0, 0.58, 0.14), (0, 0.68, -0.02), (0, 0.82, 0.04)], 6),
              [0.06, 0.04, 0.036, 0.045], ["pink_light", "pink"]))
body = ball((0, 0.35, -0.01), (0.165, 0.15, 0.19), PLUMAGE, 16, 9)
body += patch(body, oval(0, 0.335, 0.095, 0.1, 12), PLUMAGE + "_pale", 0.012, 2)
bird.add("Spine", body,
         feather((0, 0.02, 0.02), (0, -0.035, 0.15), 0.042, "magenta",
                 "magenta_light").around(9).turn(x=14).move(0, 0.495, 0.06))
wing = Group(feather((0, 0, 0), (0, -length, 0), 0.05, PLUMAGE + shade, "magenta").turn(z=angle).move(0, 0, depth)
             for angle, length, shade,
             depth in ((72, 0.29, "", 0.02), (54, 0.27, "_dark", 0.01), (36, 0.24, "", 0), (18, 0.2, "_dark", -0.01)))
bird.shapes.append(wing.move(0.13, 0.43, 0.02).bind("ArmR").pair())
bird.add("Tail",
         Group(feather((0, 0, 0), (0, 0.28, 0), 0.052, PLUMAGE + "_dark", "yellow").turn(z=angle)
               for angle in (-62, -36, 36, 62)).turn(x=-35).move(0, 0.4, -0.14))
leg = tube([(0.07, 0.32, 0), (0.08, 0.22, -0.025), (0.085, 0.16, -0.04), (0.09, 0.12, -0.028), (0.095, 0.02, 0)],
           [0.06, 0.02, 0.027, 0.016, 0.018], [PLUMAGE, "orange", "orange", "orange"], 6).bind("ThighR", "ShinR")
toe = tube([(0, 0.02, 0), (0, 0.02, 0.075), (0, 0.004, 0.125)], [0.018, 0.02, 0], ["orange", "navy_dark"], 5, 100)
bird.shapes.append((leg
                    + Group(toe.turn(y=angle) for angle in (-32, 6, 44, 180)).move(0.095, 0, 0).bind("ShinR")).pair())

WINGS_UP = both({"ArmR": (0, 0, 75)})
bird.enlarge_head(1.25, drop=0.03)
bird.stand = {"Jaw": (10, 0, 0)}
bird.spread = WINGS_UP | both({"ThighR": (0, 0, 14)}) | {"Jaw": (28, 0, 0)}
bird.crouch = both({"ThighR": (45, 0, 0), "ShinR": (-60, 0, 0)}) | {"Neck": (-15, 0, 0), "Head": (20, 0, 0)}
bird.tuck = both({"ThighR": (40, 0, 0), "ShinR": (-100, 0, 0)})
bird.fallen = {"Hips": (-40, 0, 80), "Neck": (-20, 0, 25)}
bird.taunt = bird.spread | {"Head": (-35, 0, 0)}, bird.crouch | {"Jaw": (-14, 0, 0)}
inhale = (WINGS_UP
          | {"Spine": (-12, 0, 0), "Spine.scale": 1.12, "Neck": (-24, 0, 0), "Head": (14, 0, 0), "Jaw": (-16, 0, 0)})
bird.shoot = (inhale,
              both({"ArmR": (0, 25, 45)})
              | {"Spine": (16, 0, 0), "Neck": (36, 0, 0), "Head": (-68, 0, 0), "Head.scale": 1.2, "Jaw": (42, 0, 0)})
bird.melee = (inhale | {"Jaw": (25, 0, 0)},
              both({"ArmR": (0, 40, 30)})
              | {"Spine": (25, 0, 0), "Neck": (40, 0, 0), "Head": (-48, 0, 0), "Jaw": (-16, 0, 0),
                 "Hips.move": (0, 0, 0.1)})
bird.muzzles = [("Head", (0, 0.76, 0.33))]
bird.save("yelpra")
