"""The shaman: a tall painted mask under a fan of leaves, a grass skirt and a crystal staff."""
from mathutils import Vector

from lib.shapes import ball, curve, lathe, oval, patch, tube
from lib.shell import FLAT, Group
from models.cast.lib.biped import Biped, skirt
from models.cast.lib.face import Mouth, brow, ear, eyes, on, stroke

SKIN = "skin_shaman"
shaman = Biped(hip=(0.06, 0.2), shoulder=(0.105, 0.38), neck=0.43, reach=0.28)

mask = ball((0, 0.65, 0.1), (0.16, 0.26, 0.075), "cream_light", 14, 10, 0.65)
mask = mask.paint("teal_dark", lambda centre, _: centre.y > 0.82).paint("red", lambda centre, _: centre.y < 0.43)
mask = mask.warp(lambda p: (p.x * (1 + (p.y - 0.65) * 0.65), p.y, p.z))
mouth = Mouth(mask, 0.555, 0.1, 0.1, 0.008)
leaf = tube([(0, y, 0) for y in (0.1, 0.2, 0.27, 0.33, 0.4)], [0.01, 0.04, 0.056, 0.04, 0], "leaf", 4, 30, 0.3)
fan = Group(
    leaf.paint("lime", lambda centre, _: centre.x > 0).turn(z=angle).move(0, 0.7, 0.05) for angle in range(-60, 61, 30))
shaman.add("Head", mask, fan, ball(on(mask, 0, 0.845), (0.032, 0.042, 0.02), "cyan_light", 4, 2).shade(FLAT),
           ball((0, 0.57, -0.02), (0.125, 0.13, 0.125), SKIN, 8, 5),
           ear((0.1, 0.58, -0.01), (0.28, 0.64, -0.03), 0.045, SKIN, "pink").pair(),
           patch(mask, oval(0.075, 0.715, 0.064, 0.066, 12), "wine_dark", 0.009).pair(),
           eyes(mask, 0.075, 0.715, 0.047, white="yellow_light", iris="orange", pupil=0.24),
           brow(mask, (0.012, 0.765), (0.145, 0.815), 0.02, "red").pair(),
           tube([on(mask, 0, 0.73), on(mask, 0, 0.61, 0.018)], [0.014, 0.04], "red", 4),
           Group(stroke(mask, [(0.055, y), (0.125, y + 0.012)], 0.009, "teal") for y in (0.625, 0.597)).pair(),
           mouth.hollow(), mouth.lip(0.013, "red"), mouth.lip(0.013, "red", down=0),
           mouth.teeth((-0.6, -0.2, 0.2, 0.6), 0.042, 0.02), mouth.teeth((-0.45, 0.45), 0.035, 0.018, lower=True))

shaman.add("Spine", ball((0, 0.33, 0), (0.11, 0.125, 0.1), SKIN, 10, 5))
shaman.add("Hips", skirt(0.26, 0.08, 0.1, 0.19, "lime_dark", 9), skirt(0.275, 0.16, 0.108, 0.17, "lime", 8))
shaman.belt(0.275, (0.116, 0.108), 0.028, "red", "cream_pale")
shaman.arms([0.032, 0.033, 0.026, 0.03, 0.026], SKIN, 6)
shaman.cuffs(0.036, "gold", 0.5, 0.7)
shaman.fists(0.045, SKIN, fingers=2)
shaman.legs([0.04, 0.032, 0.028], SKIN, 6)
shaman.feet(0.05, 0.075, SKIN, claws="cream_pale")

CRYSTAL = Vector((0, 0.52, 0))
claw = tube(curve([(0, 0.38, 0), (0.11, 0.42, 0), (0.075, 0.57, 0)], 3), [0.02, 0.018, 0], "cream_light", 4, 100)
shaman.hold(tube([(0, -0.22, 0), (0, 0.05, 0), (0.015, 0.22, 0), (0, 0.4, 0)], [0.012, 0.017, 0.022], "brown", 5, 100),
            claw.around(3),
            lathe([(0, -0.09), (0.055, -0.03), (0.055, 0.04), (0, 0.11)], ["cyan", "cyan_light", "cyan_pale"],
                  5).shade(FLAT).move(CRYSTAL))

shaman.stand = {"HandR": (10, 0, -12)}
shaman.shoot = (shaman.shoot[0] | shaman.spread | shaman.right((1, 0.5, 0.1), (0.6, 1, 0.1), (-10, 0, -18)),
                shaman.shoot[1] | shaman.right((0.9, -0.4, 0.3), (0.2, -0.3, 1), (42, 6, 0)))
shaman.muzzles = [("HandR", shaman.hand + CRYSTAL)]
shaman.save("grumlet_5")
