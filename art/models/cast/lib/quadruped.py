"""The four-legged skeleton and its key poses. The front legs are ArmL and ArmR."""
from math import cos, sin

from mathutils import Vector

from lib.rig import both
from lib.shapes import tube

from .enemy import Enemy


class Quadruped(Enemy):
    """`shoulder` and `hip` are the right side's joints; the head pivots at `neck`."""
    def __init__(self, shoulder, hip, neck):
        super().__init__(1.0)
        self.shoulder, self.hip = Vector(shoulder), Vector(hip)
        self.elbow = Vector((shoulder[0] + 0.05, shoulder[1] * 0.55, shoulder[2]))
        self.knee = Vector((hip[0] + 0.03, hip[1] * 0.55, hip[2] + 0.02))
        self.front_foot = Vector((shoulder[0] + 0.03, 0, shoulder[2] + 0.02))
        self.back_foot = Vector((hip[0] + 0.03, 0, hip[2] - 0.02))
        rump, middle = Vector((0, *hip[1:])), Vector((0, shoulder[1], (hip[2] + shoulder[2]) / 2))
        self.rig.bone("Hips", None, rump, middle)
        self.rig.bone("Spine", "Hips", middle, neck)
        self.rig.bone("Head", "Spine", neck, Vector(neck) + Vector((0, 0, 0.2)))
        self.rig.bone("Tail", "Hips", rump + Vector((0, 0.08, -0.1)), rump + Vector((0, 0.2, -0.2)))
        self.rig.pair("ArmR", "Spine", self.shoulder, self.elbow)
        self.rig.pair("ForearmR", "ArmR", self.elbow, self.front_foot)
        self.rig.pair("ThighR", "Hips", self.hip, self.knee)
        self.rig.pair("ShinR", "ThighR", self.knee, self.back_foot)
        self.loose = ("Tail", "Ear")
        self.sway = 0.4

        self.spread = both({"ArmR": (-35, 0, 20), "ThighR": (35, 0, 15)})
        self.crouch = both({"ArmR": (-50, 0, 10), "ForearmR": (-10, 0, 0), "ThighR": (-35, 0, 8), "ShinR": (50, 0, 0)})
        self.tuck = both({"ForearmR": (70, 0, 0), "ThighR": (-60, 0, 0)})
        self.fallen = {"Hips": (0, 15, 95)}
        bow = both({"ArmR": (-58, 0, 12), "ThighR": (-14, 0, 0)}) | {"Hips": (14, 0, 0), "Head": (-8, 0, 0)}
        rear = (both({"ArmR": (-35, 0, 18), "ForearmR": (60, 0, 0), "ThighR": (32, 0, 0)})
                | {"Hips": (-36, 0, 0), "Head": (18, 0, 0)})
        pounce = self.spread | {"Hips": (-8, 0, 0), "Head": (-14, 0, 0), "Hips.move": (0, 0.07, 0.2)}
        self.taunt = (self.stand | {"Head": (-18, 0, 10)},
                      self.stand | {"Head": (10, 0, -6), "ArmR": (-50, 0, 0), "ForearmR": (70, 0, 0)})
        self.shoot = rear, bow
        self.melee = rear | {"Hips.move": (0, 0, -0.06)}, pounce

    def stride(self, phase):
        def legs(side, angle):
            return {"Arm" + side: (-8 - 42 * sin(angle), 0, 0), "Forearm" + side: (25 + 25 * cos(angle), 0, 0),
                    "Thigh" + side: (5 + 42 * sin(angle), 0, 0), "Shin" + side: (15 - 15 * cos(angle), 0, 0)}

        return (legs("R", phase + 0.35) | legs("L", phase - 0.35)
                | {"Hips": (-8 * cos(phase), 0, 0), "Head": (10 * cos(phase), 0, 0)})

    def legs(self, front_radii, back_radii, color, foot):
        """`foot` stands on the origin."""
        up = Vector((0, 0.04, 0))
        inset = Vector((-0.06, 0.07, 0))
        for top, middle, end, radii, bones in ((self.shoulder, self.elbow, self.front_foot, front_radii,
                                                ("ArmR", "ForearmR")), (self.hip, self.knee, self.back_foot, back_radii,
                                                                        ("ThighR", "ShinR"))):
            leg = tube([top + inset, top, middle, end + up], radii, color).bind(*bones)
            self.shapes.append((leg + foot.move(end).bind(bones[1])).pair())
