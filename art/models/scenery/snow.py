"""The snowfields: firs, cabins and ice above a cold sea."""
from lib.figures import rock
from lib.shapes import box, cone, cylinder, lathe, tube
from lib.shell import FLAT, Group
from models.scenery.lib.kit import ROOT_DEPTH, arc, banner, castle, crag, crystals, dome, house, save_kit


def fir(needles, tiers):
    def tier(i):
        radius, y = 0.85 - i * 0.62 / tiers, 0.45 + i * 0.62
        return lathe([(radius, y), (radius * 0.66, y + 0.36), (0, y + 1.08)], [needles, "snow_pale"], 7,
                     60).turn(y=25 * i)

    return cone((0, ROOT_DEPTH, 0), (0, 1.6, 0), 0.16, "brown", 4) + Group(map(tier, range(tiers)))


def lantern():
    return Group([lathe([(0.07, ROOT_DEPTH), (0.03, 0.4), (0.03, 1.45)], "navy", 4),
                  lathe([(0.08, 1.45), (0.14, 1.72)], "gold_light", 4, FLAT).material("Glow"),
                  lathe([(0.2, 1.72), (0.17, 1.77), (0, 1.92)], ["navy", "snow_pale"], 4, FLAT)])


def ice_arch():
    span = [(-2.2, -1.5, 0)] + [(x, y + 1.7, 0) for x, y, _ in arc(2.2, 6, 0.9)] + [(2.2, -1.5, 0)]
    bow = tube(span, [0.6, 0.42, 0.33, 0.33, 0.42, 0.6], "ice", 5, FLAT).paint("snow_pale", lambda c, n: n.y > 0.3)
    icicles = Group(cone((x, y + 1.6, 0), (x, y + 1.6 - length, 0), 0.14, "ice_light", 4)
                    for (x, y, _), length in zip(arc(2.15, 12, 0.9)[3:10], (0.75, 0.55, 0.8, 0.6, 0.85, 0.55, 0.7)))
    return bow + icicles


def igloo():
    return Group([dome(1, 1.05, "snow_light", 9).shade(FLAT), cylinder((0, 0.1, 0.5), (0, 0.1, 1.3), 0.48, "snow", 7),
                  cylinder((0, 0.1, 1), (0, 0.1, 1.32), 0.32, "gold_light", 7).material("Glow")])


def peak(seed):
    return crag([(1, -0.05), (0.7, 0.3), (0.45, 0.7), (0.22, 1.05), (0, 1.45)],
                ["slate", "slate_light", "snow", "snow_pale"], seed, 8, 0.24)


def capped(shape):
    return shape.paint("snow_pale", lambda c, n: n.y > 0.55)


save_kit(
    "snow", fir=fir("pine_light", 3), fir_tall=fir("pine", 4), lantern=lantern(), arch=ice_arch(), igloo=igloo(),
    crystal=crystals(1, "ice", "ice_light", "cyan_light"),
    shard=lathe([(0.04, -0.05), (0.055, 0.15), (0, 0.24)], "ice", 4, FLAT).turn(z=15),
    drift=dome(0.5, 0.3, "snow_pale"), snowball=dome(0.11, 0.11, "snow_pale", 5),
    boulder=capped(rock((0, 0.15, 0), (0.5, 0.42, 0.42), "slate", 6)), banner=banner("navy", "red", "white"),
    post=box((0, 0.1, 0), (0.11, 0.6, 0.11), "wood_dark")
    + lathe([(0.11, 0.39), (0.08, 0.47), (0, 0.5)], "snow_pale", 5, 90),
    cabin=house("red_dark", "snow_pale", "wood_light", "gold_light", "Glow"),
    palace=castle("ice_light", "purple_light", "gold_light", "Glow"),
    iceberg=capped(crag([(1, -0.1), (0.85, 0.7), (0.4, 1.1), (0, 1.7)], ["ice", "ice_light", "ice_pale"], 3, 6, 0.3)),
    floe=capped(crag([(1, -0.1), (0.95, 0.15)], "ice_light", 8, 6, 0.3)),
    peak=peak(1) + peak(5).scale(0.7).move(0.75, 0, 0.25))
