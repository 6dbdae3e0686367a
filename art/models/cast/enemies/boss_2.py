"""The warlock: a horned skull in dark armour and a cape, with a cannon on each shoulder."""
from mathutils import Vector

from lib.rig import both
from lib.shapes import ball, cone, curve, extrude, lathe, oval, patch, tube
from lib.shell import Group
from models.cast.lib.biped import Biped, cape, skirt
from models.cast.lib.enemy import BOSS_BUDGET
from models.cast.lib.face import Mouth, brow, eyes

ARMOUR, FIRE = "skin_shaman", "lime_light"
MOUNT, BARREL_LENGTH = Vector((0.47, 1.3, 0)), 0.36
warlock = Biped(hip=(0.14, 0.55), shoulder=(0.33, 1.07), neck=1.17, reach=0.56, size=1.8)
warlock.rig.bone("Cape", "Spine", (0, 1.15, -0.2), (0, 0.2, -0.45))
warlock.rig.pair("CannonR", "Spine", MOUNT, MOUNT + Vector((0, 0, BARREL_LENGTH)))

skull = ball((0, 1.37, 0.08), (0.2, 0.22, 0.19), "cream_light", 20, 12,
             0.78).warp(lambda p: (p.x * (1 + (p.y - 1.4) * 0.7), p.y, p.z))
mouth = Mouth(skull, 1.27, 0.125, 0.075, 0.04)
helm = lathe([(0.225, 1.48), (0.225, 1.52), (0.17, 1.6), (0, 1.66)], ["gold", ARMOUR + "_dark", ARMOUR + "_dark"], 12,
             square=0.85)
horn = tube(curve([(0.14, 1.55, 0.05), (0.4, 1.54, 0), (0.4, 1.72, 0.02), (0.24, 1.79, 0.08)], 7),
            [0.08, 0.07, 0.052, 0.03, 0], ["gold", "red", "red_dark", "red", "red_dark", "red", "red_light"], 10)
crest = (extrude([(0, -0.075), (0.07, 0.03), (0, 0.2), (-0.07, 0.03)], 0.04, "gold_light", 0.012)
         + ball((0, 0.035, 0.02), (0.032, 0.055, 0.02), FIRE, 4, 2))
warlock.add("Head", skull, helm.scale((1, 1, 0.92)).move(0, 0, 0.075), horn.pair(), crest.move(0, 1.52, 0.285),
            patch(skull, oval(0.088, 1.405, 0.075, 0.068), "black", 0.012, 2).pair(),
            eyes(skull, 0.086, 1.402, 0.05, white=FIRE, iris="yellow_light", slit=True, tall=0.95),
            brow(skull, (0.012, 1.435), (0.175, 1.48), 0.026, ARMOUR + "_dark", 0.03).pair(),
            patch(skull, [(0, 1.355), (0.028, 1.305), (-0.028, 1.305)], "black", 0.009), mouth.hollow("black", FIRE),
            mouth.teeth((-0.7, -0.42, -0.14, 0.14, 0.42, 0.7), 0.036, 0.019),
            mouth.teeth((-0.56, 0.56), 0.03, 0.016, lower=True))

chest = lathe([(0.18, 0.64), (0.21, 0.76), (0.235, 0.765), (0.27, 0.86), (0.295, 0.865), (0.33, 1.06), (0.22, 1.18),
               (0, 1.2)],
              [ARMOUR + "_dark", "gold", ARMOUR + "_dark", "gold", ARMOUR, ARMOUR, "iron"], 16, 40,
              0.85).scale((1, 1, 0.72))
collar = extrude([(0, 1.1), (0.2, 1.1), (0.36, 1.56), (0.2, 1.47), (0, 1.56)], 0.03,
                 "red").warp(lambda p: (p.x, p.y, p.z - 0.17 + p.x * 0.15))
pauldron = lathe([(0.19, -0.05), (0.2, -0.01), (0.15, 0.08), (0, 0.12)], ["gold", ARMOUR + "_dark", ARMOUR + "_dark"],
                 14, 60)
pauldron += Group(cone((0.14, 0.02, 0), (0.32, 0.1, 0), 0.045, "cream_light").turn(y=angle) for angle in (-35, 20))
warlock.add("Spine", chest, collar.pair(), pauldron.turn(z=-18).move(0.39, 1.11, 0).pair(),
            lathe([(0.105, 0), (0.095, 0.03), (0.07, 0.03), (0.04, 0.06), (0, 0.068)], ["gold", "gold", "lime", FIRE],
                  8, 25).turn(x=90).seat(chest, 0, 0.98, 0.01))
barrel = lathe([(0, -0.22), (0.09, -0.19), (0.118, -0.08), (0.105, 0.08), (0.118, 0.085), (0.115, 0.125), (0.098, 0.13),
                (0.09, 0.27), (0.125, 0.3), (0.125, BARREL_LENGTH), (0.088, BARREL_LENGTH), (0.06, 0.32), (0, 0.32)],
               ["iron_light"] * 3 + ["gold"] * 3 + ["iron_light"] + ["gold"] * 3 + ["black", FIRE], 14)
warlock.shapes.append(barrel.turn(x=90).move(MOUNT).bind("CannonR").pair())
warlock.add("Cape", cape(1.18, 0.1, 0.34, 0.7, -0.24, 0.26, "red_dark", "gold"))
warlock.add("Hips", skirt(0.66, 0.14, 0.2, 0.37, "navy", 7, 0.8, 0.2), skirt(0.67, 0.4, 0.215, 0.34, ARMOUR, 5, 0.82))
warlock.belt(0.66, (0.225, 0.185), 0.075, "black")
warlock.arms([0.075, 0.08, 0.062, 0.07, 0.06], "navy")
warlock.cuffs(0.098, ARMOUR, 0.1, 0.75)
talon = tube(curve([(0, 0, 0.03), (0, 0.03, 0.15), (0, -0.07, 0.2)], 3), [0.034, 0.028, 0],
             ["iron_light", "iron_light", "cream_light"], 5, 100)
claw = Group([ball((0, 0, 0), (0.09, 0.065, 0.08), "iron_light", 8, 4)]
             + [talon.turn(y=angle) for angle in (-80, -25, 5, 35)])
warlock.shapes.append(claw.turn(y=20).move(warlock.hand).bind("HandR").pair())
warlock.legs([0.09, 0.085, 0.08], "navy")
warlock.feet(0.105, 0.18, ARMOUR + "_dark", claws="gold", sole="gold")

warlock.enlarge_head(1.22, drop=0.03)
warlock.stand = both({"CannonR": (-14, 10, 0)})
warlock.sway = 0.7
warlock.shoot = (both(warlock.right((1, -0.1, 0.1), (0.7, 0.9, 0.2), (-60, 0, 0))
                      | {"CannonR": (-42, 18, 0), "CannonR.scale": 1.22})
                 | {"Spine": (-14, 0, 0), "Head": (-6, 0, 0)},
                 both(warlock.right((0.6, -0.4, 0.8), (0.1, 0, 1), (-40, 0, 0))
                      | {"CannonR": (-2, -10, 0), "CannonR.move": (0, 0, -0.07)})
                 | {"Spine": (14, 0, 0), "Head": (-8, 0, 0)})
warlock.muzzles = [(bone, warlock.rig.head(bone) + Vector((0, 0, BARREL_LENGTH))) for bone in ("CannonR", "CannonL")]
warlock.save("boss_2", BOSS_BUDGET)
