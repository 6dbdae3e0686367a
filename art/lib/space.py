"""Rotations in game space, and the conversion to Blender's axes."""
from math import radians

from mathutils import Matrix, Quaternion, Vector

# Blender's exporter turns Z-up into Y-up and the game's importer mirrors X; this undoes both.
TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))


def to_blender(point):
    return TO_BLENDER @ Vector(point)


def euler(x=0, y=0, z=0):
    """Degrees about Z, then X, then Y. +x tips the top forward, +y turns right, +z tips the top to the left."""
    return Quaternion((0, 1, 0), radians(y)) @ Quaternion((1, 0, 0), radians(x)) @ Quaternion((0, 0, 1), radians(z))


def look(direction):
    """The rotation that points +Z along a direction and keeps +Y as upright as it can."""
    forward = Vector(direction).normalized()
    right = Vector((0, 1, 0)).cross(forward)
    right = right.normalized() if right.length > 1e-4 else Vector((1, 0, 0))
    return Matrix((right, forward.cross(right), forward)).transposed().to_quaternion()


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)
