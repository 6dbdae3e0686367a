"""What the scenery kits share. Kit models stand on the origin, face +Z and are frugal: a view holds hundreds.

Those that stand on the ground reach a little below it, so that they do not hover on a slope.
"""
from math import atan2, cos, pi, sin
from random import Random

from lib.model import save
from lib.shapes import ball, box, cone, extrude, lathe, loft, tube
from lib.shell import FLAT, Group

ROOT_DEPTH = -0.2


def save_kit(kit, **models):
    for name, shape in models.items():
        save(f"scenery/{kit}/{name}", shape, budget=900)


def puff(centre, radius, color, squash=0.85, sides=8, rings=4):
    return ball(centre, (radius, radius * squash, radius), color, sides, rings)


def dome(radius, height, color, sides=7):
    return lathe([(radius, -0.1 * height), (radius * 0.92, height * 0.45), (radius * 0.52, height * 0.87), (0, height)],
                 color, sides, crease=75)


def trunk(height, radius, color, lean=0.0):
    return tube([(0, ROOT_DEPTH, 0), (0, height * 0.25, 0), (lean, height, 0)], [radius * 1.6, radius, radius * 0.8],
                color, 5, 80)


def tuft(height, *colors):
    leans = ((0, 0.1, 1), (0.5, -0.1, 0.75), (-0.5, 0, 0.8))
    return Group(cone((x * height * 0.3, -0.02, 0), (x * height, y * height, z * height), height * 0.17,
                      colors[i % len(colors)], 3)
                 .shade(180) for i, (x, z, y) in enumerate(leans))


def crag(profile, colors, seed, sides=7, rough=0.16):
    """A faceted rock tower through (radius, y) points."""
    random = Random(seed)
    reaches = [random.uniform(1 - rough, 1 + rough) for _ in range(sides)]
    height = profile[-1][1]

    def ring(radius, y):
        if not radius:
            return [(0, y, 0)]
        angles = (2 * pi * (i + random.uniform(-0.2, 0.2)) / sides for i in range(sides))
        sway = rough * height * 0.2 if 0 < y < height else 0
        return [(sin(a) * radius * reach, y + random.uniform(-sway, sway), cos(a) * radius * reach)
                for a, reach in zip(angles, reaches)]

    return loft([ring(*point) for point in profile], colors, FLAT)


def crystals(height, *colors):
    def prism(size, color):
        return lathe([(0.12 * size, -0.15 * size), (0.18 * size, 0.7 * size), (0, size)], color, 5, FLAT)

    return (prism(height, colors[0]).turn(z=5) + prism(height * 0.62, colors[1]).turn(z=32, y=20)
            + prism(height * 0.48, colors[-1]).turn(z=-38, y=-25))


def in_segments(shape, count, color):
    """Paints every other one of `count` wedges round Y."""
    return shape.paint(color, lambda c, n: int((atan2(c.x, c.z) + pi) / (2 * pi) * count) % 2)


def arc(radius, steps, rise=1.0):
    """Points on a half circle over the origin, from left to right."""
    return [(-cos(pi * i / steps) * radius, sin(pi * i / steps) * radius * rise, 0) for i in range(steps + 1)]


def house(wall, roof, door, window, window_material="Toon"):
    body = extrude([(-0.7, ROOT_DEPTH), (0.7, ROOT_DEPTH), (0.7, 0.95), (0, 1.6), (-0.7, 0.95)], 1.5, wall)
    top = extrude([(-0.95, 0.75), (0, 1.58), (0.95, 0.75), (0.98, 0.95), (0, 1.88), (-0.98, 0.95)], 1.8, roof)
    panes = box((0.3, 0.58, 0), (0.3, 0.3, 1.54), window) + box((0, 0.5, 0), (1.44, 0.3, 0.5), window)
    return Group([body, top, panes.material(window_material), box((-0.28, 0.3, 0), (0.36, 0.75, 1.54), door),
                  box((0.45, 1.6, -0.3), (0.25, 0.7, 0.25), "stone_dark")])


def tower(radius, height, wall, roof, sides=7):
    """A round tower with an overhanging upper storey and a pointed roof."""
    profile = [(radius * 1.1, ROOT_DEPTH), (radius, height * 0.78), (radius * 1.25, height * 0.84),
               (radius * 1.25, height),
               (radius * 1.55, height), (0, height + radius * 3.2)]
    return lathe(profile, [wall, wall, wall, roof, roof], sides, FLAT)


def castle(wall, roof, window, window_material="Toon"):
    def opening(width, height, color):
        outline = [(-width, 0), (width, 0), (width, height - width), (0, height), (-width, height - width)]
        return extrude(outline, 0.1, color)

    def turret(radius, height):
        pane = opening(radius * 0.24, radius * 0.8, window).material(window_material).move(0, height * 0.58,
                                                                                           radius * 0.88)
        flag = extrude([(0, -0.1), (0.6, 0.12), (0, 0.32)], 0.04, "gold_light").move(0, height + radius * 3.2, 0)
        return tower(radius, height, wall, roof, 6).turn(y=30) + pane + flag

    towers = ((0, 0, 0.8, 6), (-1.9, 0.8, 0.55, 3.2), (1.9, 0.8, 0.55, 3.6), (1.1, -1.2, 0.5, 4.8),
              (-1.3, -1, 0.5, 4.2))
    battlements = Group(box((x, 2.3, 1), (0.38, 0.34, 0.3), roof) for x in (-1, -0.33, 0.33, 1))
    return Group([box((0, 1, 0), (3.8, 2.4, 2.2), wall), battlements,
                  opening(0.5, 1.5, window).material(window_material).move(0, 0, 1.1),
                  *(turret(radius, height).move(x, 0, z) for x, z, radius, height in towers)])


def banner(pole, cloth, trim):
    """A pole with a swallow-tailed banner on its +X side."""
    flag = extrude([(0.05, 1.95), (0.5, 1.95), (0.5, 1.05), (0.275, 1.22), (0.05, 1.05)], 0.02, cloth)
    emblem = box((0, 0, 0), (0.17, 0.17, 0.035), trim).turn(z=45).move(0.275, 1.6, 0)
    return Group([lathe([(0.05, ROOT_DEPTH), (0.03, 2.08), (0.07, 2.15), (0, 2.32)], [pole, trim, trim], 4), flag,
                  emblem,
                  box((0.25, 1.97, 0), (0.62, 0.045, 0.045), pole)])
