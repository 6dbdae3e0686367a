"""The meadow: orchards, cottages and castles on green islands."""
from lib.figures import pennant, rock
from lib.shapes import box, cone, extrude, lathe, loft, oval, tube
from lib.shell import Group
from models.scenery.lib.kit import ROOT_DEPTH, banner, castle, crag, dome, house, puff, save_kit, trunk, tuft


def tree(main, light):
    return Group([trunk(1.4, 0.12, "wood_dark"), puff((0, 2, 0), 0.8, light, sides=8, rings=5),
                  puff((0.55, 1.5, 0.15), 0.52, main, sides=6), puff((-0.5, 1.55, -0.2), 0.56, main, sides=6)])


def poplar():
    crown = lathe([(0, 0.45), (0.45, 0.75), (0.55, 1.35), (0.38, 2.2), (0, 3)], "leaf_light", 7, crease=100)
    return cone((0, ROOT_DEPTH, 0), (0, 1.6, 0), 0.13, "wood_dark", 4) + crown


def flower(petals, heart):
    head = loft([[(0, 0, -0.03)], [(x, y, 0) for x, y in oval(0, 0, 0.075, 0.075, 6)], [(0, 0, 0.008)]], petals)
    bloom = (head + cone((0, 0, 0), (0, 0, 0.035), 0.034, heart, 4)).turn(x=-35).move(0, 0.22, 0)
    return bloom + cone((0, -0.02, 0), (0, 0.24, -0.015), 0.022, "leaf", 3)


def windmill():
    body = lathe([(0.85, ROOT_DEPTH), (0.55, 2.5), (0.72, 2.5), (0, 3.4)], ["cream_light", "red", "red"], 8)
    sail = box((0.17, 1.1, 0), (0.42, 1.35, 0.03), "white") + box((0, 0.9, 0), (0.08, 1.8, 0.07), "wood_dark")
    return body + sail.around(4, "z").turn(z=25).move(0, 2.45, 0.8) + box((0, 0.3, 0.72), (0.4, 0.8, 0.2), "blue")


def garland():
    half_width = 1.85

    def sag(x):
        return 2.95 + 0.45 * (x / half_width) ** 2

    pole = lathe([(0.08, ROOT_DEPTH), (0.05, 3.45), (0.11, 3.55), (0, 3.75)], ["wood", "gold", "gold"], 5, 80)
    xs = [half_width * (i / 5 - 1) for i in range(11)]
    colors = ("red_light", "yellow", "cyan", "white", "pink")
    flags = Group(pennant(0.3, 0.36, colors[i % 5]).turn(z=x * 14).move(x, sag(x), 0) for i, x in enumerate(xs[1:-1]))
    return Group([pole.move(half_width, 0, 0).pair(), tube([(x, sag(x), 0) for x in xs[::2]], 0.016, "white", 3),
                  flags])


def sailboat():
    body = loft([[(x, y, z) for x, z in oval(0, 0, length, length * 0.38, 6)]
                 for y, length in ((-0.1, 0.7), (0.35, 1.1))], "wood")
    return Group([body, extrude([(0, 0.5), (1, 0.5), (0, 2.3)], 0.04, "white"),
                  extrude([(-0.1, 0.5), (-0.85, 0.5), (-0.1, 1.9)], 0.04, "red_light")])


def mountain(seed):
    return crag([(1, -0.05), (0.66, 0.4), (0.38, 0.78), (0.2, 1.02), (0, 1.25)],
                ["leaf", "slate_light", "slate_pale", "white"], seed, 9)


save_kit(
    "meadow", oak=tree("leaf_light", "grass_light"), blossom=tree("pink", "pink_light"), poplar=poplar(),
    oak_far=cone((0, ROOT_DEPTH, 0), (0, 2.4, 0), 0.2, "wood_dark", 4) + puff((0, 1.7, 0), 0.9, "leaf_light", sides=7),
    blossom_far=cone((0, ROOT_DEPTH, 0), (0, 2.4, 0), 0.2, "wood_dark", 4)
    + puff((0, 1.7, 0), 0.9, "pink_light", sides=7),
    bush=dome(0.4, 0.5, "leaf_light", 6) + dome(0.28, 0.33, "grass_light", 5).move(0.36, 0, 0.1),
    daisy=flower("white", "yellow"), poppy=flower("red_light", "yellow"), buttercup=flower("yellow", "orange"),
    grass=tuft(0.2, "grass", "leaf_light"), boulder=rock((0, 0.12, 0), (0.42, 0.34, 0.36), "grey_light", 3),
    post=lathe([(0.065, ROOT_DEPTH), (0.065, 0.42), (0, 0.48)], ["wood", "wood_pale"], 5),
    banner=banner("wood_dark", "blue", "gold_light"), garland=garland(), windmill=windmill(), sailboat=sailboat(),
    cottage=house("cream_light", "red_light", "wood_dark", "blue_light"),
    castle=castle("cream_light", "blue", "blue_dark"),
    hill=dome(1, 0.75, "grass", 10) + dome(0.7, 0.45, "leaf_light", 9).move(0.85, 0, 0.3),
    mountain=mountain(1) + mountain(2).scale(0.65).move(0.85, 0, 0.2))
