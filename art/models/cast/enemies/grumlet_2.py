"""The slinger: a lanky, buck-toothed brat in a peaked cap, with an outsize slingshot."""
from mathutils import Vector

from lib.shapes import ball, curve, lathe, tube
from lib.shell import Group
from models.cast.lib.biped import Biped
from models.cast.lib.face import Mouth, brow, ear, eye, on

SKIN = "skin_slinger"
brat = Biped(hip=(0.048, 0.33), shoulder=(0.085, 0.55), neck=0.6, reach=0.31)

head = ball((0, 0.765, 0.02), (0.135, 0.16, 0.13), SKIN, 16, 10, 0.85)
mouth = Mouth(head, 0.7, 0.09, 0.048, 0.02, smirk=0.01, lift=0.007)
nose = tube(curve([on(head, 0, 0.75, -0.02), (0, 0.77, 0.22), (0, 0.735, 0.28)], 3), [0.03, 0.026, 0.018, 0], "orange",
            6)
cap = (lathe([(0.135, 0), (0.138, 0.025), (0.115, 0.085), (0.06, 0.12), (0, 0.125)], ["white", "blue", "blue", "blue"],
             12)
       + ball((0, 0.008, 0.14), (0.105, 0.014, 0.12), "red", 10, 4, 0.8) + ball((0, 0.13, 0), 0.022, "red", 6, 3))
brat.add("Head", head, nose, cap.turn(x=-16, y=48).move(0, 0.875, 0.01), mouth.hollow(tongue=None),
         mouth.teeth((-0.2, 0.2), 0.034, 0.019, blunt=True), eye(head, 0.056, 0.8, 0.052, "green"),
         eye(head, -0.056, 0.795, 0.043, "green", lid=SKIN + "_dark", slant=-20),
         brow(head, (0.015, 0.845), (0.095, 0.865), 0.012, "brown_dark").pair(),
         ear((0.11, 0.79, 0), (0.3, 0.7, -0.03), 0.046, SKIN, "red_light", bend=-0.025).pair())

shirt = lathe([(0.08, 0.37), (0.088, 0.41), (0.09, 0.45), (0.088, 0.49), (0.085, 0.53), (0.07, 0.57), (0.03, 0.595)],
              ["red", "white"], 10).scale((1, 1, 0.85))
brat.add("Spine", shirt, tube([(0, 0.57, 0), (0, 0.66, 0.01)], 0.032, SKIN))
stones = Group(ball((x, 0.385, z), 0.024, "grey", 5, 3) for x, z in ((0.1, 0.05), (0.125, 0.02)))
brat.add("Hips", ball((0, 0.345, 0), (0.09, 0.06, 0.075), "blue_dark", 10, 4, 0.7), stones,
         lathe([(0, -0.05), (0.045, -0.035), (0.05, 0.01), (0.035, 0.035), (0.046, 0.05)], "wood",
               7).move(0.11, 0.33, 0.035))
brat.arms([0.034, 0.034, 0.021, 0.023, 0.02], ["red", SKIN, SKIN, SKIN], 6)
brat.fists(0.042, SKIN)
brat.legs([0.044, 0.036, 0.019], ["blue_dark", SKIN])
brat.feet(0.05, 0.095, "red", sole="white")

FORK = Vector((0.1, 0.27, 0))
prong = tube(curve([(0, 0.06, 0), (0.11, 0.1, 0), FORK + Vector((0, 0.03, 0))], 4), [0.024, 0.02, 0.023],
             ["wood", "wood", "wood", "cream"], 6)
brat.hold(tube([(0, -0.08, 0), (0, 0.09, 0)], [0.021, 0.026], "wood_dark", 6), prong.pair(), left=True)
grip = brat.rig.head("HandL")
pouch = grip + Vector((0, 0.22, -0.03))
brat.rig.bone("Ammo", "HandL", pouch, pouch + Vector((0, 0, -0.01)))
brat.rig.bone("Fork", "HandL", grip + FORK, grip + FORK * Vector((-1, 1, 1)))
for side in (-1, 1):
    brat.add("Fork Ammo", tube([grip + FORK * Vector((side, 1, 1)), pouch], 0.009, "red", 4))
brat.add("Ammo", ball(pouch, (0.036, 0.028, 0.018), "brown", 6, 4))

brat.enlarge_head(1.2, drop=0.01)
brat.stand = {"HandL": (10, 0, 18)}
aim = brat.left((0.7, -0.45, 0.8), (0.6, -0.3, 1), (0, 38, 0)) | {"Spine": (-6, 38, 0), "Head": (4, -36, -8)}
brat.shoot = (aim | brat.right((0.5, -0.1, 0.8), (-1, 0, 0.1))
              | {"Ammo.move": (0.16, -0.1, -0.17), "ThighL": (-25, 0, -8), "ThighR": (12, 0, 8)},
              aim | brat.right((1, 0.2, -0.3), (0.8, 0.8, -0.2)) | {"Ammo.move": (0, 0.04, 0.1), "Spine": (8, 34, 0)})
brat.muzzles = [("Ammo", pouch)]
brat.save("grumlet_2")
