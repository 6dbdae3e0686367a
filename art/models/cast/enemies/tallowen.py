"""A tall, melting candle with flames for hair, wearing its own brass holder."""
from math import cos, radians, sin

from mathutils import Vector

from lib.shapes import curve, lathe, torus, tube
from lib.shell import SMOOTH, Group
from models.cast.lib.biped import Biped
from models.cast.lib.face import Mouth, brow, eyes

WAX = "skin_wax"
TOP = 0.83
candle = Biped(hip=(0.055, 0.15), shoulder=(0.14, 0.46), neck=0.5, reach=0.3)
candle.rig.bone("Flame", "Head", (0, TOP, 0), (0, 1.1, 0))


def flame(height):
    """Leans a yellow heart out of an orange tongue, so that both show from the front."""
    tongue = tube(curve([(0, 0, 0), (-0.15, 0.45, 0), (0.2, 0.65, 0), (0.02, 1, 0)], 5),
                  [0.1, 0.29, 0.27, 0.17, 0.08, 0], ["lava_light", "lava", "lava", "lava_dark", "lava_dark"],
                  8).shade(SMOOTH)
    heart = tube([(0, 0.04, 0.1), (-0.02, 0.2, 0.19), (0, 0.36, 0.19), (0.03, 0.62, 0.12)], [0.06, 0.17, 0.13, 0],
                 "lava_pale", 5).shade(SMOOTH)
    return (tongue + heart).scale(height)


def drip(angle, top, length, radius):
    x, z = sin(radians(angle)) * radius, cos(radians(angle)) * radius
    heights = top, top - length * 0.55, top - length * 0.85, top - length
    return tube([(x, y, z) for y in heights], [0.032, 0.017, 0.026, 0], WAX + "_pale", 6).shade(SMOOTH)


column = lathe([(0.135, 0.18), (0.115, 0.28), (0.115, 0.4), (0.125, 0.5), (0.135, 0.6), (0.14, 0.7),
                (0.14, TOP - 0.02)],
               WAX, 16)
candle.add("Hips Spine Head", column)
mouth = Mouth(column, 0.615, 0.085, 0.095, -0.022, lift=0.007)
candle.add("Spine Head", mouth.hollow(tongue="lava"), mouth.teeth((-0.55, 0, 0.55), 0.038, 0.018),
           mouth.teeth((-0.35, 0.35), 0.026, 0.015, lower=True))
rim = lathe([(0.135, -0.05), (0.162, -0.025), (0.15, 0.012), (0.1, 0.005), (0, -0.005)], WAX + "_pale", 12,
            SMOOTH).turn(z=7).move(0, TOP, 0)
candle.add("Head", rim,
           Group(drip(angle, TOP - 0.015, length, 0.142)
                 for angle, length in ((62, 0.19), (100, 0.12), (160, 0.25), (215, 0.15), (-95, 0.27), (-60, 0.12))),
           eyes(column, 0.058, 0.695, 0.049, iris="lava", tall=1.2, lid=WAX + "_dark", droop=0.5),
           brow(column, (0.012, 0.738), (0.105, 0.78), 0.016, "cocoa", 0.03).pair())
candle.add("Flame", flame(0.28).move(0, TOP - 0.01, 0.02),
           flame(0.22).turn(z=-38).move(0.045, TOP - 0.02, -0.01).pair())

dish = lathe([(0.08, 0.12), (0.19, 0.15), (0.225, 0.2), (0.205, 0.205), (0.17, 0.185), (0.13, 0.215)],
             ["gold_dark", "gold", "gold_light", "gold", WAX + "_pale"], 16)
candle.add("Hips", dish, torus((0, 0, 0), 0.055, 0.014, "gold", 8, 4).turn(x=90).move(-0.255, 0.22, -0.04),
           drip(25, 0.215, 0.12, 0.215), drip(-40, 0.215, 0.09, 0.215))
candle.add("Spine", drip(18, 0.43, 0.16, 0.11), drip(-35, 0.4, 0.1, 0.11))
candle.shapes = [shape.scale((1.2, 1, 1.1)) for shape in candle.shapes]
candle.arms([0.034, 0.03, 0.022, 0.028, 0.036], WAX, 6)
candle.fists(0.046, WAX + "_pale", fingers=2)
candle.legs([0.032, 0.026, 0.026], "gold_dark", 6)
candle.feet(0.052, 0.075, "gold")
candle.rig.bone("Ammo", "HandR", candle.hand, candle.hand + Vector((0, 0.1, 0)))
candle.add("Ammo", flame(0.17).move(candle.hand + Vector((0, 0.035, 0))))

candle.shoot = candle.shoot[0] | {"Ammo.scale": 1.6, "Flame.scale": 1.4}, candle.shoot[1] | {"Ammo.scale": 0.1}
candle.fallen |= {"Flame.scale": 0.1, "Ammo.scale": 0.1}
candle.muzzles = [("HandR", candle.hand)]
candle.save("tallowen")
