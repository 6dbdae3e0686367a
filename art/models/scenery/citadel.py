"""The citadel: black towers and braziers above a lake of lava."""
from lib.figures import rock
from lib.shapes import box, cone, extrude, lathe, tube
from lib.shell import FLAT, Group
from models.scenery.lib.kit import ROOT_DEPTH, banner, castle, crag, crystals, save_kit, tower


def fire(size):
    profile = [(0.3, 0), (0.45, 0.3), (0.22, 0.75), (0, 1.3)]
    return lathe(profile, ["lava_pale", "lava_light", "lava"], 5).warp(
        lambda p: (p.x + 0.12 * p.y ** 2, p.y, p.z)).scale(size).material("Glow")


def brazier():
    profile = [(0.22, ROOT_DEPTH), (0.1, 0.3), (0.08, 0.8), (0.24, 0.98), (0.26, 1.06)]
    return lathe(profile, ["iron_light", "iron_light", "iron_pale", "gold_dark"], 5, FLAT) + fire(0.4).move(0, 1.04, 0)


def dead_tree():
    limbs = (([(0, ROOT_DEPTH, 0), (0.1, 0.9, 0), (-0.15, 1.6, 0), (0.1, 2.5, 0)], 0.2),
             ([(0.08, 0.8, 0), (0.6, 1.2, 0.1), (0.7, 1.9, 0)], 0.1),
             ([(-0.08, 1.3, 0), (-0.6, 1.55, -0.1), (-0.65, 2.15, 0)], 0.08))
    return Group(tube(path, [radius, radius * 0.6, 0], "basalt", 4, FLAT) for path, radius in limbs)


def windows(radius, *heights):
    """Lit slits on all four sides of a tower."""
    slit = Group(box((0, y, 0), (radius * 0.32, radius * 0.8, radius * 2.1), "lava_light") for y in heights)
    return (slit + slit.turn(y=90)).material("Glow")


def gate():
    pier = Group([box((0, 0.8, 0), (0.75, 5.6, 0.8), "slate"), box((0, 3.7, 0), (0.95, 0.3, 1), "slate_light"),
                  box((0, 2, 0), (0.16, 0.7, 0.84), "lava_light").material("Glow"), fire(0.7).move(0, 3.85, 0)])
    span = extrude([(-1.7, 2.3), (-1.1, 2.95), (0, 3.2), (1.1, 2.95), (1.7, 2.3), (1.7, 3.65), (-1.7, 3.65)], 0.55,
                   "slate_dark")
    teeth = Group(box((x, 3.78, 0), (0.36, 0.3, 0.55), "slate") for x in (-1.05, -0.35, 0.35, 1.05))
    crest = box((0, 0, 0), (0.34, 0.34, 0.64), "lava").turn(z=45).move(0, 3.35, 0).material("Glow")
    return Group([pier.move(2.05, 0, 0).pair(), span, teeth, crest])


def volcano():
    mount = crag([(1.1, -0.05), (0.62, 0.38), (0.34, 0.75), (0.22, 1)], ["basalt_dark", "basalt", "basalt_light"], 2,
                 9, 0.1)
    flows = Group(tube([mount.top(0.03 * (-1) ** i, reach)[0] for i, reach in enumerate((0.12, 0.25, 0.38, 0.6, 0.85))],
                       [0.075, 0.06, 0.04, 0], ["lava_light", "lava", "lava", "lava_dark"], 3).turn(y=yaw)
                  for yaw in (0, 75, 150, 215, 290))
    return mount + (flows + lathe([(0.25, 0.96), (0.19, 1.04)], "lava_light", 8)).material("Glow")


def spire(seed):
    return crag([(0.6, ROOT_DEPTH), (0.42, 1), (0.22, 2), (0, 3.1)], ["basalt", "basalt_light", "basalt_pale"], seed,
                5, 0.25)


save_kit(
    "citadel", brazier=brazier(), dead_tree=dead_tree(), gate=gate(), volcano=volcano(),
    banner=banner("iron", "red_dark", "gold"),
    spire=spire(1) + spire(2).scale(0.55).turn(z=-14).move(0.5, 0, 0.1),
    boulder=rock((0, 0.15, 0), (0.5, 0.42, 0.42), "basalt_pale", 8),
    crystal=crystals(0.8, "purple_light", "purple", "magenta_light").material("Glow"),
    ember=rock((0, 0.01, 0), (0.07, 0.06, 0.07), "lava", 1, 6).material("Glow"),
    thorn=cone((0, -0.05, 0), (0.04, 0.28, 0), 0.07, "basalt_pale", 4),
    post=lathe([(0.1, ROOT_DEPTH), (0.1, 0.36), (0.13, 0.38), (0, 0.58)], ["slate", "slate_light", "slate_light"], 4,
               FLAT).turn(y=45),
    tower=tower(0.7, 4, "slate", "wine_light", 8) + windows(0.7, 1.2, 2.5),
    keep=castle("slate", "wine_light", "lava_light", "Glow"))
