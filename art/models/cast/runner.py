"""The hero. In first person only the mesh ArmL is drawn, and the camera rides on the bone View."""
from math import cos, pi, radians, sin

from mathutils import Quaternion, Vector

from lib.model import Model
from lib.rig import Clip, blend, both, keyed, layer, slow_down, smooth, speed_up
from lib.shapes import ball, curve, patch, torus, tube
from lib.shell import Group
from models.cast.lib.biped import Biped, skirt
from models.cast.lib.enemy import BLINK
from models.cast.lib.face import Mouth, brow, eyes, on
from models.cast.lib.glove import SLEEVE, TRIM, glove

SKIN, HAIR, SCARF = "tan_light", "brown", "yellow"
VIEW = (0, 0.75, -0.12)
RUN_BOB = 0.008
FALL_TIME, FALL_DEPTH = 1.5, 6.0

hero = Biped(hip=(0.052, 0.28), shoulder=(0.105, 0.5), neck=0.55, reach=0.27)
rig = hero.rig
rig.bone("Scarf", "Spine", (0, 0.54, -0.08), (0, 0.47, -0.2))
rig.bone("ScarfTip", "Scarf", (0, 0.47, -0.2), (0, 0.38, -0.33))
rig.bone("Ribbon", "Head", (0, 0.75, -0.14), (0, 0.68, -0.28))
rig.bone("Eyes", "Head", (0, 0.69, 0.13), (0, 0.69, 0.2))
rig.bone("View", None, VIEW, (0, 0.75, 0))


def build_head():
    head = ball((0, 0.69, 0.01), (0.145, 0.135, 0.135), SKIN, 16, 10, 0.85)
    hair = ball((0, 0.725, -0.022), (0.152, 0.125, 0.138), HAIR, 12, 7, 0.9)
    tufts = Group(tube(curve([(x, 0.79, z), (x * 1.3, 0.8 + rise * 0.8, z), (x * 1.9, 0.8 + rise, z - 0.08)], 3),
                       [0.055, 0.045, 0.026, 0], HAIR, 5, 100)
                  for x, z,
                  rise in ((0, 0.08, 0.1), (0.07, 0.05, 0.07), (-0.07, 0.05, 0.075), (0.03, -0.03, 0.09),
                           (-0.04, -0.05, 0.07), (0.09, -0.05, 0.02), (-0.09, -0.05, 0.02), (0, -0.11, 0.02)))
    band = torus((0, 0, 0), 0.148, 0.013, "red", 16, 4).scale((1.02, 2, 1)).turn(x=-7).move(0, 0.762, -0.008)
    mouth = Mouth(head, 0.627, 0.045, 0.028, 0.012, smirk=0.005, lift=0.003)
    hero.add("Head", head, hair, tufts, band, mouth.hollow(),
             eyes(head, 0.058, 0.69, 0.036, iris="teal", pupil=0.42, tall=1.2),
             brow(head, (0.022, 0.728), (0.1, 0.745), 0.01, HAIR + "_dark", 0.012, 0.004).pair(),
             ball(on(head, 0, 0.655), (0.015, 0.012, 0.014), "tan", 6, 4),
             ball((0.146, 0.675, 0.01), (0.02, 0.032, 0.022), SKIN, 6, 4).pair(),
             ball((0, 0.745, -0.165), 0.026, "red_dark", 6, 4))
    ribbon = curve([(0, 0.745, -0.16), (0.05, 0.76, -0.23), (0.06, 0.67, -0.24), (0.11, 0.68, -0.3)], 4)
    hero.add("Ribbon", tube(ribbon, [0.012, 0.024, 0.026, 0], "red", 4, 100, 0.45).pair())


def build_body():
    torso = ball((0, 0.43, 0), (0.105, 0.13, 0.085), SLEEVE, 12, 7, 0.8)
    emblem = patch(torso, [(0, 0.48), (0.04, 0.43), (0, 0.38), (-0.04, 0.43)], TRIM + "_light", 0.012)
    hero.add("Spine", torso, emblem, emblem.turn(y=180), torus((0, 0.548, 0), 0.075, 0.036, SCARF, 12, 6))
    for side, length in ((1, 1.0), (-1, 0.8)):
        path = curve([(0, 0, 0), (0.03 * side, 0.02, -0.11), (0.03 * side, -0.14, -0.14), (0.1 * side, -0.15, -0.28)],
                     6)
        tail = tube(path, [0.028, 0.04, 0.05, 0.046], [SCARF] * 4 + ["orange", SCARF], 6, 100, 0.25)
        hero.add("Scarf ScarfTip", tail.scale(length).move(0, 0.545, -0.085))
    hero.add("Hips", skirt(0.34, 0.235, 0.098, 0.125, SLEEVE + "_dark", 4, 0.85, 0.2))
    hero.belt(0.34, (0.106, 0.09), 0.036, "brown")
    hero.legs([0.046, 0.054, 0.03], "cream_light", 8)
    hero.feet(0.044, 0.07, "brown", sole="cream")
    hero.shapes.append(tube([hero.ankle, hero.ankle.lerp(hero.knee, 0.55), hero.ankle.lerp(hero.knee, 0.75)],
                            [0.036, 0.047, 0.052], ["brown", "red"]).bind("ShinR").pair())


def right_arm():
    shoulder, elbow, hand = hero.shoulder, hero.elbow, hero.hand
    sleeve = tube([shoulder.lerp(elbow, -0.25), shoulder.lerp(elbow, 0.4), elbow, elbow.lerp(hand, 0.3)],
                  [0.036, 0.036, 0.031, 0.028], SLEEVE, 12).bind("ArmR", "ForearmR")
    wrap = tube([elbow.lerp(hand, t) for t in (0.2, 0.3, 0.31, 0.45, 0.47, 0.62, 0.63, 0.71, 0.72, 0.9)],
                [0.033, 0.033, 0.029, 0.028, 0.028, 0.025, 0.029, 0.028, 0.022, 0.02],
                [SLEEVE + "_dark"] * 2
                + ["cream_light", "cream_dark", "cream_light", TRIM, TRIM + "_light", TRIM, "red_dark"],
                12)
    fist = glove().move(-0.01, 0, 0).turn(x=-90).aim(hand, hand - elbow)
    return sleeve + wrap.bind("ForearmR") + fist.bind("HandR")


def left(upper, fore, shift=(0, 0, 0), twist=0):
    """The left arm. Shifting the shoulder lets the short arm reach into the first-person view."""
    pose = hero.left(upper, fore) | {"ArmL.move": shift}
    pose["HandL"] = Quaternion(rig.head("HandL") - rig.head("ForearmL"), radians(twist))
    return pose


def view(move=(0, 0, 0), turn=(0, 0, 0)):
    return {"View.move": move, "View": turn}


def streaming(phase, lift):
    return {"Scarf": (lift + 7 * sin(phase), 8 * cos(phase), 0), "ScarfTip": (16 * sin(phase - 1.3), 0, 0),
            "Ribbon": (lift * 0.7 + 10 * sin(phase + 1), 0, 0)}


STAND = hero.right((1, -0.8, -0.3), (-0.55, -0.7, 0.35)) | {"HandR": (0, 0, 0)} | left((0.4, -1, 0), (0.2, -1, 0.4))
CROUCH = STAND | hero.crouch | {"Hips.move": (0, -0.055, -0.03)} | left((0.6, -1, -0.4), (0.4, -1, 0))


def idle(time):
    phase = pi * time
    breath = (0, 0.003 * sin(phase), 0)
    return layer(STAND, streaming(phase, -18), {"Spine.move": breath, "Head": (2 * sin(phase), 0, 0)}, view(breath),
                 BLINK.pose_at(time))


def run(time):
    phase = 4 * pi * time
    arms = layer(hero.right((0.4, -1, -0.2), (0.1, -0.5, 1)) | left((0.45, -1, -0.3), (0.25, -0.7, 1)),
                 {"ArmR": (38 * sin(phase), 0, 0), "ArmL": (-30 * sin(phase), 0, 0)})
    return layer(hero.stride(phase) | arms | {"HandR": (0, 0, 0)}, streaming(2 * phase, 22),
                 {"Hips.move": (0, -0.012 * cos(2 * phase), 0)}, view((0, -RUN_BOB * cos(2 * phase), 0)))


def dash(time):
    phase = 2 * pi * time / 0.3
    swept = both(hero.right((0.5, -0.6, -0.8), (0.3, -0.4, -1)) | {"HandR": (0, 0, 0)})
    return layer(hero.stride(phase) | swept, streaming(2 * phase, 10), {"Spine": (24, 0, 0), "Head": (-20, 0, 0)},
                 view((0, -0.035 - RUN_BOB / 2 * cos(2 * phase), 0.04), (2.5, 0, 0)))


def falling(time):
    progress, phase = time / FALL_TIME, 6 * pi * time / FALL_TIME
    drop = (0, -FALL_DEPTH * progress ** 2, 0)
    tilt = smooth(min(progress * 1.5, 1))
    flail = {"ArmR": (25 * sin(phase), 0, 0), "ArmL": (12 * cos(phase), 0, 0), "ThighR": (-25 * sin(phase), 0, 0),
             "ThighL": (25 * sin(phase), 0, 0)}
    body = layer(hero.spread | left((0.15, 0.35, 1), (-0.1, 0.6, 1), (0, 0.04, 0.03)), flail, streaming(phase, -30))
    pose = blend(STAND, body, tilt) | {"Hips": (-75 * tilt, 0, 0), "Hips.move": drop}
    # The camera keeps its place in the body, so that the grasping hand stays in view.
    return pose | view(rig.matrices(pose)["Hips"] @ Vector(VIEW) - Vector(VIEW), (-75 * tilt, 0, 0))


def jump():
    leap = (STAND | hero.right((1, 0.3, -0.3), (0.6, 1, 0)) | left((1, -0.4, -0.5), (1, -0.3, 0))
            | {"HandR": (0, 0, 0), "ThighR": (-70, 0, 5), "ShinR": (80, 0, 0), "ThighL": (25, 0, 0),
               "ShinL": (35, 0, 0)})
    return keyed((0, STAND), (0.2, leap | streaming(0, -15) | view((0, 0.02, 0), (-3, 0, 0)), slow_down),
                 (0.5, leap | hero.tuck | streaming(2, 25) | view((0, 0.015, 0), (2, 0, 0))),
                 (0.8, STAND | streaming(4, 50)))


def die():
    reel = layer(STAND, {"Spine": (-20, 0, 0), "Head": (-15, 0, 0)}, view((0, -0.03, -0.05), (-9, 0, -4)))
    kneel = layer(CROUCH, {"Hips": (0, 0, -15)}, view((0.08, -0.27, -0.02), (6, 0, -18)))
    down = STAND | hero.tuck | {"Hips": (0, 0, -86), "Hips.move": (0.1, -0.16, -0.3)}
    return keyed((0, STAND), (0.15, reel, slow_down), (0.45, kneel),
                 (0.75, down | view((0.42, -0.65, 0), (-4, 0, -84)), speed_up),
                 (0.85, down | view((0.44, -0.62, 0), (-6, 0, -76)), slow_down),
                 (1.0, down | view((0.45, -0.64, 0), (-6, 0, -80))))


def rope_throw():
    cocked = STAND | left((0.7, -0.3, 0.6), (0, 0.7, 0.7))
    flung = STAND | left((-0.05, 0.6, 0.8), (-0.14, 0.75, 0.65), (-0.025, 0.16, 0.09), 20)
    hold = STAND | hero.tuck | left((0, 0.55, 0.8), (-0.2, 0.85, 0.5), (-0.02, 0.165, 0.085), 20)
    return keyed((0, STAND), (0.05, cocked), (0.15, flung | view(turn=(-1.5, 0, 0)), slow_down),
                 (0.4, hold | streaming(0, 25)), (1.0, hold | streaming(2, 30)))


def shuriken():
    cocked = STAND | left((0.1, 0.1, 1), (-0.65, 0.5, 0.55), (0, 0.04, 0.04), -50)
    flicked = STAND | left((-0.15, 0.2, 1), (-0.02, 0.25, 1), (0, 0.06, 0.08), -65)
    return keyed((0, STAND), (0.075, cocked, slow_down), (0.15, flicked, slow_down),
                 (0.225, blend(flicked, STAND, 0.04)), (0.4, STAND))


build_head()
build_body()
rig.clips = {"Idle": Clip(2.0, idle), "Run": Clip(0.5, run), "Dash": Clip(0.3, dash), "Jump": jump(),
             "Landing": keyed((0, STAND), (0.1, CROUCH | view((0, -0.06, 0), (3, 0, 0)), slow_down), (0.3, STAND)),
             "Die": die(), "Falling": Clip(FALL_TIME, falling), "Rope_Throw": rope_throw(), "Shuriken": shuriken()}
model = Model(rig)
model.mesh("Body", *hero.shapes, right_arm())
model.mesh("ArmL", right_arm().mirror())
model.save("runner")
