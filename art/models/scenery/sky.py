"""Clouds. They are white, and each setting tints them."""
from lib.shapes import lathe
from lib.shell import SMOOTH, Group
from models.scenery.lib.kit import save_kit


def cloud(*puffs):
    profile = [(0, 0), (0.92, 0.06), (1, 0.45), (0.62, 0.98), (0, 1.17)]
    return Group(lathe(profile, "white", 8, SMOOTH).scale(radius).move(x, 0, z) for x, z, radius in puffs)


save_kit("sky", cloud=cloud((0, 0, 1), (1.15, 0.2, 0.68), (-1.1, -0.1, 0.6)),
         cloud_long=cloud((-0.5, 0, 0.85), (0.6, 0.2, 0.7), (1.5, 0, 0.45), (-1.5, 0.1, 0.5)))
