"""The canyon: banded rock, cacti and sun-baked ruins above a green river."""
from lib.figures import rock, star
from lib.shapes import box, curve, lathe, tube
from lib.shell import FLAT, Group
from models.scenery.lib.kit import ROOT_DEPTH, arc, banner, crag, dome, in_segments, save_kit, tuft

STRATA = ["clay_dark", "clay", "sand", "clay_light", "clay", "clay_pale"]


def saguaro():
    body = lathe([(0.17, ROOT_DEPTH), (0.21, 1.6), (0.14, 1.8), (0, 1.86)], "cactus", 8, 80)

    def arm(side, y):
        path = [(0, y, 0), (side * 0.38, y + 0.03, 0), (side * 0.5, y + 0.2, 0), (side * 0.5, y + 0.6, 0),
                (side * 0.5, y + 0.69, 0)]
        return tube(path, [0.11, 0.12, 0.125, 0.12, 0], "cactus", 5, 100)

    return in_segments(body, 8, "cactus_light") + arm(1, 0.6) + arm(-1, 0.85)


def palm():
    stem = tube(curve([(0, ROOT_DEPTH, 0), (0, 1.4, 0), (0.35, 2.5, 0)], 4), [0.15, 0.08], ["wood", "wood_light"], 5,
                80)
    frond = tube([(0, 0, 0), (0, 0.3, 0.45), (0, 0.15, 0.9), (0, -0.3, 1.15)], [0, 0.24, 0.2, 0],
                 ["leaf", "leaf_light", "leaf_light"], 3,
                 flatten=0.3)
    return stem + frond.around(6).move(0.35, 2.45, 0)


def hoodoo(seed):
    return crag([(0.75, ROOT_DEPTH), (0.55, 0.9), (0.6, 1.4), (0.36, 2.3), (0.3, 2.9), (0.66, 3.05), (0.52, 3.5)],
                STRATA, seed, 6)


def rock_arch():
    span = [(-2.5, -2.5, 0), (-2.6, 0.6, 0)] + [(x, y + 2.1, 0)
                                                for x, y, _ in arc(2.5, 6, 0.72)] + [(2.6, 0.6, 0), (2.5, -2.5, 0)]
    shape = tube(span, [0.5, 0.85, 0.6, 0.62, 0.45, 0.5, 0.66, 0.6, 0.85, 0.5], "clay", 5, FLAT)
    for floor, color in ((0.7, "clay_light"), (2.1, "sand"), (2.9, "clay"), (3.5, "clay_light")):
        shape = shape.paint(color, lambda c, n, floor=floor: c.y > floor)
    return shape


def mesa(seed, top):
    return crag([(top + 0.5, -0.05), (top + 0.12, 0.3), (top + 0.08, 0.5), (top + 0.06, 0.6), (top + 0.03, 0.8),
                 (top, 1), (top - 0.1, 1.04)],
                STRATA, seed, 8)


def temple():
    steps = Group(box((0, 0.3 + i * 0.7, 0), (4.2 - i * 0.9, 0.8, 4.2 - i * 0.9), ("sand", "sand_light")[i % 2])
                  for i in range(4))
    shrine = box((0, 3.1, 0), (1, 0.8, 1), "teal") + lathe([(0.9, 3.5), (0, 4.3)], "gold", 4, FLAT).turn(y=45)
    return steps + shrine + box((0, 0, 0), (0.8, 3.6, 0.4), "clay_light").turn(x=-33).move(0, 1.2, 1.5).around(2)


def obelisk():
    profile = [(0.3, ROOT_DEPTH), (0.3, 0.2), (0.22, 0.22), (0.19, 1.1), (0.185, 1.25), (0.16, 1.7), (0, 1.98)]
    return lathe(profile, ["clay_light", "clay_light", "sand_light", "teal", "sand_light", "gold"], 4, FLAT).turn(y=45)


save_kit(
    "canyon", saguaro=saguaro(), palm=palm(), hoodoo=hoodoo(4), arch=rock_arch(), temple=temple(), obelisk=obelisk(),
    cactus=in_segments(dome(0.17, 0.28, "cactus", 8), 8, "cactus_light")
    + star(0.075, 0.06, "pink", 3, 0.8).turn(x=90).move(0, 0.3, 0),
    grass=tuft(0.22, "yellow_dark", "sand_dark"), agave=tuft(0.36, "teal", "teal_light") + tuft(0.3, "teal").turn(y=90),
    pebble=rock((0, 0.02, 0), (0.12, 0.08, 0.1), "clay_light", 5, 8),
    boulder=rock((0, 0.2, 0), (0.55, 0.5, 0.45), "clay", 2),
    post=lathe([(0.06, ROOT_DEPTH), (0.06, 0.3), (0.075, 0.38), (0.06, 0.48)], ["wood_dark", "teal", "wood_dark"], 4),
    banner=banner("wood_dark", "teal", "cream_light"), mesa=mesa(1, 0.7), butte=mesa(7, 0.22)
    + mesa(9, 0.1).scale(0.8).move(0.5, 0, 0))
