"""A spider whose two fangs are gun barrels."""
from math import cos, pi, sin

from mathutils import Vector

from lib.rig import both, mirrored
from lib.shapes import ball, cone, lathe, patch, tube
from lib.shell import Group
from lib.space import euler
from models.cast.lib.enemy import Enemy
from models.cast.lib.face import Mouth, brow, eyes, on, spikes

SHELL = "skin_shaman"
FANG, BARREL_LENGTH = Vector((0.115, 0.285, 0.25)), 0.17
# Each leg's heading in degrees, from straight ahead.
LEGS = {"Leg1R": 50, "Leg2R": 78, "Leg3R": 106, "Leg4R": 136}


class Spider(Enemy):
    def stride(self, phase):
        def side(angle):
            return {name: (0, 16 * sin(angle + i * pi), 16 * max(0, -cos(angle + i * pi)))
                    for i, name in enumerate(LEGS)}

        return (side(phase) | mirrored(side(phase + pi))
                | {"Tail": (5 * sin(2 * phase), 0, 0), "Head": (0, 0, 4 * sin(phase))})


def legs(lift, *names):
    return both({name: (0, 0, lift) for name in names or LEGS})


spider = Spider(size=0.9)
spider.sway, spider.loose = 0.5, ("Fang", )
rig = spider.rig
rig.bone("Hips", None, (0, 0.3, -0.03), (0, 0.32, 0.02))
rig.bone("Spine", "Hips", (0, 0.32, 0.02), (0, 0.35, 0.08))
rig.bone("Head", "Spine", (0, 0.35, 0.08), (0, 0.4, 0.25))
rig.bone("Tail", "Hips", (0, 0.36, -0.1), (0, 0.6, -0.25))
rig.pair("FangR", "Head", FANG, FANG + Vector((0, 0, BARREL_LENGTH)))
for name, heading in LEGS.items():
    path = [(0, 0.29, 0.08), (0, 0.42, 0.24), (0, 0.48, 0.32), (0, 0.42, 0.38), (0, 0.2, 0.45), (0, 0.13, 0.455),
            (0, 0, 0.44)]
    leg = tube(path, [0.03, 0.027, 0.042, 0.032, 0.028, 0.025, 0],
               [SHELL + "_dark", "orange", "orange", SHELL + "_dark", "orange", "navy_dark"], 6, 100)
    root, knee = (euler(y=heading) @ Vector(path[i]) for i in (0, 2))
    rig.pair(name, "Hips", root, knee)
    spider.shapes.append(leg.turn(y=heading).bind(name).pair())

head = ball((0, 0.39, 0.15), (0.185, 0.16, 0.155), SHELL, 18, 10, 0.88)
mouth = Mouth(head, 0.335, 0.075, 0.055, 0.016)
small_eyes = Group(ball(on(head, x, y), radius, "red_light", 6, 4)
                   for x, y, radius in ((0.036, 0.518, 0.021), (0.152, 0.41, 0.024)))
spider.add("Head", head, small_eyes.pair(), eyes(head, 0.07, 0.425, 0.056, white="yellow_pale", iris="red"),
           mouth.hollow(tongue="lime"), mouth.teeth((-0.55, 0, 0.55), 0.028, 0.016),
           brow(head, (0.012, 0.455), (0.125, 0.495), 0.018, "navy_dark", 0.03).pair())
barrel = lathe([(0, -0.06), (0.056, -0.02), (0.056, 0.04), (0.04, 0.06), (0.036, 0.12), (0.052, 0.135),
                (0.05, BARREL_LENGTH), (0.034, BARREL_LENGTH), (0.02, 0.145), (0, 0.145)],
               [SHELL + "_dark"] * 2 + ["cream_dark"] + ["cream_pale"] * 4 + ["black", "lime_light"], 10).turn(x=90)
barrel += cone((0, -0.03, 0.14), (-0.012, -0.125, 0.165), 0.026, "cream_pale", 5)
spider.shapes.append(barrel.move(FANG).bind("FangR").pair())

abdomen = ball((0, 0.56, -0.2), (0.245, 0.245, 0.25), SHELL + "_dark", 18, 10)
marking = patch(abdomen, [(0, 0.77), (0.05, 0.69), (0, 0.6), (-0.05, 0.69)], "lime_light", 0.016, 2)
marking += patch(abdomen, [(0.11, 0.73), (0.15, 0.66), (0.09, 0.62)], "orange", 0.016).pair()
rays = [(Vector((0, 0.56, -0.2)) + Vector(out), -Vector(out))
        for out in ((0.35, 1, 0), (0.9, 0.65, 0), (0.4, 0.7, -0.7))]
spider.add("Tail", abdomen, marking, spikes(abdomen, rays, 0.075, 0.03, "orange").pair())
spider.add("Hips", ball((0, 0.3, 0), (0.14, 0.09, 0.16), SHELL + "_dark", 8, 4))

rear = (both({"Leg1R": (-45, 0, 30), "Leg2R": (0, 0, 12), "Leg3R": (16, 0, 0), "Leg4R": (22, 0, 0)})
        | {"Hips": (-22, 0, 0)})
spider.spread, spider.crouch, spider.tuck = legs(22), legs(16), legs(-48)
spider.fallen = legs(-55) | {"Hips": (35, 0, 170)}
spider.taunt = rear, legs(10)
spider.shoot = (rear | both({"FangR": (-20, 22, 0), "FangR.scale": 1.35}),
                both({"FangR": (-8, 0, 0), "FangR.move": (0, 0, -0.03)})
                | {"Tail": (14, 0, 0), "Hips.move": (0, 0.02, -0.03)})
spider.melee = rear, legs(12) | both({"FangR": (10, -18, 0)}) | {"Head": (8, 0, 0), "Hips.move": (0, 0.06, 0.2)}
spider.muzzles = [(bone, rig.head(bone) + Vector((0, 0, BARREL_LENGTH))) for bone in ("FangR", "FangL")]
spider.save("spindra")
