"""The runner's glove, which is seen from very close."""
from lib.shapes import ball, box, curve, lathe, tube
from lib.shell import SMOOTH, Group

LEATHER, SLEEVE, TRIM = "red", "blue", "gold"
FINGER_WIDTH = 0.0175


def _finger(path, radius, color):
    """A tube with a rounded tip."""
    onward = (path[-1] - path[-2]).normalized() * radius
    return tube([*path, path[-1] + onward * 0.6, path[-1] + onward * 0.9], [radius] * len(path) + [radius * 0.7, 0],
                color, 8).shade(SMOOTH)


def glove():
    """A right fist round a grip along Z: thumb forward, knuckles down, the back of the hand to the right."""
    fist = ball((0.015, 0.012, -0.002), (0.024, 0.032, 0.038), LEATHER, 12, 8, 0.75)
    for i in range(4):
        z = (1.5 - i) * FINGER_WIDTH
        arc = curve([(0.026, 0, z), (0.032, -0.038, z), (-0.034, -0.04, z), (-0.025, 0.001, z)], 6)
        fist += _finger(arc, 0.0105, [LEATHER] * 3 + ["tan_light"] * 5)
        fist += ball((0.034, -0.014, z), 0.0068, TRIM + "_light", 6, 4)
    thumb = curve([(0.01, 0.028, 0.012), (-0.012, 0.036, 0.03), (-0.029, 0.018, 0.04), (-0.028, -0.003, 0.036)], 4)
    return Group([fist, _finger(thumb, 0.0125, [LEATHER] * 2 + ["tan_light"] * 4),
                  box((0.037, 0.014, -0.002), (0.009, 0.03, 0.042), TRIM, 0.004)])


def forearm():
    """Runs from the middle of the fist along +Z, far enough to leave the view."""
    profile = [(0, 0), (0.024, 0.012), (0.025, 0.052), (0.032, 0.054), (0.033, 0.064), (0.03, 0.066), (0.034, 0.085),
               (0.039, 0.087), (0.039, 0.098), (0.036, 0.1), (0.046, 0.25), (0.05, 0.5), (0, 0.54)]
    colors = [LEATHER, LEATHER + "_dark", TRIM, TRIM + "_light", TRIM, "cream_light"] + [SLEEVE + "_dark"] * 3
    return lathe(profile, colors + [SLEEVE] * 3, 14).turn(x=90)
