"""Skeletons and keyed clips.

Every bone rests with the model's own axes, so a pose reads the same on any bone: {"ArmR": (x, y, z)} turns it by
Euler degrees, "Hips.move" shifts it and "Hips.scale" scales it. What a pose leaves out is at rest.
"""
from mathutils import Vector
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

    def posed(self, pose, name, point):
        """Where a pose takes a point that is bound to the named bone."""
        point = Vector(point)
        while name:
            parent, head, _ = self.bones[name]
            move, turn, scale = channels(pose, name)
            point, name = head + move + turn @ ((point - head) * scale), parent
        return point


class Clip:
    """A pose for every moment: `pose_at(seconds)`."""

    def __init__(self, duration, pose_at):
        self.duration, self.pose_at = duration, pose_at


def channels(pose, bone):
    return (Vector(pose.get(bone + ".move", (0, 0, 0))), euler(*pose.get(bone, (0, 0, 0))),
            triple(pose.get(bone + ".scale", 1)))


def _rest(channel):
    return 1 if channel.endswith(".scale") else 0


def blend(a, b, t):
    return {key: triple(a.get(key, _rest(key))).lerp(triple(b.get(key, _rest(key))), t) for key in a | b}


def layer(*poses):
    """The sum of several poses."""
    total = {}
    for pose in poses:
        for key, value in pose.items():
            total[key] = total.get(key, triple(_rest(key))) + triple(value) - triple(_rest(key))
    return total


def mirrored(pose):
    flipped = {}
    for key, value in pose.items():
        bone, dot, channel = key.partition(".")
        signs = {"": (1, -1, -1), "move": (-1, 1, 1), "scale": (1, 1, 1)}[channel]
        flipped[other_side(bone) + dot + channel] = triple(value) * Vector(signs)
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
