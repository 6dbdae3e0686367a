"""What enemies throw, and the shuriken. Each is one mesh, "Body", centred on the origin."""
from math import cos, pi, sin

from lib.figures import directions, star
from lib.model import save
from lib.shapes import ball, cone, curve, cylinder, lathe, loft, tube
from lib.shell import SMOOTH, Group


def pellet():
    spikes = Group(cone(d * 0.05, d * 0.1, 0.023, "yellow_light", 5) for d in directions(14))
    return ball((0, 0, 0), 0.064, "red", 10, 7) + spikes


def orb():
    core = ball((0, 0, 0), 0.078, "magenta", 12, 8)
    band = lathe([(0.078, -0.011), (0.084, 0), (0.078, 0.011)], "purple_dark", 14).turn(x=90)
    rune = star(0.036, 0.02, "cyan_pale", 4, 0.4).move(0, 0, 0.075)
    studs = cone((0, 0.075, 0), (0, 0.105, 0), 0.018, "cyan_light", 4).around(6, "z")
    return Group([core, band, rune.around(2), studs])


def shell():
    body = lathe([(sin(pi * i / 9) * 0.08, -cos(pi * i / 9) * 0.08) for i in range(10)],
                 ["navy_dark"] * 3 + ["orange", "yellow", "orange"] + ["navy_dark"] * 3, 12, SMOOTH)
    cap = cylinder((0, 0.07, 0), (0, 0.095, 0), 0.026, "steel_light", 8)
    fuse = tube(curve([(0, 0.09, 0), (0, 0.125, 0), (0.025, 0.125, 0)], 2), 0.008, "cream", 4)
    return (body + cap + fuse + star(0.032, 0.025, "yellow", 6).move(0.035, 0.128, 0)).turn(z=-18)


def yarn():
    def winding(color, radius):
        strands = ((y, (radius ** 2 - y * y) ** 0.5) for y in (-0.03, -0.01, 0.01, 0.03))
        return Group(lathe([(r - 0.008, y - 0.011), (r, y), (r - 0.008, y + 0.011)], color, 10, 100)
                     for y, r in strands)

    tail = tube(curve([(0.04, -0.06, 0), (0.11, -0.1, 0), (0.07, -0.13, 0)], 3), 0.008, "cyan", 4)
    return Group([ball((0, 0, 0), 0.072, "navy", 8, 6), winding("cyan", 0.088).turn(z=35),
                  winding("blue", 0.082).turn(z=-50), winding("blue_dark", 0.077).turn(x=90), tail])


def wisp():
    profile = [(0, -0.075), (0.045, -0.062), (0.072, -0.025), (0.07, 0.015), (0.045, 0.06), (0.02, 0.095), (0, 0.135)]
    flame = lathe(profile, ["yellow_light", "yellow", "lava_light", "lava", "red", "red"], 10, SMOOTH)
    flame = flame.warp(lambda p: (p.x + 0.016 * sin(max(p.y, 0) * 45), p.y, p.z))
    lick = tube(curve([(0.04, -0.01, 0), (0.09, 0.02, 0), (0.072, 0.085, 0)], 3), [0.028, 0.018, 0],
                ["lava_light", "lava", "red"], 5)
    eye = ball((0, 0, 0), (0.012, 0.019, 0.008), "wine_dark", 6, 4).turn(z=-20).move(0.027, -0.005, 0.063)
    return flame + lick.pair() + eye.pair().around(2)


def shuriken():
    reaches = ((0, 0.1), (22, 0.042), (62, 0.05))
    rim = [(sin(a) * r, 0, cos(a) * r) for quarter in range(4)
           for a, r in (((quarter * 90 + angle) * pi / 180, reach) for angle, reach in reaches)]
    blades = loft([[(0, -0.016, 0)], rim, [(0, 0.016, 0)]], "steel_pale", crease=1)
    blades = blades.paint("cyan", lambda c, n: c.length > 0.04 and n.dot((c.z, 0, -c.x)) > 0)
    return blades + lathe([(0.018, -0.02), (0.028, 0), (0.018, 0.02)], "red", 8)


for make in (pellet, orb, shell, yarn, wisp, shuriken):
    save(f"bullets/{make.__name__}", make(), mesh="Body", budget=800)
