"""Clouds. They are white, and each setting tints them."""
from lib.shell import Group
from models.scenery.lib.kit import puff, save_kit


def cloud(*puffs):
    lumps = Group(puff((x, radius * 0.3, z), radius, "white", sides=8, rings=5) for x, z, radius in puffs)
    return lumps.warp(lambda p: (p.x, p.y if p.y > 0 else p.y * 0.25, p.z))


save_kit("sky", cloud=cloud((0, 0, 1), (1.15, 0.2, 0.68), (-1.1, -0.1, 0.6)),
         cloud_long=cloud((-0.5, 0, 0.85), (0.6, 0.2, 0.7), (1.5, 0, 0.45), (-1.5, 0.1, 0.5)))
