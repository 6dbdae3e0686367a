"""The two-legged skeleton, with its limbs, clothes and key poses."""
from math import cos, pi, sin

from mathutils import Vector

from lib.rig import both, mirrored
from lib.shapes import ball, box, cone, lathe, loft, tube
from lib.shell import Group

from .enemy import Enemy


class Biped(Enemy):
    """`hip` and `shoulder` are the (x, y) of the right side's joints, `neck` a height and `reach` the arm's length."""
    def __init__(self, hip, shoulder, neck, reach, size=1.0):
        super().__init__(size)
        self.hip, self.shoulder = Vector((*hip, 0)), Vector((*shoulder, 0))
        self.ankle = Vector((hip[0] * 1.25, 0.03 * size, 0))
        self.knee = self.hip.lerp(self.ankle, 0.5) + Vector((0.005, 0, 0.012)) * size
        self.elbow = self.shoulder + Vector((0.74, -0.66, -0.08)) * reach * 0.47
        self.hand = self.elbow + Vector((0.45, -0.55, 0.7)) * reach * 0.53
        waist = hip[1] + (neck - hip[1]) * 0.25
        self.rig.bone("Hips", None, (0, hip[1], 0), (0, waist, 0))
        self.rig.bone("Spine", "Hips", (0, waist, 0), (0, neck, 0))
        self.rig.bone("Head", "Spine", (0, neck, 0), (0, neck + 0.3 * size, 0))
        self.rig.pair("ArmR", "Spine", self.shoulder, self.elbow)
        self.rig.pair("ForearmR", "ArmR", self.elbow, self.hand)
        self.rig.pair("HandR", "ForearmR", self.hand, self.hand + Vector((0, 0, 0.05)))
        self.rig.pair("ThighR", "Hips", self.hip, self.knee)
        self.rig.pair("ShinR", "ThighR", self.knee, self.ankle)
        self._key_poses()

    def right(self, upper, fore, grip=(0, 0, 0)):
        """Points the right arm's two parts and turns what the hand holds, all relative to the chest."""
        return self.rig.point({"ArmR": upper, "ForearmR": fore}, ("HandR", grip))

    def left(self, upper, fore, grip=(0, 0, 0)):
        """Takes the same values as right(): +x is outwards."""
        return mirrored(self.right(upper, fore, grip))

    def _key_poses(self):
        lunge = {"ThighR": (-30, 0, 4), "ShinR": (22, 0, 0), "ThighL": (22, 0, -4),
                 "Hips.move": (0, 0, 0.1 * self.size)}
        rear = {"ThighL": (-45, 0, -12), "ShinL": (35, 0, 0), "Hips.move": (0, 0, -0.03 * self.size)}
        aim, trail = self.left((0.6, -0.1, 0.8), (0.2, 0.2, 1)), self.left((1, -0.5, -0.5), (0.7, -0.5, 0.3))
        self.stand = {"HandR": (12, 0, -16)}
        self.spread = both(self.right((1, 0.2, 0.1), (0.8, 0.8, 0.1), (0, 0, -35)) | {"ThighR": (-8, 0, 14)})
        self.crouch = both({"ThighR": (-55, 0, 12), "ShinR": (65, 0, 0), "ArmR": (25, 0, 0)}) | {"Spine": (18, 0, 0)}
        self.tuck = both({"ThighR": (-55, 0, 10), "ShinR": (60, 0, 0)})
        self.taunt = (both(self.right((1, 0.45, 0.2), (0.45, 1, 0.2), (0, 0, -15))) | {"Head": (-12, 0, 0)},
                      both(self.right((1, -0.4, 0.1), (0.6, 0.6, 0.6), (10, 0, -25))
                           | {"ThighR": (-25, 0, 8), "ShinR": (30, 0, 0)}))
        self.shoot = (self.right((1, 0.45, -0.2), (0.5, 1, -0.2), (-25, 0, -20)) | aim | rear
                      | {"Spine": (-12, 22, 8), "Head": (10, -20, 0)},
                      self.right((0.15, 0, 1), (-0.1, 0.1, 1), (45, 28, 0)) | trail | lunge
                      | {"Spine": (10, -30, 0), "Head": (-10, 26, 0)})
        self.melee = (self.right((1, 0.7, 0), (0.45, 1, 0), (-28, 0, 0)) | aim | rear
                      | {"Spine": (-14, 12, 14), "Head": (14, -12, 0)},
                      self.right((0.2, 0, 1), (-0.1, 0, 1), (70, 22, 0)) | trail | lunge
                      | {"Spine": (20, -24, -4), "Head": (-20, 20, 0)})

    def stride(self, phase):
        def side(angle):
            return {"ThighR": (-8 - 48 * sin(angle), 0, 3), "ShinR": (32 + 32 * cos(angle + 0.5), 0, 0),
                    "ArmR": (32 * sin(angle), 0, 10), "ForearmR": (-25, 0, 0), "HandR": (35, 0, -16)}

        return (side(phase) | mirrored(side(phase + pi))
                | {"Hips": (0, -7 * sin(phase), 3 * sin(phase)), "Spine": (12, 15 * sin(phase), 0),
                   "Head": (-11, -8 * sin(phase), -3 * sin(phase))})

    def arms(self, radii, color, sides=8):
        """`radii` and the bands of `color` run from the shoulder to the wrist."""
        inside = self.shoulder - (self.elbow - self.shoulder) * 0.3
        path = [inside, self.shoulder.lerp(self.elbow, 0.35), self.elbow, self.elbow.lerp(self.hand, 0.5), self.hand]
        self.shapes.append(tube(path, radii, color, sides).bind("ArmR", "ForearmR").pair())

    def cuffs(self, radius, color, start=0.3, end=0.68):
        cuff = tube([self.elbow.lerp(self.hand, t) for t in (start, end)], [radius, radius * 1.1], color, 10)
        self.shapes.append(cuff.bind("ForearmR").pair())

    def fists(self, radius, color, fingers=3):
        """Closed round an upright grip."""
        fist = ball((0.1, 0, -0.1), (0.95, 1, 1), color, 10, 5, 0.9)
        for i in range(fingers):
            fist += ball((0, (i - (fingers - 1) / 2) * 0.56, 0.58), (0.8, 0.36, 0.56), color, 5, 3, 0.8)
        self.shapes.append(fist.scale(radius).move(self.hand).bind("HandR").pair())

    def legs(self, radii, color, sides=8):
        path = [self.hip + Vector((0, 0.03 * self.size, 0)), self.knee, self.ankle]
        self.shapes.append(tube(path, radii, color, sides).bind("ThighR", "ShinR").pair())

    def feet(self, width, length, color, claws=None, sole=None):
        profile = [(0.92, 0), (1, 0.3), (0.8, 0.85), (0, 1.15)]
        foot = lathe(profile, [sole or color, color, color], 10,
                     70).scale((width, width, length)).move(0, 0, length * 0.35)
        if claws:
            foot += Group(cone((x * width, width * 0.35, length * (1.1 - abs(x) * 0.3)),
                               (x * width * 1.25, 0.004, length * (1.65 - abs(x) * 0.3)), width * 0.27, claws, 4)
                          for x in (-0.55, 0, 0.55))
        self.shapes.append(foot.turn(y=14).move(self.ankle.x, 0, 0).bind("ShinR").pair())

    def belt(self, y, radii, height, color, buckle="gold"):
        strap = lathe([(1, -0.5), (1, 0.5)], color, 12).scale((radii[0], height, radii[1])).move(0, y, 0)
        self.add("Hips", strap, box((0, y, radii[1]), (height * 1.7, height * 1.4, height * 0.6), buckle, height * 0.2))

    def hold(self, *shapes, left=False):
        """Puts something modelled upright, with its grip at the origin, into a hand."""
        held = Group(shapes).move(self.hand).bind("HandR")
        self.shapes.append(held.mirror() if left else held)


def skirt(y, hem, top_radius, hem_radius, color, points=7, depth=0.9, notch=0.4):
    """A solid skirt with a zigzag hem."""
    shape = lathe([(0, hem + (y - hem) * notch), (hem_radius, hem), (top_radius, y)], color, points * 2, 60)
    for point in shape.points[2:points * 2 + 1:2]:
        point.y += (y - hem) * notch
    return shape.scale((1, 1, depth))


def cape(top, bottom, top_width, bottom_width, back, flare, color, trim):
    """A thick slab with folds that hangs from the shoulders at z = `back` and swings out by `flare`."""
    def ring(t):
        width, y = top_width + (bottom_width - top_width) * t ** 0.7, top + (bottom - top) * t
        places = [i / 3 - 1 for i in range(7)]
        line = [Vector((u * width, y, back - flare * t + u * u * width * 0.3 + i % 2 * t * 0.05))
                for i, u in enumerate(places)]
        return line + [point - Vector((0, 0, 0.035)) for point in reversed(line)]

    return loft([ring(t) for t in (0, 0.35, 0.9, 1)], [color, color, trim], 70)
