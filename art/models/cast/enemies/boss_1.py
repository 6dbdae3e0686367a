"""The ogre king: a vast belly under crown, ermine and cape, with a war hammer."""
from lib.shapes import ball, box, cone, lathe, oval, patch, torus, tube
from lib.shell import Group
from models.cast.lib.biped import Biped, cape, skirt
from models.cast.lib.enemy import BOSS_BUDGET
from models.cast.lib.face import Mouth, brow, ear, eyes, on

SKIN = "skin_ogre"
king = Biped(hip=(0.19, 0.36), shoulder=(0.38, 1.0), neck=1.1, reach=0.56, size=1.8)
king.rig.bone("Cape", "Spine", (0, 1.1, -0.25), (0, 0.2, -0.5))

head = ball((0, 1.33, 0.12), (0.29, 0.26, 0.25), SKIN, 22, 12,
            0.78).warp(lambda p: (p.x * (1 - (p.y - 1.33) * 0.55), p.y, p.z))
mouth = Mouth(head, 1.265, 0.21, 0.115, 0.02)
nose = on(head, 0, 1.335, 0.02)
point = (cone((0, 0.07, 0.175), (0, 0.21, 0.225), 0.065, "gold_light", 4)
         + ball((0, 0.21, 0.225), 0.026, "cream_pale", 5, 3))
crown = Group([lathe([(0.205, 0), (0.21, 0.03), (0.195, 0.035), (0.215, 0.11), (0.16, 0.11), (0.12, 0.18), (0, 0.2)],
                     ["gold_dark", "gold", "gold_light", "gold", "red", "red"], 12),
               point.around(6), ball((0, 0.07, 0.205), (0.04, 0.045, 0.025), "red", 6, 2).shade(20).around(6)])
beard = Group(tube([on(head, x, 1.13, -0.04), (x * 1.15, 1.04, 0.36), (x, tip, 0.41)], [0.07, 0.06, 0], "orange", 5,
                   100)
              for x, tip in ((-0.1, 0.95), (0, 0.88), (0.1, 0.95)))
king.add("Head", head, beard, crown.turn(x=-6, z=9).move(-0.02, 1.54, 0.1), mouth.hollow(),
         mouth.lip(0.026, SKIN + "_light"), mouth.tusks(0.72, 0.19, 0.04),
         mouth.teeth((-0.45, -0.15, 0.45), 0.042, 0.032, blunt=True),
         mouth.teeth((0.15,), 0.042, 0.032, blunt=True, color="gold_light"), eyes(head, 0.105, 1.42, 0.066, iris="red"),
         brow(head, (0.015, 1.452), (0.205, 1.51), 0.036, "orange", 0.04).pair(),
         ball(nose, (0.062, 0.052, 0.06), "tan", 8, 5),
         ball(nose, 0.036, "tan", 6, 4).move(0.06, -0.012, -0.015).pair(),
         ear((0.25, 1.38, 0.08), (0.47, 1.48, 0.03), 0.07, SKIN, "tan").pair())

belly = ball((0, 0.72, 0.02), (0.42, 0.41, 0.36), SKIN, 20, 12, 0.9)
ermine = torus((0, 1.08, 0.02), 0.29, 0.11, "snow_light", 16, 8).scale((1.2, 1, 0.9))
spots = Group(patch(ermine, oval(x, y, 0.016, 0.03, 4), "black", 0.012)
              for x, y in ((0.2, 1.06), (0.3, 1.1), (0.37, 1.06)))
king.add("Spine", belly, ermine, spots.pair(), patch(belly, oval(0, 0.72, 0.26, 0.21, 18), SKIN + "_pale", 0.022, 3),
         ball(on(belly, 0, 0.63, 0.022), (0.022, 0.018, 0.012), SKIN + "_dark", 6, 2))
king.add("Cape", cape(1.12, 0.14, 0.36, 0.68, -0.3, 0.24, "red", "snow_light"))
king.add("Hips", skirt(0.48, 0.22, 0.35, 0.42, "purple", 8, 0.86))
king.belt(0.48, (0.39, 0.345), 0.1, "brown_dark")
king.arms([0.11, 0.13, 0.1, 0.12, 0.095], SKIN, 10)
king.cuffs(0.128, "gold")
king.fists(0.125, SKIN)
king.legs([0.14, 0.12, 0.105], SKIN, 10)
king.feet(0.145, 0.19, SKIN, claws="cream_pale")
king.hold(tube([(0, y, 0) for y in (-0.24, -0.18, -0.17, 0.5)], [0.055, 0.055, 0.036, 0.04],
               ["gold", "gold", "wood_dark"]),
          Group([box((0, 0, 0), (0.27, 0.27, 0.42), "steel", 0.03), box((0, 0, 0), (0.295, 0.295, 0.1), "gold", 0.02),
                 box((0, 0, 0.2), (0.31, 0.31, 0.09), "iron_light", 0.03).around(2),
                 cone((0, 0.14, 0), (0, 0.27, 0), 0.055, "gold_light")]).turn(y=55).move(0, 0.58, 0))

king.enlarge_head(1.12, drop=0.01)
king.stand = {"HandR": (14, 0, -20)}
king.sway = 0.7
king.muzzles = [("HandR", king.hand)]
king.save("boss_1", BOSS_BUDGET)
