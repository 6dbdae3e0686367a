"""A tusked boar with a mortar strapped to its back."""
from mathutils import Vector

from lib.shapes import ball, box, cone, curve, lathe, torus, tube
from lib.shell import Group
from models.cast.lib.face import Mouth, brow, ear, eyes
from models.cast.lib.quadruped import Quadruped

HIDE = "skin_boar"
MOUNT, BARREL = Vector((0, 0.66, -0.1)), Vector((0, 0.29, 0.16))
boar = Quadruped(shoulder=(0.14, 0.26, 0.08), hip=(0.13, 0.25, -0.24), neck=(0, 0.38, 0.16))
boar.rig.bone("Mortar", "Spine", MOUNT, MOUNT + BARREL)

head = ball((0, 0.39, 0.25), (0.2, 0.19, 0.17), HIDE, 18, 10, 0.85)
snout = lathe([(0.095, -0.06), (0.078, 0.06), (0.088, 0.075), (0.08, 0.1), (0, 0.105)],
              [HIDE + "_light", "pink", "pink", "pink_light"], 12)
snout = snout.turn(x=90).scale((1.1, 0.78, 1)) + ball((0.036, 0, 0.1), (0.017, 0.027, 0.01), "wine_dark", 6, 2).pair()
mouth = Mouth(head, 0.29, 0.11, 0.04, 0.012)
tusk = tube(curve([(0.09, 0.29, 0.35), (0.22, 0.27, 0.45), (0.25, 0.4, 0.47), (0.2, 0.5, 0.46)], 5),
            [0.036, 0.034, 0.024, 0], "cream_pale", 6)
mane = Group(cone((x, 0.54, z), (x * 2, 0.68 - abs(x), z + 0.03), 0.045, HIDE + "_dark", 5)
             for x, z in ((0, 0.31), (0.04, 0.26), (-0.04, 0.26)))
boar.add("Head", head, mane, snout.move(0, 0.365, 0.4), tusk.pair(), mouth.hollow(tongue=None),
         mouth.teeth((-0.4, 0, 0.4), 0.022, 0.018, blunt=True),
         torus((0, 0, 0), 0.033, 0.009, "gold_light", 8, 3).turn(x=80).move(0, 0.31, 0.51),
         eyes(head, 0.09, 0.465, 0.047, iris="red"),
         brow(head, (0.025, 0.488), (0.14, 0.528), 0.021, HIDE + "_dark", 0.028).pair(),
         ear((0.14, 0.5, 0.22), (0.31, 0.63, 0.22), 0.06, HIDE, "pink").pair())

boar.add("Spine Hips", ball((0, 0.37, -0.08), (0.235, 0.215, 0.31), HIDE, 14, 8, 0.9))
boar.add("Spine", ball((0, 0.47, -0.08), (0.245, 0.135, 0.19), "teal", 10, 4, 0.7),
         box((0, 0.61, -0.1), (0.26, 0.06, 0.24), "wood", 0.015),
         lathe([(0.085, 0.13), (0.085, 0.165), (0.03, 0.17), (0, 0.195)], ["wood_dark", "wood", "gold"],
               8).turn(z=-90).move(MOUNT).pair())
length = BARREL.length
mortar = lathe([(0, -0.11), (0.1, -0.07), (0.135, 0.03), (0.125, 0.12), (0.135, 0.125), (0.13, 0.16), (0.118, 0.165),
                (0.115, length - 0.08), (0.155, length - 0.05), (0.155, length), (0.112, length),
                (0.09, length - 0.045), (0, length - 0.045)],
               ["iron"] * 3 + ["red"] * 3 + ["iron_light"] + ["gold"] * 3 + ["black", "lava"], 14)
boar.add("Mortar", mortar.turn(x=90).aim(MOUNT, BARREL))
boar.add("Tail",
         tube(curve([(0, 0.42, -0.37), (0.1, 0.45, -0.5), (-0.08, 0.58, -0.46), (0, 0.44, -0.5)], 5), [0.018, 0.014, 0],
              "pink", 4, 100))
boar.legs([0.06, 0.08, 0.058, 0.042], [0.06, 0.09, 0.058, 0.042], HIDE,
          lathe([(0.058, 0), (0.046, 0.06)], "iron_dark", 7))

boar.enlarge_head(1.12)
boar.shoot = (boar.crouch | {"Mortar": (-22, 0, 0), "Mortar.scale": (1.3, 0.85, 1.3), "Head": (14, 0, 0)},
              {"Mortar": (30, 0, 0), "Mortar.scale": (0.92, 1.12, 1.05), "Head": (-10, 0, 0),
               "Hips.move": (0, 0.03, -0.04)})
boar.muzzles = [("Mortar", MOUNT + BARREL)]
boar.save("bruntle")
