"""Closed primitive shells. Colours are swatch names; where a shape is made of bands, a list colours them in turn."""
from itertools import product
from math import copysign, cos, pi, sin

import bmesh
from mathutils import Vector

from .shell import CREASED, FLAT, SMOOTH, closed
from .space import look, triple


def loft(rings, color, crease=CREASED, loop=False):
    """Skins rings of equally many points. An end ring of one point is a tip; other ends are capped, or joined."""
    points, indices = [], []
    for ring in rings:
        indices.append(range(len(points), len(points) + len(ring)))
        points += ring
    bands = [color] if isinstance(color, str) else color
    sides = max(map(len, rings))
    faces, colors = [], []
    for band, (a, b) in enumerate(zip(indices, indices[1:] + (indices[:1] if loop else []))):
        for i in range(sides):
            quad = a[i % len(a)], a[(i + 1) % len(a)], b[(i + 1) % len(b)], b[i % len(b)]
            faces.append(tuple(dict.fromkeys(quad)))
            colors.append(bands[band % len(bands)])
    for cap, cap_color in ((indices[0][::-1], colors[0]), (indices[-1], colors[-1])):
        if len(cap) > 1 and not loop:
            faces.append(tuple(cap))
            colors.append(cap_color)
    return closed(points, faces, colors, crease)


def _power(value, exponent):
    return copysign(abs(round(value, 9)) ** exponent, value)


def _circle(sides, exponent=1.0):
    """Starts at the top, so that it is symmetric in X for any number of sides."""
    angles = (2 * pi * i / sides for i in range(sides))
    return [(_power(sin(a), exponent), _power(cos(a), exponent)) for a in angles]


def lathe(profile, color, sides=12, crease=CREASED, square=1.0):
    """Turns (radius, y) points about Y. A `square` below 1 squares the section off."""
    return loft([[(x * radius, y, z * radius) for x, z in _circle(sides, square)] if radius > 1e-6 else [(0, y, 0)]
                 for radius, y in profile], color, crease)


def ball(centre, radii, color, sides=10, rings=6, square=1.0):
    """A superellipsoid: round at a `square` of 1, a soft cube near 0.5."""
    angles = (pi * i / rings for i in range(rings + 1))
    profile = [(_power(sin(a), square), -_power(cos(a), square)) for a in angles]
    return lathe(profile, color, sides, SMOOTH, square).scale(radii).move(centre)


def tube(path, radii, color, sides=8, crease=70, flatten=1.0):
    """Sweeps a circle along points. The radii are spread evenly along the path, and 0 at an end makes a tip.

    `flatten` scales the section's height (its depth, on an upright path).
    """
    path = [Vector(p) for p in path]
    radii = [radii] if isinstance(radii, (int, float)) else radii
    rings, frame = [], look(path[1] - path[0])
    for i, point in enumerate(path):
        tangent = (path[min(i + 1, len(path) - 1)] - point).normalized() + (point - path[max(i - 1, 0)]).normalized()
        frame = (frame @ Vector((0, 0, 1))).rotation_difference(tangent) @ frame
        index, blend = divmod(i * (len(radii) - 1) / (len(path) - 1), 1)
        radius = radii[int(index)] * (1 - blend) + radii[min(int(index) + 1, len(radii) - 1)] * blend
        section = _circle(sides) if radius > 1e-6 else [(0, 0)]
        rings.append([point + frame @ Vector((x * radius, y * radius * flatten, 0)) for x, y in section])
    return loft(rings, color, crease)


def curve(controls, steps=4):
    """steps + 1 points along the Bezier curve with these control points, as a path for tube()."""
    def at(t):
        points = [Vector(p) for p in controls]
        while len(points) > 1:
            points = [a.lerp(b, t) for a, b in zip(points, points[1:])]
        return points[0]
    return [at(i / steps) for i in range(steps + 1)]


def cone(base, tip, radius, color, sides=6):
    return tube([base, tip], [radius, 0], color, sides, crease=95)


def cylinder(start, end, radius, color, sides=10):
    return tube([start, end], radius, color, sides)


def torus(centre, radius, thickness, color, sides=12, section=6):
    """A ring lying flat, round Y."""
    rings = [[(x * (radius + u * thickness), v * thickness, z * (radius + u * thickness)) for u, v in _circle(section)]
             for x, z in _circle(sides)]
    return loft(rings, color, SMOOTH, loop=True).move(centre)


def hull(points, color, crease=FLAT):
    """The convex hull of some points: rocks, gems and wedges."""
    mesh = bmesh.new()
    for point in points:
        mesh.verts.new(point)
    bmesh.ops.convex_hull(mesh, input=mesh.verts[:])
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces[:])
    used = [vertex for vertex in mesh.verts if vertex.link_faces]
    faces = [[used.index(vertex) for vertex in face.verts] for face in mesh.faces]
    # Sorted, because Blender's order of faces is not repeatable.
    faces = sorted(face[face.index(min(face)):] + face[:face.index(min(face))] for face in faces)
    return closed([vertex.co.copy() for vertex in used], faces, color, crease)


def box(centre, size, color, bevel=0.0):
    """A box of the given full size: 12 triangles, or 44 with chamfered edges."""
    half = triple(size) / 2
    corners = [Vector(signs) for signs in product((-1, 1), repeat=3)]
    insets = [Vector(axes) * bevel for axes in ((0, 1, 1), (1, 0, 1), (1, 1, 0))] if bevel else [Vector()]
    return hull([(half - inset) * corner for corner in corners for inset in insets], color).move(centre)


def extrude(outline, depth, color, bevel=0.0, crease=30):
    """A slab from an (x, y) outline, `depth` thick and centred on z = 0, with optionally chamfered rims."""
    outline = [Vector(p) for p in outline]
    if sum(a.cross(b) for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
        outline.reverse()

    def ring(z, inset):
        points = []
        for i, point in enumerate(outline):
            before = (point - outline[i - 1]).normalized().orthogonal()
            after = (outline[(i + 1) % len(outline)] - point).normalized().orthogonal()
            points.append((*(point + (before + after) * inset / max(1 + before.dot(after), 0.4)), z))
        return points

    half = depth / 2
    levels = [(-half, bevel), (bevel - half, 0), (half - bevel, 0), (half, bevel)] if bevel else [(-half, 0), (half, 0)]
    return loft([ring(z, inset) for z, inset in dict.fromkeys(levels)], color, crease)


def oval(x, y, width, height, sides=10):
    """An outline for extrude() or patch(), with the given half width and half height."""
    return [(x + u * width, y + v * height) for u, v in _circle(sides)]


def patch(surface, outline, color, lift=0.006, rings=1):
    """A thin lens hugging the front of a surface inside an (x, y) outline: a mouth, a belly, a marking."""
    outline = [Vector(p) for p in outline]
    centre = sum(outline, Vector((0, 0))) / len(outline)

    def raised(point, height):
        position, outward = surface.front(*point)
        return position + outward * height

    levels = [[raised(centre.lerp(p, 1 - i / rings), lift if i else lift / 2) for p in outline] for i in range(rings)]
    width = max((p - centre).length for p in outline)
    return loft([[raised(centre, -width * 0.6)], *levels, [raised(centre, lift * 1.5)]], color, 60)
