"""The twelve blades and their icons.

Each is drawn upright, the grip on the origin, the tip at y = TIP and the cutting edge towards -X, and laid along +Z
when it is saved.
"""
from math import cos, pi, sin

import bpy
import numpy

from lib import CONTENT
from lib.figures import star
from lib.model import Model, save
from lib.render import render
from lib.shapes import ball, box, cone, curve, cylinder, extrude, lathe, loft, torus, tube
from lib.shell import FLAT, Group

TIP = 0.95
GUARD = 0.09
ICON_SIZE = 256
OUTLINE_PIXELS = 6
OUTLINE_COLOR = (0.12, 0.1, 0.24)


def steel(stations, tip_x, flat, edge, double=False, thickness=0.018, bevel=0.33):
    """A blade through (y, edge x, back x) stations, its ground edges in a colour of their own."""
    def section(y, front, back):
        ground = (back - front) * bevel
        near, far, z = front + ground, back - (ground if double else 0.004), thickness / 2
        return [(front, y, 0), (near, y, z), (far, y, z), (back, y, 0), (far, y, -z), (near, y, -z)]

    blade = loft([section(*station) for station in stations] + [[(tip_x, TIP, 0)]], flat, crease=12)
    ground_sides = (0, 2, 3, 5) if double else (0, 5)
    blade.colors = [edge if face % 6 in ground_sides else flat for face in range(len(blade.faces))]
    return blade


def straight(widths, *colors, **options):
    """A symmetric, two-edged blade through (y, half width) stations."""
    return steel([(y, -half, half) for y, half in widths], 0, *colors, double=True, **options)


def grip(*colors):
    return lathe([(0.018 + 0.001 * (i % 2), -0.075 + i * 0.0265) for i in range(7)], list(colors), 8)


def gem(x, y, radius, color, depth=0.06):
    return star(radius, depth, color, 3, 0.9).move(x, y, 0)


def shard(start, end, radius, color, sides=4):
    """A crystal, widest two thirds of the way along."""
    shoulder = [a + (b - a) * 0.68 for a, b in zip(start, end)]
    return tube([start, shoulder, end], [radius * 0.6, radius, 0], color, sides, crease=FLAT)


def squire():
    return Group([straight([(GUARD, 0.04), (0.82, 0.046)], "steel_light", "steel_pale"),
                  box((0, 0.42, 0), (0.012, 0.62, 0.021), "steel"),
                  box((0, GUARD, 0), (0.17, 0.034, 0.044), "gold", 0.01),
                  ball((0.088, GUARD, 0), 0.026, "gold", 8, 5).pair(),
                  grip("blue", "blue_dark"), ball((0, -0.095, 0), 0.029, "gold", 8, 5)])


def cutlass():
    stations = [(GUARD, -0.025, 0.025), (0.3, -0.047, 0.012), (0.5, -0.064, 0.01), (0.66, -0.068, 0.026),
                (0.77, -0.052, 0.062), (0.86, -0.008, 0.066)]
    bow = tube(curve([(0.06, 0.125, 0), (0.03, 0.07, 0), (-0.16, 0.17, 0), (-0.14, -0.11, 0), (0, -0.085, 0)], 9),
               [0.008, 0.016, 0.012, 0.01], "gold", 6)
    return Group([steel(stations, 0.095, "steel", "steel_pale"), bow, grip("red", "red_dark"),
                  ball((0, GUARD, 0), (0.055, 0.022, 0.042), "gold_light", 10, 4),
                  ball((0, -0.09, 0), 0.026, "gold", 8, 5)])


def cleaver():
    stations = [(0.12, -0.085, 0.035), (0.5, -0.105, 0.04), (0.54, -0.075, 0.04), (0.57, -0.108, 0.041),
                (0.88, -0.125, 0.05), (0.935, -0.085, 0.052)]
    rivets = Group(cylinder((0.012, y, -0.016), (0.012, y, 0.016), 0.011, "gold", 6) for y in (0.2, 0.3, 0.4))
    return Group([steel(stations, 0.05, "iron_pale", "steel_pale", thickness=0.024), rivets,
                  cylinder((0, 0.85, -0.014), (0, 0.85, 0.014), 0.024, "iron_dark", 10),
                  box((-0.005, 0.105, 0), (0.1, 0.05, 0.046), "iron", 0.01), grip("wood", "wood_dark"),
                  torus((0, 0, 0), 0.026, 0.009, "iron_pale", 10, 5).turn(x=90).move(0, -0.1, 0)])


def leaf():
    widths = [(GUARD, 0.012), (0.2, 0.04), (0.36, 0.078), (0.39, 0.06), (0.52, 0.088), (0.55, 0.066), (0.67, 0.075),
              (0.7, 0.054), (0.82, 0.042)]
    vein = Group(tube([(0, y, 0), (0.04, y + 0.09, 0)], [0.014, 0.011], "lime_pale", 4) for y in (0.25, 0.41, 0.56))
    sprig = tube(curve([(0, GUARD, 0), (0.08, 0.07, 0), (0.125, 0.15, 0)], 4), [0.012, 0.03, 0], "lime", 6, flatten=0.6)
    petals = ball((0, 0.027, 0), (0.017, 0.02, 0.028), "pink", 6,
                  4).around(5, "z") + ball((0, 0, 0), (0.016, 0.016, 0.036), "yellow", 6, 4)
    return Group([straight(widths, "green", "lime"), tube([(0, GUARD, 0), (0, 0.8, 0)], [0.016, 0.01], "lime_pale", 4),
                  (vein + sprig).pair(), petals.move(0, 0.105, 0), grip("brown_light", "brown"),
                  ball((0, -0.095, 0), (0.025, 0.032, 0.025), "wood", 8, 5)])


def bone():
    stations = [(0.14, -0.03, 0.03), (0.4, -0.035, 0.035), (0.65, -0.035, 0.045), (0.83, -0.04, 0.025)]
    teeth = Group(cone((-0.02, y, 0), (-0.1, y - 0.035, 0), 0.03, "white", 5).scale((1, 1, 0.45))
                  for y in (0.29, 0.39, 0.49, 0.59, 0.69, 0.79))
    skull = ball((0, 0.145, 0), (0.058, 0.052, 0.042), "cream_pale", 10, 6) + box((0, 0.095, 0), (0.06, 0.04, 0.06),
                                                                                  "cream_light", 0.01)
    sockets = ball((0.023, 0.14, 0.034), (0.016, 0.018, 0.01), "purple_dark", 6, 3).pair().around(2)
    knuckle = tube([(0, 0.1, 0), (0.11, 0.1, 0)], 0.014, "cream", 5) + Group(
        ball((0.115, 0.1 + dy, 0), 0.02, "cream_light", 6, 4) for dy in (-0.015, 0.015))
    return Group([steel(stations, -0.045, "cream", "cream_pale", True, 0.028), teeth, skull, sockets,
                  (knuckle + ball((0.016, -0.09, 0), 0.023, "cream_light", 6, 4)).pair(),
                  grip("purple", "purple_dark")])


def candy():
    sides, rings = 8, 18
    heights = [GUARD + (0.9 - GUARD) * i / rings for i in range(rings + 1)]
    cane = loft([[(sin(a) * (0.047 - 0.02 * y), y, cos(a) * (0.036 - 0.016 * y))
                  for a in (2 * pi * side / sides + y * 15 for side in range(sides))] for y in heights]
                + [[(0, TIP, 0)]],
                "white", crease=70)
    cane.colors = ["red" if face % 4 < 2 else "white" for face in range(len(cane.faces))]
    crook = tube([(0.04 - cos(pi * i / 6) * 0.04, -0.075 - sin(pi * i / 6) * 0.05, 0) for i in range(7)]
                 + [(0.08, -0.05, 0)],
                 0.018, ["white", "red"], 6)
    wrapper = tube([(0.04, 0.1, 0), (0.125, 0.1, 0)], [0.01, 0.05], "mint", 8, crease=20).scale((1, 1, 0.5))
    return Group([cane, crook, wrapper.pair(), ball((0, 0.1, 0), (0.058, 0.044, 0.044), "pink", 10, 6),
                  grip("white", "red")])


def frost():
    widths = [(GUARD, 0.03), (0.26, 0.07), (0.25, 0.042), (0.48, 0.068), (0.47, 0.04), (0.7, 0.06), (0.69, 0.036),
              (0.8, 0.036)]
    spurs = shard((0, 0.08, 0), (0.14, 0.17, 0), 0.026, "ice_light") + shard((0, 0.1, 0), (0.11, 0.055, 0), 0.02, "ice")
    return Group([straight(widths, "cyan", "ice_pale", thickness=0.028), spurs.pair(),
                  star(0.06, 0.075, "white", 6, 0.45).move(0, 0.11, 0), grip("blue_dark", "ice"),
                  shard((0, -0.07, 0), (0, -0.14, 0), 0.03, "ice_light")])


def bolt():
    outline = [(-0.025, GUARD), (-0.075, 0.42), (-0.025, 0.4), (-0.07, 0.69), (-0.02, 0.67), (-0.01, TIP),
               (0.075, 0.58),
               (0.022, 0.6), (0.085, 0.31), (0.025, 0.33), (0.03, GUARD)]
    flash = extrude(outline, 0.026, "yellow_light", 0.011).paint("gold", lambda c, n: abs(n.z) < 0.95)
    cloud = Group(ball((x, y, 0), radius, color, 8, 5) for x, y, radius, color in
                  ((0, 0.115, 0.048, "slate_pale"), (0.055, 0.1, 0.036, "slate_light"),
                   (-0.055, 0.1, 0.036, "slate_light"),
                   (0.095, 0.092, 0.024, "slate"), (-0.095, 0.092, 0.024, "slate")))
    return Group([flash.material("Glow"), cloud, grip("navy", "yellow"),
                  star(0.04, 0.04, "yellow", 4).move(0, -0.1, 0)])


def beam():
    light = straight([(0.16, 0.025), (0.22, 0.045), (0.84, 0.045), (0.91, 0.03)], "white", "magenta_light", bevel=0.3)
    prong = extrude([(0.02, 0.075), (0.085, 0.11), (0.095, 0.2), (0.07, 0.3), (0.062, 0.17), (0.02, 0.14)], 0.036,
                    "navy", 0.008)
    lamps = Group(lathe([(0.028, y), (0.028, y + 0.012)], "cyan_light", 8) for y in (0.062, -0.085))
    return Group([(light + lamps + gem(0, 0.125, 0.022, "cyan_light", 0.1)).material("Glow"), prong.pair(),
                  lathe([(0.02, 0.07), (0.036, 0.1), (0.036, 0.17)], "steel_light", 8), grip("navy_dark", "steel"),
                  lathe([(0.016, -0.115), (0.026, -0.1), (0.026, -0.08)], "steel_light", 8)])


def flame():
    heights = [GUARD + i * 0.05 for i in range(17)]
    waves = [(y, 0.02 * sin(y * 23), 0.066 * sin(pi * (0.2 + 0.78 * y)) ** 0.8) for y in heights]
    fire = steel([(y, x - half, x + half) for y, x, half in waves], 0.025, "lava_pale", "lava", True, bevel=0.3)
    licks = Group(tube(curve([(side * 0.035, y, 0), (side * 0.11, y + 0.04, 0), (side * 0.085, y + 0.15, 0)], 3),
                       [0.028, 0.017, 0],
                       ["lava", "lava_dark", "lava_dark"], 4).scale((1, 1, 0.3))
                  for side, y in ((1, 0.3), (-1, 0.43), (1, 0.57), (-1, 0.2)))
    horn = tube(curve([(0, 0.1, 0), (0.12, 0.05, 0), (0.135, 0.19, 0)], 5), [0.032, 0.022, 0], "basalt", 6)
    return Group([(fire + licks + gem(0, 0.1, 0.04, "lava_light", 0.13)).material("Glow"), horn.pair(),
                  grip("basalt_dark", "red"), shard((0, -0.07, 0), (0, -0.135, 0), 0.03, "lava", 5)])


def royal():
    widths = [(GUARD, 0.06), (0.2, 0.066), (0.25, 0.045), (0.72, 0.055), (0.78, 0.08)]
    wing = Group(tube(curve([(0.01, 0.095, 0), (reach * 0.7, 0.07, 0), (reach, y, 0)], 3), [0.016, 0.024, 0], color, 5)
                 for reach, y, color in ((0.17, 0.22, "white"), (0.175, 0.14, "snow"), (0.14, 0.07, "white")))
    jewels = Group(gem(0, y, 0.028, color, 0.075)
                   for y, color in ((0.22, "cyan"), (0.34, "red"), (0.46, "cyan"), (0.77, "red")))
    crown = lathe([(0.032, -0.11), (0.022, -0.075)], "gold", 8) + cone((0, -0.105, 0.024), (0, -0.14, 0.034), 0.012,
                                                                       "gold_light", 4).around(5)
    return Group([straight(widths, "gold", "gold_pale", thickness=0.024), wing.pair(), jewels, crown,
                  ball((0, 0.105, 0), (0.05, 0.045, 0.032), "gold_light", 8, 5), gem(0, 0.105, 0.032, "red", 0.11),
                  grip("purple", "gold")])


def dragon():
    stations = [(0.16, -0.035, 0.035), (0.32, -0.07, 0.025), (0.36, -0.052, 0.022), (0.54, -0.09, 0.018),
                (0.58, -0.068, 0.02),
                (0.74, -0.078, 0.036), (0.86, -0.025, 0.058)]
    fins = Group(cone((x, y, 0), (x + 0.085, y + 0.085, 0), 0.036, "gold_light", 4).scale((1, 1, 0.3))
                 for x, y in ((0.012, 0.34), (0.005, 0.46), (0.005, 0.58), (0.02, 0.7)))
    head = ball((0, 0.125, 0), (0.058, 0.055, 0.044), "red", 8, 5)
    jaw = tube([(0.028, 0.13, 0), (0.056, 0.2, 0), (0.06, 0.26, 0)], [0.036, 0.028, 0.014], "red", 6)
    fang = cone((0.055, 0.24, 0), (0.015, 0.265, 0), 0.017, "white", 4)
    wing = extrude([(0.04, 0.1), (0.11, 0.2), (0.2, 0.21), (0.165, 0.15), (0.18, 0.09), (0.13, 0.095), (0.115, 0.045)],
                   0.014, "purple")
    spar = tube([(0.04, 0.1, 0), (0.11, 0.2, 0), (0.22, 0.215, 0)], [0.015, 0.013, 0], "red_dark", 4)
    eyes = ball((0.024, 0.135, 0.035), (0.012, 0.018, 0.009), "yellow", 6, 3).turn(z=-25, about=(0.024, 0.135, 0))
    tail = tube(curve([(0, -0.07, 0), (0, -0.13, 0), (0.05, -0.14, 0)], 3), [0.025, 0.016, 0], "red", 6)
    return Group([steel(stations, 0.085, "navy", "teal_light", thickness=0.024), fins, head,
                  (jaw + fang + wing + spar).pair(),
                  eyes.pair().around(2).material("Glow"), tail, grip("red_dark", "gold")])


def add_outline(path):
    """Puts a dark, round-cornered rim behind the picture in a PNG."""
    image = bpy.data.images.load(str(path))
    pixels = numpy.array(image.pixels).reshape(ICON_SIZE, ICON_SIZE, 4)
    alpha, offsets = pixels[..., 3:], range(-OUTLINE_PIXELS, OUTLINE_PIXELS + 1)
    rim = numpy.max([numpy.roll(alpha, (x, y), (0, 1)) * numpy.clip(OUTLINE_PIXELS - numpy.hypot(x, y), 0, 1)
                     for x in offsets for y in offsets], axis=0)
    colors = pixels[..., :3] * alpha + numpy.array(OUTLINE_COLOR) * (1 - alpha)
    # A fresh image, because the render carries its timings and would differ every time.
    outlined = bpy.data.images.new("Icon", ICON_SIZE, ICON_SIZE, alpha=True)
    outlined.pixels = numpy.concatenate([colors, rim], axis=2).ravel().tolist()
    outlined.filepath_raw, outlined.file_format = str(path), "PNG"
    outlined.save()


def write_icon(path, blade):
    """The blade on the diagonal, plumper than life so that it reads when small."""
    posed = blade.scale((1.45, 1, 1.45)).turn(y=12).turn(z=45)
    points = numpy.array([point for shell in posed.shells for point in shell.points])
    low, high = points.min(axis=0), points.max(axis=0)
    Model().mesh("Icon", posed.move(*-(low + high) / 2))
    path.parent.mkdir(parents=True, exist_ok=True)
    render(path, (0, 0, 5), (0, 0, 0), (ICON_SIZE, ICON_SIZE), height=max(high - low) * 1.1, transparent=True,
           samples=48)
    add_outline(path)


BLADES = (squire, cutlass, cleaver, leaf, bone, candy, frost, bolt, beam, flame, royal, dragon)
for index, make in enumerate(BLADES):
    upright = make()
    save(f"blades/blade_{index}", upright.warp(lambda p: (p.z, p.x, p.y)), mesh="Blade", budget=900)
    write_icon(CONTENT / "sprites" / "blades" / f"blade_{index}.png", upright)
