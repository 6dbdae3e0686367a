"""A big plush bear, badly mended: one button eye, a zip for a grin and stuffing at the seams."""
from lib.rig import both
from lib.shapes import ball, cone, lathe, oval, patch, tube
from lib.shell import Group
from models.cast.lib.biped import Biped
from models.cast.lib.face import Mouth, brow, eye, on, stroke

PLUSH, THREAD = "skin_plush", "wine_dark"
bear = Biped(hip=(0.115, 0.22), shoulder=(0.19, 0.54), neck=0.61, reach=0.3, size=1.15)


def seam(surface, x, heights, lift=0.0):
    stitches = Group(stroke(surface, [(x - 0.02, y - 0.004), (x + 0.02, y + 0.004)], 0.006, THREAD, lift, 3)
                     for y in heights)
    return stitches + stroke(surface, [(x, y) for y in heights], 0.004, THREAD, lift, 3)


head = ball((0, 0.8, 0.02), (0.245, 0.205, 0.2), PLUSH, 20, 11, 0.88)
muzzle = ball((0, 0.725, 0.16), (0.155, 0.095, 0.09), PLUSH + "_pale", 12, 6, 0.85)
mouth = Mouth(muzzle, 0.718, 0.118, 0.058, 0.028)
ear = (ball((0, 0, 0), (0.092, 0.092, 0.05), PLUSH, 10, 6).turn(z=-35)
       + ball((0, 0, 0.03), (0.055, 0.055, 0.028), PLUSH + "_pale", 8, 5))
button = lathe([(0.06, 0), (0.062, 0.02), (0.048, 0.022), (0.044, 0.012), (0, 0.012)],
               ["teal", "teal_light", "teal_dark", "teal"], 10).turn(x=90)
button += Group(tube([(-0.024, 0, 0.016), (0.024, 0, 0.016)], 0.007, "black", 3).turn(z=angle) for angle in (45, -45))
stuffing = Group(ball(at, radius, "white", 6, 3)
                 for at,
                 radius in (((-0.1, 0.99, 0.05), 0.042), ((-0.06, 1.015, 0.03), 0.034), ((-0.11, 1.03, 0.02), 0.028)))
bear.add("Head", head, muzzle, stuffing, ear.move(0.19, 0.975, 0),
         ear.paint("purple_light", lambda c, _: c.z < 0.025).move(-0.21, 0.955, 0), mouth.hollow(tongue=None),
         mouth.teeth((-0.72, -0.43, -0.14, 0.14, 0.43, 0.72), 0.027, 0.016, color="steel_pale"),
         mouth.teeth((-0.57, -0.28, 0, 0.28, 0.57), 0.022, 0.015, lower=True, color="steel_pale"),
         ball(on(muzzle, 0, 0.775, 0.008), (0.045, 0.029, 0.028), THREAD, 8, 4), button.seat(head, -0.105, 0.85),
         eye(head, 0.105, 0.848, 0.054, "red"),
         brow(head, (0.035, 0.88), (0.17, 0.925), 0.019, THREAD, 0.028).pair(),
         seam(head, 0, (0.91, 0.94, 0.965, 0.985)))

torso = ball((0, 0.39, 0), (0.235, 0.26, 0.2), PLUSH, 16, 9,
             0.92).warp(lambda p: (p.x * (1 - (p.y - 0.39) * 0.5), p.y, p.z))
bear.add("Spine Hips", torso, patch(torso, oval(0, 0.365, 0.14, 0.155, 14), PLUSH + "_pale", 0.016, 3),
         seam(torso, 0.03, (0.27, 0.32, 0.37, 0.42, 0.47), 0.022),
         patch(torso, [(-0.17, 0.36), (-0.07, 0.38), (-0.05, 0.28), (-0.15, 0.26)], "yellow", 0.034))
bear.add("Spine", cone((0.115, 0.585, 0.17), (0, 0.58, 0.18), 0.05, "purple", 5).pair(),
         ball((0, 0.58, 0.185), 0.026, "purple_light", 6, 3))
bear.add("Hips", ball((0, 0.26, -0.2), 0.055, PLUSH + "_pale", 6, 4))
bear.arms([0.06, 0.072, 0.07, 0.078, 0.08], PLUSH, 8)
paw = (ball((0, 0, 0), 0.086, PLUSH, 10, 6)
       + Group(cone((x, 0, 0.06), (x * 1.4, -0.025, 0.135), 0.018, "cream_pale", 4) for x in (-0.04, 0, 0.04)))
bear.shapes.append(paw.turn(y=20).move(bear.hand).bind("HandR").pair())
bear.legs([0.095, 0.09, 0.085], PLUSH, 8)
bear.feet(0.098, 0.12, PLUSH, sole=PLUSH + "_dark")

bear.stand = {"Head": (0, 0, -7)}
bear.melee = (both(bear.right((1, 0.5, 0.1), (0.6, 1, 0.2), (-60, 0, 0))) | {"Spine": (-16, 0, 0), "Head": (6, 0, 0)},
              bear.melee[1] | both(bear.right((0.3, 0.2, 1), (-0.3, 0, 1)))
              | {"Spine": (24, 0, 0), "Head": (-20, 0, 0)})
bear.muzzles = [("HandR", bear.hand)]
bear.save("plushor")
