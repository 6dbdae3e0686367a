"""Props that guide the player: the finish gate, the swing hook, the gift's pedestal and the direction arrow."""
from math import atan2, cos, pi, sin

from lib.figures import pennant, star
from lib.model import save
from lib.shapes import ball, box, cone, cylinder, extrude, lathe, torus, tube
from lib.shell import Group


def balloon(knot, radius, color):
    profile = [(0.14, -0.12), (0.05, 0), (0.55, 0.4), (0.92, 0.9), (1, 1.3), (0.82, 1.8), (0.45, 2.12), (0, 2.22)]
    return lathe(profile, color, 8, crease=100).scale(radius).move(knot)


def door():
    half_width, height = 1.2, 1.75
    post = Group([box((0, 0.13, 0), (0.36, 0.26, 0.36), "blue", 0.04),
                  lathe([(0.115, 0.26 + i * 0.25) for i in range(8)], ["white", "red"], 10),
                  lathe([(0.12, 2), (0.18, 2.05), (0.18, 2.1), (0.08, 2.15)], "gold", 10),
                  ball((0, 2.25, 0), 0.13, "gold_light", 8, 5)])
    balloons = Group(balloon(knot, 0.15, color) + tube([(0.1, 0.8, 0), knot], 0.006, "white", 3) for knot, color in
                     (((0.3, 1.45, 0.1), "yellow"), ((0.42, 1.15, -0.1), "cyan"), ((0.27, 0.98, 0.2), "pink")))

    def bowed(p):
        return p.x, p.y + 0.3 * cos(p.x / half_width * pi / 2), p.z

    columns, square = 12, 2 * half_width / 12
    banner = Group(box(((column + 0.5) * square - half_width, height - 0.1 + row * square, 0), (square, square, 0.07),
                       "white" if (row + column) % 2 else "navy_dark") for column in range(columns) for row in range(2))
    trims = Group(tube([(i * square - half_width, y, 0) for i in range(columns + 1)], 0.05, "gold", 5)
                  for y in (height - 0.22, height + 0.22))
    colors = ("red", "yellow", "cyan", "lime", "pink")
    bunting = Group(pennant(0.2, 0.2, colors[i % 5]).move((i - 4) * 0.235, height - 0.25, 0) for i in range(9))
    crest = star(0.36, 0.2, "yellow").move(0, height + 0.78, 0)
    line = Group(box(((column + 0.5) * square - half_width, 0.004, (row - 0.5) * square), (square, 0.012, square),
                     "white" if (row + column) % 2 else "navy_dark") for column in range(1, 11) for row in range(2))
    return Group([(post + balloons).move(half_width, 0, 0).pair(), (banner + trims + bunting).warp(bowed), crest, line])


def hook():
    sides = 16
    profile = [(0.16, 0.95), (0.3, 1.12), (0.6, 1.42), (0.72, 1.75), (0.66, 2.08), (0.42, 2.33), (0, 2.44)]
    envelope = lathe(profile, "red", sides, crease=100)
    envelope = envelope.paint("white", lambda c, n: int((atan2(c.x, c.z) + pi) / (2 * pi) * sides / 2) % 2)
    collar = lathe([(0.17, 0.88), (0.21, 0.93), (0.2, 1)], "gold", 10)
    ropes = tube([(0, 0.42, 0), (0.16, 0.92, 0)], 0.015, "brown", 4).around(4)
    shackle = cylinder((0, 0.27, 0), (0, 0.45, 0), 0.06, "iron", 8)
    ring = torus((0, 0, 0), 0.26, 0.06, "yellow", 18, 7).turn(x=90).material("Glow")
    rim = torus((0, 0, 0), 0.3, 0.048, "orange_dark", 18, 5).turn(x=90)
    return Group([envelope, collar, ropes, shackle, ring, rim])


def gift():
    pedestal = lathe([(0.42, 0), (0.42, 0.05), (0.36, 0.08), (0.3, 0.14), (0.35, 0.17), (0.35, 0.2), (0.29, 0.2)],
                     ["purple_dark", "gold", "purple", "gold", "gold_light", "gold_light"], 16, crease=30)
    pool = lathe([(0.29, 0.19), (0.28, 0.21), (0.17, 0.212)], ["cyan", "cyan_light"], 16).material("Glow")
    prong = cone((0, 0.17, 0.32), (0, 0.36, 0.39), 0.045, "gold_light", 4)
    sparkles = Group(star(0.05, 0.03, "yellow_light", 4, 0.35).move(sin(angle) * 0.36, height, cos(angle) * 0.36)
                     for angle, height in ((1.2, 0.55), (-1.4, 0.72), (2.4, 0.9), (-2.3, 0.45)))
    return Group([pedestal, prong.around(6).turn(y=30), pool, sparkles.material("Glow")])


def arrow():
    rim = [(-0.15, 0.05), (0, 0.05), (0, 0.115), (0.15, 0), (0, -0.115), (0, -0.05), (-0.15, -0.05)]
    face = [(-0.133, 0.033), (0.017, 0.033), (0.017, 0.08), (0.122, 0), (0.017, -0.08), (0.017, -0.033),
            (-0.133, -0.033)]
    return (extrude(rim, 0.016, "navy_dark") + extrude(face, 0.026, "yellow")).material("Glow")


save("props/door", door(), budget=2600)
save("props/hook", hook(), budget=900)
save("props/gift", gift(), budget=600)
save("props/arrow", arrow(), budget=100)
