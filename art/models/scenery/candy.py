"""The candy forest: lollipops, toadstools and cakes above a sea of strawberry milk."""
from math import cos, pi, sin

from lib.shapes import ball, box, cone, lathe, loft, oval, torus, tube
from lib.shell import Group
from models.scenery.lib.kit import ROOT_DEPTH, arc, castle, dome, in_segments, puff, save_kit


def lollipop(color):
    sides = 12
    profile = ((0, -0.13), (0.25, -0.125), (0.46, -0.1), (0.62, 0), (0.46, 0.1), (0.25, 0.125), (0, 0.13))
    rings = [[(sin(a) * radius, cos(a) * radius, z)
              for a in (2 * pi * i / sides + radius * 2.4 for i in range(sides if radius else 1))]
             for radius, z in profile]
    sweet = loft(rings, "white", 100)
    sweet.colors = [color if face % 4 < 2 else "white" for face in range(len(sweet.faces))]
    return sweet.move(0, 2, 0) + lathe([(0.05, ROOT_DEPTH), (0.05, 1.5)], "cream_pale", 4, 100)


def toadstool(color):
    cap = lathe([(0, 1.55), (0.9, 1.45), (1, 1.62), (0.8, 2), (0.42, 2.26), (0, 2.33)],
                ["cream", color, color, color, color], 9, 100)
    spot = loft([[(x, y, 0) for x, y in oval(0, 0, 0.17, 0.17, 6)], [(0, 0, 0.04)]], "white", 60)
    places = [(sin(i * 2.4) * reach, cos(i * 2.4) * reach)
              for i, reach in enumerate((0.86, 0.55, 0.84, 0.85, 0.6, 0.86))]
    spots = Group(spot.aim(point + outward * 0.02, outward) for point, outward in (cap.top(*place) for place in places))
    return Group([lathe([(0.3, ROOT_DEPTH), (0.3, 0.35), (0.18, 1.6)], "cream_light", 6, 80), cap, spots])


def cane():
    path = [(0, ROOT_DEPTH + i * 0.27, 0) for i in range(7)] + [(x + 0.28, y + 1.68, 0)
                                                                for x, y, _ in arc(0.28, 5)] + [(0.56, 1.5, 0)]
    return tube(path, 0.085, ["white", "berry"], 5, 80)


def doughnut():
    ring = torus((0, 0, 0), 2.75, 0.68, "wood_light", 16, 8).paint("pink", lambda c, n: abs(n.y) > 0.5)
    colors = ("white", "yellow_light", "cyan_light", "mint")
    sprinkles = Group(box((0, 0, 0), (0.08, 1.4, 0.26),
                          colors[i % 4]).turn(y=i * 67).move(0, 0, 2.75 + 0.13 * (i % 3 - 1)).turn(y=i * 17 + 70)
                      for i in range(14))
    return (ring + sprinkles).turn(x=90).move(0, 1.1, 0)


def cupcake():
    case = in_segments(lathe([(0.6, ROOT_DEPTH), (0.9, 0.8)], "cyan_light", 12, 10), 12, "cyan")
    cream = lathe([(0.9, 0.75), (1, 1), (0.7, 1.25), (0.72, 1.45), (0.38, 1.7), (0.2, 1.95)], "cream_pale", 8, 100)
    return case + cream + puff((0, 2.08, 0), 0.22, "red", 1, 6)


def cake():
    profile, colors = [], []
    for tier, (sponge, icing) in enumerate((("cocoa_light", "pink_light"), ("cream", "mint"), ("pink", "white"))):
        radius, y = 1 - tier * 0.26, tier * 0.42
        profile += [(radius, y - 0.02), (radius, y + 0.27), (radius + 0.05, y + 0.33), (radius - 0.03, y + 0.41)]
        colors += [sponge, icing, icing, icing]
    return lathe(profile, colors, 10, 70) + puff((0, 1.38, 0), 0.17, "red", 1, 7)


def pudding(color, sauce):
    return lathe([(1, -0.05), (0.72, 0.55), (0.56, 0.85), (0.32, 1.06), (0, 1.14)], [color, color, sauce, sauce], 10,
                 100).warp(
        lambda p: (p.x, p.y + (0.08 * sin(p.x * 9 + p.z * 7) if 0.7 < p.y < 0.9 else 0), p.z))


def rainbow():
    colors = ("red_light", "orange_light", "yellow_light", "mint", "blue_light", "lilac")
    return Group(tube(arc(1 - i * 0.045, 12), 0.03, color, 3, 180) for i, color in enumerate(colors)).material("Glow")


def ice_cream():
    return Group([cone((0, 1.7, 0), (0, -0.6, 0), 0.48, "wood_light", 7), puff((0, 1.85, 0), 0.6, "mint"),
                  puff((0, 2.45, 0), 0.48, "pink_light"), puff((0, 2.92, 0), 0.13, "red", 1, 5, 3)])


save_kit(
    "candy", lollipop=lollipop("berry_light"), lollipop_blue=lollipop("cyan"), lollipop_gold=lollipop("orange_light"),
    toadstool=toadstool("berry_light"), toadstool_lilac=toadstool("purple_light"), cane=cane(), doughnut=doughnut(),
    cupcake=cupcake(), cake=cake(), ice_cream=ice_cream(), rainbow=rainbow(),
    castle=castle("pink_pale", "purple_light", "berry"),
    gumdrop=dome(0.3, 0.45, "white"), pudding=pudding("lilac", "white"), pudding_mint=pudding("mint", "pink_pale"),
    sprinkle=box((0, 0.015, 0), (0.05, 0.05, 0.17), "white"),
    button=lathe([(0.03, -0.03), (0.025, 0.1), (0.09, 0.1), (0, 0.19)], ["cream_light", "cream", "berry_light"], 5, 80),
    post=lathe([(0.04, ROOT_DEPTH), (0.04, 0.36)], "white", 4, 100) + ball((0, 0.42, 0), 0.09, "berry_light", 6, 3))
