"""A bow-legged bulldog with an underbite and a spiked collar."""
from lib.shapes import ball, cone, curve, lathe, oval, patch, torus, tube
from lib.shell import Group
from models.cast.lib.face import brow, eyes
from models.cast.lib.quadruped import Quadruped

FUR = "skin_dog"
dog = Quadruped(shoulder=(0.19, 0.33, 0.06), hip=(0.11, 0.26, -0.27), neck=(0, 0.45, 0.13))
dog.rig.bone("Jaw", "Head", (0, 0.41, 0.22), (0, 0.36, 0.42))
dog.rig.pair("EarR", "Head", (0.16, 0.67, 0.19), (0.28, 0.62, 0.22))

head = ball((0, 0.54, 0.21), (0.21, 0.175, 0.16), FUR, 18, 10, 0.72)
dog.add("Head", head,
        patch(head, [(-0.012, 0.69), (0.012, 0.69), (0.04, 0.55), (-0.04, 0.55)], FUR + "_pale", 0.012, 2),
        patch(head, oval(-0.1, 0.59, 0.072, 0.072, 12), FUR + "_dark", 0.012, 2),
        eyes(head, 0.096, 0.59, 0.05, iris="orange"),
        brow(head, (0.028, 0.615), (0.17, 0.66), 0.024, FUR + "_dark", 0.026).pair(),
        ball((0, 0, 0), (0.1, 0.062, 0.075), FUR + "_pale", 12, 7).turn(z=-35).move(0.088, 0.468, 0.365).pair(),
        ball((0, 0.53, 0.415), (0.052, 0.034, 0.036), "black", 8, 4, 0.8),
        ball((0, 0.43, 0.33), (0.12, 0.06, 0.07), "wine_dark", 8, 4))
dog.add("Jaw", ball((0, 0.365, 0.345), (0.15, 0.05, 0.125), FUR + "_light", 10, 5, 0.7),
        tube([(0.095, 0.38, 0.435), (0.105, 0.44, 0.455), (0.1, 0.5, 0.455)], [0.024, 0.019, 0], "white", 5,
             100).pair(),
        cone((0.048, 0.39, 0.45), (0.048, 0.44, 0.455), 0.016, "white", 4).pair(),
        tube(curve([(0, 0.41, 0.38), (0, 0.44, 0.52), (-0.01, 0.32, 0.49)], 4), [0.03, 0.034, 0.038, 0.034, 0.012],
             "berry_light", 6, 100, 0.35))
ear = tube(curve([(0.14, 0.66, 0.18), (0.25, 0.8, 0.19), (0.29, 0.61, 0.25)], 4), [0.045, 0.06, 0.05, 0], FUR + "_dark",
           6, 100, 0.5)
dog.shapes.append(ear.bind("EarR").pair())

collar = (torus((0, 0, 0), 0.225, 0.042, "red", 16, 5)
          + cone((0, 0, 0.25), (0, 0.02, 0.345), 0.034, "steel_pale", 5).around(9))
chest = ball((0, 0.35, 0.03), (0.22, 0.2, 0.2), FUR, 14, 8)
chest += patch(chest, oval(0, 0.29, 0.11, 0.095), FUR + "_pale", 0.014, 2)
dog.add("Spine", chest, collar.turn(x=72).move(0, 0.48, 0.13))
dog.add("Hips Spine", ball((0, 0.32, -0.19), (0.15, 0.14, 0.2), FUR, 10, 5))
dog.add("Tail",
        tube(curve([(0, 0.38, -0.33), (0, 0.44, -0.45), (0, 0.55, -0.4)], 3), [0.035, 0.03, 0], FUR + "_dark", 5, 100))
paw = lathe([(0.07, 0), (0.076, 0.025), (0.05, 0.07)], FUR + "_pale", 7, 70).move(0, 0, 0.015)
paw += Group(cone((x, 0.022, 0.07), (x * 1.2, 0.003, 0.118), 0.015, "iron", 3) for x in (-0.036, 0, 0.036))
dog.legs([0.06, 0.095, 0.07, 0.052], [0.05, 0.08, 0.055, 0.042], FUR, paw)

GAPE = {"Jaw": (30, 0, 0)}
dog.spread |= GAPE
dog.taunt = dog.taunt[0] | GAPE, dog.taunt[1]
dog.shoot, dog.melee = (dog.shoot[0], dog.shoot[1] | GAPE), (dog.melee[0] | GAPE, dog.melee[1])
dog.muzzles = [("Head", (0, 0.43, 0.48))]
dog.save("woofen")
