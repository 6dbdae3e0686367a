"""Outlines and small shapes that several subjects share."""
from math import cos, pi, sin, sqrt
from random import Random

from mathutils import Vector

from .shapes import extrude, hull, loft


def star_outline(radius, points=5, notch=0.5):
    """An (x, y) outline with one point straight up; `notch` is the inner radius as a share of the outer."""
    reaches = [radius, radius * notch] * points
    return [(sin(pi * i / points) * reach, cos(pi * i / points) * reach) for i, reach in enumerate(reaches)]


def star(radius, depth, color, points=5, notch=0.5):
    """A faceted star facing +Z, thickest in the middle."""
    rim = [(x, y, 0) for x, y in star_outline(radius, points, notch)]
    return loft([[(0, 0, -depth / 2)], rim, [(0, 0, depth / 2)]], color, crease=1)


def pennant(width, length, color):
    """A triangular flag that hangs from the origin."""
    return extrude([(-width / 2, 0), (width / 2, 0), (0, -length)], width * 0.06, color)


def directions(count):
    """Unit vectors spread evenly over a sphere."""
    golden_angle = pi * (3 - sqrt(5))
    heights = (1 - (2 * i + 1) / count for i in range(count))
    return [Vector((cos(golden_angle * i) * sqrt(1 - y * y), y, sin(golden_angle * i) * sqrt(1 - y * y)))
            for i, y in enumerate(heights)]


def rock(centre, radii, color, seed=0, corners=14):
    """A faceted lump of 2 * corners - 4 triangles at most."""
    random = Random(seed)
    points = [(point + Vector([random.uniform(-0.25, 0.25) for _ in range(3)])).normalized()
              for point in directions(corners)]
    return hull(points, color).scale(radii).move(centre)
