"""Skeletons and keyed clips.

Every bone rests with the model's own axes, so a pose reads the same on any bone: {"ArmR": (x, y, z)} turns it by
Euler degrees (or by a Quaternion), "Hips.move" shifts it and "Hips.scale" scales it. What a pose omits is at rest.
"""
from mathutils import Matrix, Quaternion, Vector
from mathutils.geometry import intersect_point_line

from .shell import other_side
from .space import euler, triple

# How sharply a point prefers its nearest bone, and the share below which a bone is dropped.
WEIGHT_FALLOFF = 5
SMALLEST_WEIGHT = 0.04


class Rig:
    def __init__(self):
        self.bones = {}
        self.clips = {}

    def bone(self, name, parent, head, tail):
        """The bone pivots at `head`; the stretch to `tail` attracts skin."""
        self.bones[name] = parent, Vector(head), Vector(tail)

    def pair(self, name, parent, head, tail):
        """A bone of the right side and its twin on the left."""
        self.bone(name, parent, head, tail)
        self.bone(other_side(name), other_side(parent), (-head[0], *head[1:]), (-tail[0], *tail[1:]))

    def head(self, name):
        return self.bones[name][1].copy()

    def weights(self, point, names):
        def pull(name):
            _, head, tail = self.bones[name]
            along = min(max(intersect_point_line(point, head, tail)[1], 0), 1)
            return ((point - head.lerp(tail, along)).length + 1e-3) ** -WEIGHT_FALLOFF

        pulls = {name: pull(name) for name in names}
        kept = {name: value for name, value in pulls.items() if value >= SMALLEST_WEIGHT * sum(pulls.values())}
        return {name: value / sum(kept.values()) for name, value in kept.items()}

    def matrices(self, pose):
        """For each bone, the matrix that takes the points bound to it from rest into the pose."""
        matrices = {None: Matrix()}
        for name, (parent, head, _) in self.bones.items():
            move, turn, scale = channels(pose, name)
            matrices[name] = matrices[parent] @ Matrix.LocRotScale(head + move, turn, scale) @ Matrix.Translation(-head)
        return matrices

    def point(self, directions, end=None):
        """The pose that points a chain of bones, {bone: direction}, in the space of the chain's parent.

        `end` is (bone, Euler degrees): the orientation, in the same space, of the bone that follows the chain.
        """
        pose, total = {}, Quaternion()
        for name, direction in directions.items():
            _, head, tail = self.bones[name]
            pose[name] = (tail - head).rotation_difference(total.inverted() @ Vector(direction))
            total = total @ pose[name]
        if end:
            pose[end[0]] = total.inverted() @ euler(*end[1])
        return pose


class Clip:
    """A pose for every moment: `pose_at(seconds)`."""

    def __init__(self, duration, pose_at):
        self.duration, self.pose_at = duration, pose_at


def _value(pose, key):
    if "." in key:
        return triple(pose.get(key, 1 if key.endswith(".scale") else 0))
    turn = pose.get(key, (0, 0, 0))
    return turn.copy() if isinstance(turn, Quaternion) else euler(*turn)


def channels(pose, bone):
    return _value(pose, bone + ".move"), _value(pose, bone), _value(pose, bone + ".scale")


def blend(a, b, t):
    return {key: (Vector.lerp if "." in key else Quaternion.slerp)(_value(a, key), _value(b, key), t) for key in a | b}


def layer(*poses):
    """Several poses, each made on top of those before it."""
    total = {}
    for pose in poses:
        for key in pose:
            under, over = _value(total, key), _value(pose, key)
            total[key] = over @ under if "." not in key else over * under if key.endswith(".scale") else over + under
    return total


def mirrored(pose):
    flipped = {}
    for key in pose:
        bone, dot, channel = key.partition(".")
        signs = {"": Quaternion((1, 1, -1, -1)), "move": Vector((-1, 1, 1)), "scale": triple(1)}[channel]
        flipped[other_side(bone) + dot + channel] = _value(pose, key) * signs
    return flipped


def both(pose):
    """A pose of one side, made on both."""
    return mirrored(pose) | pose


def smooth(t):
    return t * t * (3 - 2 * t)


def speed_up(t):
    return t * t


def slow_down(t):
    return t * (2 - t)


def keyed(*keys):
    """A clip from (seconds, pose) keys. A third item is the easing into that key; the default is `smooth`."""
    def pose_at(time):
        for (start, before, *_), (end, after, *ease) in zip(keys, keys[1:]):
            if time <= end:
                return blend(before, after, (ease[0] if ease else smooth)((time - start) / (end - start)))
        return keys[-1][1]
    return Clip(keys[-1][0], pose_at)
