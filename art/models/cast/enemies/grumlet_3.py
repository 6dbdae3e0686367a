"""The charger: squat, mostly helmet and horns, behind a spear."""
from math import sin

from lib.shapes import ball, cone, curve, cylinder, extrude, lathe, tube
from lib.shell import FLAT
from models.cast.lib.biped import Biped, skirt
from models.cast.lib.face import Mouth, brow, eyes, on

SKIN = "skin_charger"


class Charger(Biped):
    def stride(self, phase):
        return super().stride(phase) | self.right((1, -0.6, -0.2), (0.1, -0.1, 1), (68 + 4 * sin(phase), -12, 0))


charger = Charger(hip=(0.085, 0.14), shoulder=(0.17, 0.3), neck=0.33, reach=0.22)

head = ball((0, 0.455, 0.03), (0.21, 0.165, 0.175), SKIN, 18, 10, 0.75)
mouth = Mouth(head, 0.41, 0.135, 0.06, -0.03)
helmet = lathe([(0.215, 0), (0.23, 0.008), (0.228, 0.042), (0.208, 0.046), (0.18, 0.115), (0.1, 0.17), (0, 0.185)],
               ["gold"] * 3 + ["steel"] * 3, 16, square=0.85).scale((1, 1, 0.88))
helmet += cone((0, 0.17, 0), (0, 0.26, 0), 0.035, "gold")
helmet += extrude([(-0.075, 0.05), (0, 0.1), (0.075, 0.05), (0.075, 0.005), (0.022, -0.03), (0, -0.085),
                   (-0.022, -0.03), (-0.075, 0.005)],
                  0.026, "gold_light", 0.008).move(0, 0, 0.205)
helmet += tube(curve([(0.16, 0.08, 0), (0.39, 0.04, 0.02), (0.4, 0.24, 0.05), (0.31, 0.32, 0.08)], 6),
               [0.066, 0.06, 0.045, 0.028, 0], ["iron"] + ["cream_light"] * 4 + ["cream_dark"], 7).pair()
charger.add("Head", head, helmet.move(0, 0.555, 0.025), eyes(head, 0.088, 0.497, 0.054, iris="yellow", tall=0.95),
            brow(head, (0.03, 0.512), (0.165, 0.555), 0.02, "brown_dark", 0.04, 0.002).pair(),
            ball(on(head, 0, 0.452, 0.005), (0.046, 0.028, 0.035), SKIN + "_light", 8, 4), mouth.hollow(),
            mouth.lip(0.015, SKIN + "_dark"), mouth.tusks(0.7, 0.095, 0.023),
            mouth.teeth((-0.42, -0.14, 0.14, 0.42), 0.024, 0.019, blunt=True))

charger.add("Spine", ball((0, 0.26, 0), (0.185, 0.12, 0.15), "teal_dark", 12, 5, 0.8))
charger.add("Hips", skirt(0.19, 0.085, 0.17, 0.2, "brown_light", 8, 0.85))
charger.belt(0.195, (0.19, 0.157), 0.042, "brown_dark", "steel_light")
charger.arms([0.05, 0.052, 0.04, 0.045, 0.04], SKIN)
charger.cuffs(0.052, "steel")
charger.fists(0.055, SKIN)
charger.legs([0.055, 0.05, 0.045], SKIN, 6)
charger.feet(0.068, 0.09, "brown", sole="brown_dark")
charger.hold(cylinder((0, -0.17, 0), (0, 0.42, 0), 0.016, "wood", 6),
             lathe([(0.02, 0.4), (0.065, 0.46), (0, 0.63)], "steel_pale", 4).scale((1, 1, 0.4)).shade(FLAT),
             lathe([(0.042, 0.33), (0.02, 0.39), (0.028, 0.41)], ["yellow", "gold"], 6))

charger.stand = {"HandR": (22, 0, -17)}
charger.melee = (charger.melee[0] | charger.right((1, 0.1, -0.7), (0.7, 0.4, 0.3), (72, -38, 0))
                 | {"Spine": (-10, 32, 6), "Head": (8, -28, 0)},
                 charger.melee[1] | charger.right((0.5, 0, 1), (0.1, 0.2, 1), (56, 12, 0)))
charger.muzzles = [("HandR", charger.hand)]
charger.save("grumlet_3")
