"""The fist that holds the blade, and the two power fists."""
from lib.model import Model, save
from lib.shapes import ball, box, cone, curve, lathe, tube
from lib.shell import SMOOTH, Group
from models.cast.lib.glove import forearm, glove


def power_fist():
    """A right gauntlet, palm down."""
    parts = [ball((0, 0.005, -0.01), (0.088, 0.066, 0.075), "red", 14, 8, 0.6),
             box((0, 0.066, -0.015), (0.12, 0.024, 0.08), "gold", 0.011),
             lathe([(0.028, 0), (0.018, 0.016), (0, 0.018)], "cyan_light", 6, 20).move(0, 0.076, -0.015)]
    for i, jut in enumerate((0.003, 0.008, 0.002, -0.007)):
        finger = (ball((0, 0.002, 0.062), (0.025, 0.06, 0.036), "red_light", 8, 6, 0.65)
                  + ball((0, -0.048, 0.036), (0.023, 0.025, 0.045), "red", 8, 4, 0.7)
                  + box((0, 0.04, 0.072), (0.04, 0.046, 0.056), "gold_light", 0.011)
                  + cone((0, 0.04, 0.098), (0, 0.044, 0.128), 0.014, "steel_pale"))
        parts.append(finger.move((i - 1.5) * 0.044, 0, jut))
    thumb = curve([(-0.055, -0.005, -0.04), (-0.118, -0.03, 0), (-0.09, -0.075, 0.055), (-0.02, -0.072, 0.055)], 5)
    parts += [tube(thumb, [0.034, 0.028, 0.024], "red_light", 8).shade(SMOOTH),
              ball(thumb[-1], 0.025, "red_light", 8, 5)]
    wrist = [(0.055, 0.06), (0.074, 0.075), (0.076, 0.092), (0.068, 0.096), (0.074, 0.125), (0.082, 0.128),
             (0.082, 0.142), (0.06, 0.15), (0, 0.155)]
    parts.append(lathe(wrist, ["gold"] * 3 + ["blue"] + ["gold_light"] * 3 + ["blue_dark"],
                       14).turn(x=-90).scale((1, 0.88, 1)))
    return Group(parts).move(0, 0, 0.01)


arm = Model()
arm.mesh("Fist", glove())
arm.mesh("Forearm", forearm(), at=(0.008, 0.008, 0))
arm.save("sword_arm")
save("hand_right", power_fist(), mesh="Fist")
save("hand_left", power_fist().mirror(), mesh="Fist")
