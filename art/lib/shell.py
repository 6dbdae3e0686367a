"""Shapes: a Shell is one coloured surface, a Group is several that move together.

Every operation returns a new shape, so one part can be placed many times. `a + b` groups shapes.
"""
from dataclasses import dataclass, replace

from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal

from .space import euler, look, triple

FLAT, CREASED, SMOOTH = 1, 50, 180
_OTHER_SIDE = {"L": "R", "R": "L"}


def other_side(bone):
    """ArmL for ArmR and the reverse; a bone without a side is its own twin."""
    return bone[:-1] + _OTHER_SIDE.get(bone[-1], bone[-1])


class Shape:
    def each(self, change):
        raise NotImplementedError

    def __add__(self, other):
        return Group([self, other])

    def warp(self, function):
        """Moves every point through function(Vector) -> point."""
        return self.each(lambda shell: replace(shell, points=[Vector(function(p.copy())) for p in shell.points]))

    def move(self, *offset):
        """move(x, y, z) or move(vector)."""
        shift = Vector(offset if len(offset) == 3 else offset[0])
        return self.warp(lambda p: p + shift)

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        rotation, pivot = euler(x, y, z), Vector(about)
        return self.warp(lambda p: pivot + rotation @ (p - pivot))

    def scale(self, factor, about=(0, 0, 0)):
        """Scales by a positive number, or by one for each axis."""
        factors, pivot = triple(factor), Vector(about)
        return self.warp(lambda p: pivot + (p - pivot) * factors)

    def aim(self, origin, direction):
        """Takes a part modelled at the origin, facing +Z, to `origin`, facing `direction`."""
        rotation = look(direction)
        return self.warp(lambda p: rotation @ p).move(origin)

    def mirror(self):
        """The reflection in X, bound to the bones of the other side."""
        return self.each(lambda shell: replace(
            shell, points=[Vector((-p.x, p.y, p.z)) for p in shell.points],
            faces=[face[::-1] for face in shell.faces], bones=tuple(map(other_side, shell.bones))))

    def pair(self):
        return self + self.mirror()

    def around(self, count, axis="y"):
        """Copies spread evenly round an axis through the origin."""
        return Group(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def paint(self, color, where=lambda centre, normal: True):
        """Recolours the faces for which where(centre, normal) holds."""
        def repaint(shell):
            corners = ([shell.points[i] for i in face] for face in shell.faces)
            return replace(shell, colors=[color if where(sum(c, Vector()) / len(c), normal(c)) else old
                                          for c, old in zip(corners, shell.colors)])
        return self.each(repaint)

    def shade(self, crease):
        """Edges that bend by more than `crease` degrees are hard: FLAT, CREASED, SMOOTH or any angle."""
        return self.each(lambda shell: replace(shell, crease=crease))

    def material(self, name):
        return self.each(lambda shell: replace(shell, material_name=name))

    def bind(self, *bones):
        """Skins the shells that have no bones yet: rigidly to one bone, or by distance to several."""
        return self.each(lambda shell: shell if shell.bones else replace(shell, bones=bones))

    def hit(self, origin, direction):
        """The point and smoothed normal where a ray first meets the shape."""
        origin, direction = Vector(origin), Vector(direction).normalized()
        hits = [found for shell in self.shells if (found := shell.cast(origin, direction))]
        if not hits:
            raise ValueError(f"the ray from {origin} along {direction} misses the shape")
        return min(hits, key=lambda found: (found[0] - origin).length)

    def front(self, x, y):
        """The point and normal that someone facing the model sees at (x, y)."""
        return self.hit((x, y, 100), (0, 0, -1))

    def top(self, x, z):
        return self.hit((x, 100, z), (0, -1, 0))

    def seat(self, surface, x, y, sink=0.0):
        """Stands a part modelled at the origin, facing +Z, on the front of a surface."""
        point, outward = surface.front(x, y)
        return self.aim(point - outward * sink, outward)

    def triangles(self):
        return sum(len(face) - 2 for shell in self.shells for face in shell.faces)


@dataclass
class Shell(Shape):
    points: list
    faces: list  # (b - a) x (c - a) points outwards
    colors: list  # a swatch name for each face
    crease: float = CREASED
    material_name: str = "Toon"
    bones: tuple = ()

    @property
    def shells(self):
        return [self]

    def each(self, change):
        return change(self)

    def cast(self, origin, direction):
        point, _, index, _ = BVHTree.FromPolygons(self.points, self.faces).ray_cast(origin, direction)
        if point is None:
            return None
        outward = Vector()
        for corner in self.faces[index]:
            around = sum((normal([self.points[i] for i in face]) for face in self.faces if corner in face), Vector())
            outward += around.normalized() / ((self.points[corner] - point).length + 1e-5)
        return point, outward.normalized()


class Group(Shape):
    def __init__(self, shapes=()):
        self.shells = [shell for shape in shapes for shell in shape.shells]

    def each(self, change):
        return Group(change(shell) for shell in self.shells)


def closed(points, faces, color, crease=CREASED):
    """A shell from consistently wound faces, turned outside out. `color` is one swatch, or one for each face."""
    points = [Vector(p) for p in points]
    volume = sum(points[face[0]].dot(points[b].cross(points[c])) for face in faces for b, c in zip(face[1:], face[2:]))
    faces = [tuple(face if volume >= 0 else face[::-1]) for face in faces]
    return Shell(points, faces, [color] * len(faces) if isinstance(color, str) else list(color), crease)
