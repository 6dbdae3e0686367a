"""The title picture: the horde charges down the meadow road. Phones show only its middle three fifths."""
import random
from math import cos, pi, sin

import bpy

from lib import CONTENT
from lib.model import Model
from lib.render import render
from lib.shapes import ball, box, cylinder, lathe, tube
from lib.shell import Group
from models.pictures.lib.staging import place

MEADOW = "scenery/meadow/"


def road():
    slabs = Group(box((x * 0.56 + row % 2 * 0.14 - 0.07, -0.03, 3.8 - row * 0.56), (0.52, 0.1, 0.52),
                      random.choice(("sand", "sand_light", "sand_light")), 0.025)
                  for row in range(26) for x in range(-2, 3))
    return Group([slabs, box((0, -0.06, -3.2), (3, 0.1, 15), "dirt"), cylinder((0, -1, 0), (0, -0.03, 0), 45, "grass", 32)])


def melon_half():
    """Its cut face looks along +Y."""
    def bowl(radius, color, lift):
        rim = [(radius * sin(step * pi / 12), -radius * cos(step * pi / 12)) for step in range(7)]
        return lathe(rim + [(radius * 0.98, lift), (0, lift)], color, 20)
    seeds = Group(ball((0.09 * cos(turn * pi / 4), 0.014, 0.09 * sin(turn * pi / 4)), (0.012, 0.005, 0.016), "iron_dark")
                  for turn in range(8))
    return Group([bowl(0.2, "leaf", 0.004), bowl(0.184, "lime_pale", 0.008), bowl(0.162, "red_light", 0.012), seeds])


def slash():
    """A melon in two, with the streak that parted it."""
    steps = [i / 24 for i in range(25)]
    streak = tube([(0.95 - 1.9 * t, -0.2 + 0.62 * t - 0.5 * (t - 0.5) ** 2, 0.1) for t in steps],
                  [0.002 + 0.035 * sin(pi * t ** 1.6) for t in steps], "white").material("Glow")
    juice = Group(ball((random.uniform(-0.36, 0.46), random.uniform(-0.16, 0.3), random.uniform(-0.1, 0.2)),
                       random.uniform(0.008, 0.022), "red_light") for _ in range(16))
    halves = [melon_half().turn(x=48, z=-28).move(0.2, -0.07, 0), melon_half().turn(x=128, z=-20).move(0.02, 0.24, -0.05)]
    return Group([streak, juice, *halves]).scale(0.62).move(0.02, 0.37, 2.7)


random.seed(4)
bpy.data.batch_remove(list(bpy.data.objects))
Model().mesh("Set", road(), slash())

place("enemies/boss_1:Bored2:0.8", (0, 0, -1.3), height=2.85)
place("enemies/grumlet_1:MeleeAttack:0.3", (-0.42, 0.1, 0.9), turn=(0, 12, 0))
place("enemies/grumlet_3:Run:0.1", (0.56, 0.08, 0.85), turn=(0, -14, 0))
place("enemies/purrox:Jump:0.3", (0.95, 0.95, -0.1), turn=(0, -16, -12))
place("enemies/yelpra:Jump:0.3", (-1.02, 0.85, -0.2), turn=(0, 20, 12))
place("enemies/woofen:Run:0.1", (-1.08, 0.02, 0.5), turn=(0, 22, 0))
place("enemies/plushor:Run:0.1", (1.2, 0.02, 0.35), turn=(0, -22, 0))
place("blades/blade_6", (-0.14, 0.3, 3), turn=(-90, 90, 0), scale=0.46, lean=30)

for side in (-1, 1):
    for index, (x, z) in enumerate(((2.9, -2.5), (3.4, -6), (5.2, -5), (4, -10), (7, -11))):
        place(MEADOW + ("blossom" if (index + side) % 3 == 0 else "oak"), (side * x, 0, z), height=random.uniform(2.8, 3.6))
    place(MEADOW + "banner", (side * 1.9, 0, -1.6), height=2.3)
    place(MEADOW + "bush", (side * 2.1, 0, -0.6), height=0.6)
    place(MEADOW + "hill", (side * 13, 0, -24), height=6)
    place(MEADOW + "mountain", (side * 11, 0, -38), height=15)

output = CONTENT / "sprites" / "title.png"
render(output, (0, 0.72, 4.6), (0, 1.12, 0), (1080, 1440), fov=52, transparent=True, samples=40)
print("wrote", output.name)
