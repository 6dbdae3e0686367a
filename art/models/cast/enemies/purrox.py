"""A sly, striped cat that throws balls of yarn."""
from mathutils import Vector

from lib.shapes import ball, cone, curve, oval, patch, torus, tube
from lib.shell import Group
from models.cast.lib.biped import Biped
from models.cast.lib.face import Mouth, eyes, on

FUR = "skin_cat"
cat = Biped(hip=(0.065, 0.18), shoulder=(0.1, 0.39), neck=0.44, reach=0.25)
cat.rig.bone("Tail", "Hips", (0, 0.2, -0.09), (-0.2, 0.4, -0.2))

head = ball((0, 0.595, 0.02), (0.215, 0.165, 0.165), FUR, 20, 11, 0.9)
mouth = Mouth(head, 0.525, 0.125, 0.055, 0.038, smirk=0.008)
ear = (tube([(0, 0, 0), (0, 0.09, 0), (0, 0.21, 0)], [0.09, 0.068, 0], FUR, 8, 100, 0.5)
       + tube([(0, 0.01, 0.028), (0, 0.085, 0.026), (0, 0.17, 0.012)], [0.055, 0.044, 0], "pink", 4, 100, 0.45))
tufts = Group(cone((0.17, y, 0.04), (0.29, y + rise, 0.03), 0.045, FUR + "_pale", 5)
              for y, rise in ((0.565, 0), (0.53, -0.045)))
whiskers = Group(cone(on(head, 0.07, 0.562, 0.02), (0.3, 0.585 + rise, 0.18), 0.005, "white", 3)
                 for rise in (0.025, -0.03))
stripes = Group(patch(head, [(x - 0.017, 0.735), (x + 0.017, 0.735), (x * 0.8, tip)], FUR + "_dark", 0.009)
                for x, tip in ((-0.048, 0.7), (0, 0.675), (0.048, 0.7)))
cat.add("Head", head, stripes, (ear.turn(z=-22).move(0.115, 0.69, 0.01) + tufts + whiskers).pair(), mouth.hollow(),
        mouth.teeth((-0.62, 0.62), 0.042, 0.015), mouth.teeth((-0.32, 0, 0.32), 0.022, 0.016),
        eyes(head, 0.092, 0.63, 0.062, slant=16, white="lime_pale", iris="lime", slit=True, tall=0.95,
             lid=FUR + "_dark", droop=0.3),
        ball(on(head, 0.034, 0.556, 0.004), (0.043, 0.028, 0.028), FUR + "_pale", 7, 4).pair(),
        ball(on(head, 0, 0.58, 0.022), (0.025, 0.017, 0.018), "berry_light", 6, 3))

torso = ball((0, 0.3, 0), (0.13, 0.165, 0.115), FUR, 12, 7).warp(lambda p: (p.x * (1 - (p.y - 0.3) * 1.2), p.y, p.z))
cat.add("Spine Hips", torso, patch(torso, oval(0, 0.285, 0.072, 0.095, 12), FUR + "_pale", 0.014, 2))
cat.add("Spine", torus((0, 0.43, 0.005), 0.085, 0.022, "teal", 8, 4), ball((0, 0.4, 0.112), 0.03, "gold_light", 6, 4))
cat.add("Tail",
        tube(curve([(0, 0.2, -0.08), (-0.3, 0.04, -0.2), (-0.46, 0.2, -0.2), (-0.24, 0.42, -0.18),
                    (-0.44, 0.54, -0.14)],
                   10),
             [0.026, 0.03, 0.035, 0.04, 0.044, 0.048, 0.05, 0.052, 0.052, 0.044, 0],
             [FUR, FUR + "_dark"] * 4 + [FUR + "_pale"] * 2, 7, 100))
cat.arms([0.034, 0.036, 0.03, 0.034, 0.032], [FUR, FUR, FUR + "_dark", FUR], 6)
cat.fists(0.045, FUR + "_pale", fingers=2)
cat.legs([0.06, 0.046, 0.032], FUR, 6)
cat.feet(0.052, 0.075, FUR + "_pale", claws="iron")

yarn_at = cat.hand + Vector((0.02, 0.1, 0.03))
cat.rig.bone("Ammo", "HandR", cat.hand, yarn_at)
strands = Group(torus((0, 0, 0), 0.071, 0.011, "magenta_light", 8, 3).turn(x=x, z=z)
                for x, z in ((20, 30), (-25, -40), (15, 85)))
cat.add("Ammo", (ball((0, 0, 0), 0.075, "magenta", 8, 5) + strands).move(yarn_at))

cat.stand |= cat.left((1, -0.7, -0.3), (-0.45, -0.8, 0.4)) | {"Head": (0, 0, 6)}
cat.shoot = cat.shoot[0], cat.shoot[1] | {"Ammo.scale": 0.1}
cat.muzzles = [("HandR", yarn_at)]
cat.save("purrox")
