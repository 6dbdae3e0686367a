"""Props that the blade can cut. Each is one mesh, "Body", standing on the origin."""
from math import atan2, cos, pi, sin

from lib.figures import star
from lib.model import Model, save
from lib.shapes import ball, box, cone, curve, cylinder, extrude, lathe, loft, oval, tube
from lib.shell import Group


def crate():
    size, beam = 0.5, 0.075
    edge = (size - beam) / 2
    planks = Group(box((0, y, 0), (size - 0.04, 0.145, size - 0.04), color, 0.008)
                   for y, color in ((-0.145, "wood_light"), (0, "wood_pale"), (0.145, "wood_light")))
    side = Group([box((edge, 0, edge), (beam, size - 0.02, beam), "wood"),
                  box((0, edge, edge), (size - 0.02, beam, beam - 0.004), "wood"),
                  box((0, -edge, edge), (size - 0.02, beam, beam - 0.004), "wood"),
                  box((0, 0, edge), (0.56, 0.065, 0.055), "wood").turn(z=45)])
    corners = Group(box((edge, y, edge), 0.1, "steel_dark", 0.014) for y in (-edge + 0.01, edge - 0.01))
    return (planks + (side + corners).around(4)).move(0, size / 2, 0)


def cask(height, radius, staves, hoop, lid):
    """A bulging body whose staves alternate in colour, with two hoops."""
    sides = 14
    profile = [(0.8, 0), (0.95, 0.22), (1, 0.5), (0.95, 0.78), (0.8, 1), (0.7, 1), (0.7, 0.95)]
    body = lathe([(r * radius, y * height) for r, y in profile], staves[0], sides, crease=40)
    body = body.paint(staves[1], lambda c, n: int((atan2(c.x, c.z) + pi) / (2 * pi) * sides) % 2)
    body = body.paint(lid, lambda c, n: n.y > 0.99 and c.y < height * 0.97)
    hoops = [((0.89, 0.08), (0.98, 0.19)), ((0.98, 0.81), (0.89, 0.92))]
    return body + Group(lathe([(r * radius, y * height) for r, y in ends], hoop, sides) for ends in hoops)


def bomb():
    target = Group(cylinder((0, 0.25, 0.15), (0, 0.25, 0.225 + i * 0.007), radius, color, 14)
                   for i, (radius, color) in enumerate(((0.125, "white"), (0.088, "black"), (0.05, "yellow"))))
    fuse = tube(curve([(0, 0.46, 0), (0, 0.6, 0), (0.07, 0.59, 0)]), 0.014, "cream_dark", 5)
    spark = star(0.06, 0.04, "yellow", 6, 0.45).move(0.085, 0.595, 0)
    return cask(0.5, 0.22, ("red", "red_light"), "iron_dark", "red_dark") + target.around(2) + fuse + spark


def melon():
    sides = 20
    fruit = ball((0, 0, 0), (0.18, 0.235, 0.18), "lime", sides, 9)
    fruit = fruit.paint("green_dark", lambda c, n: int((atan2(c.x, c.z) + pi) / (2 * pi) * sides) % 2)
    stalk = tube(curve([(0, 0.22, 0), (0, 0.29, 0), (0.04, 0.29, 0)], 3), [0.016, 0.009], "brown", 5)
    return (fruit + stalk).turn(z=-68, y=-15).move(0, 0.49, 0)


def stump():
    trunk = lathe([(0.21, 0), (0.165, 0.08), (0.16, 0.3), (0.135, 0.315), (0.08, 0.315), (0.06, 0.315)],
                  ["brown_light", "brown_light", "brown", "wood_pale", "wood_light"], 10, crease=35)
    root = tube([(0, 0.1, 0.1), (0, 0.045, 0.21), (0, 0, 0.29)], [0.07, 0.045, 0.015], "brown_light", 5)
    return trunk + root.around(5).turn(y=25)


def bamboo():
    def cane(height, joints):
        profile, step = [], height / joints
        for joint in range(joints):
            profile += [(0.052, joint * step), (0.043, joint * step + 0.025), (0.043, (joint + 1) * step - 0.025)]
        pole = lathe(profile + [(0.052, height)], ["lime_pale", "green_light", "green"], 8, crease=60)
        return pole.paint("cream", lambda c, n: n.y > 0.99)

    leaf = tube(curve([(0, 0, 0), (0.1, 0.1, 0), (0.22, 0.06, 0)], 3), [0.006, 0.032, 0.026, 0], "lime", 4)
    leaves = Group(leaf.turn(y=yaw).move(x, y, 0) for x, y, yaw in
                   ((0.03, 0.72, 10), (-0.03, 0.8, 170), (0.12, 0.55, -30), (-0.12, 0.46, 200)))
    tie = lathe([(0.1, 0.27), (0.107, 0.295), (0.1, 0.32)], "red", 10).scale((1.45, 1, 0.75))
    return cane(0.9, 4) + cane(0.74, 3).move(0.092, 0, -0.01) + cane(0.62, 3).move(-0.092, 0, -0.01) + leaves + tie


def pumpkin():
    def ribbed(p):
        groove = 1 + 0.06 * cos(8 * atan2(p.x, p.z))
        dimple = 0.05 * max(0, 1 - (p.x ** 2 + p.z ** 2) / 0.02)
        return p.x * groove, p.y - (dimple if p.y > 0 else 0), p.z * groove

    fruit = ball((0, 0, 0), (0.28, 0.23, 0.28), "orange", 32, 8, 0.85).warp(ribbed).move(0, 0.23, 0)
    fruit = fruit.paint("orange_light", lambda c, n: cos(8 * atan2(c.x, c.z)) > 0)
    stalk = tube(curve([(0, 0.39, 0), (0, 0.52, 0), (0.06, 0.56, 0)], 3), [0.05, 0.028, 0.025], "green_dark", 6)
    leaf = ball((-0.11, 0.465, 0.05), (0.1, 0.014, 0.065), "green", 7, 3).turn(x=18, about=(-0.11, 0.465, 0.05))
    return fruit + stalk + leaf


def dummy():
    post = cylinder((0, 0, 0), (0, 0.4, 0), 0.035, "wood_dark", 7) + lathe([(0.17, 0), (0.15, 0.05)], "wood", 10)
    skirt = lathe([(0.17, 0.23), (0.1, 0.36)], "yellow", 12)
    skirt = skirt.warp(lambda p: (p.x, p.y + 0.025 * cos(6 * atan2(p.x, p.z)), p.z))
    sack = ball((0, 0.48, 0), (0.165, 0.18, 0.135), "sand", 12, 6, 0.8)
    target = Group(cylinder((0, 0.49, 0.08), (0, 0.49, 0.138 + i * 0.005), radius, color, 12)
                   for i, (radius, color) in enumerate(((0.1, "red"), (0.068, "white"), (0.036, "red"))))
    arm = tube([(0.1, 0.57, 0), (0.3, 0.59, 0)], [0.06, 0.045], "sand", 7)
    straw = Group(cone((0.28, 0.59, 0), (0.4, 0.59 + dy, 0), 0.03, "yellow", 4) for dy in (-0.06, 0, 0.06))
    head = ball((0, 0.76, 0), (0.125, 0.115, 0.115), "sand_light", 12, 6, 0.85)
    stitch = box((0, 0, 0), (0.055, 0.014, 0.014), "brown_dark")
    eye = (stitch.turn(z=45) + stitch.turn(z=-45)).seat(head, 0.05, 0.775)
    mouth = box((0, 0, 0), (0.07, 0.013, 0.016), "brown_dark").seat(head, 0, 0.715)
    scarf = lathe([(0.1, 0.635), (0.112, 0.655), (0.09, 0.68)], "blue", 10)
    hat = lathe([(0.2, 0.83), (0.19, 0.845), (0, 0.96)], ["yellow_dark", "yellow"], 12)
    return Group([post, skirt, sack, target, (arm + straw + eye).pair(), head, mouth, scarf, hat])


def chest():
    def arch(width, x, grow, color):
        outline = [(cos(pi * i / 6) * (0.17 + grow), 0.24 + sin(pi * i / 6) * (0.15 + grow)) for i in range(7)]
        return extrude(outline, width, color, crease=40).turn(y=90).move(x, 0, 0)

    body = box((0, 0.12, 0), (0.48, 0.24, 0.33), "berry_dark", 0.01) + arch(0.48, 0, 0, "berry")
    band = box((0.19, 0.12, 0), (0.07, 0.24, 0.36), "gold", 0.008) + arch(0.07, 0.19, 0.014, "gold")
    rims = box((0, 0.235, 0), (0.5, 0.045, 0.37), "gold_light", 0.01) + box((0, 0.02, 0), (0.5, 0.04, 0.37), "gold",
                                                                            0.01)
    lock = extrude([(-0.06, 0.29), (0.06, 0.29), (0.06, 0.19), (0, 0.14), (-0.06, 0.19)], 0.04, "gold_light", 0.01)
    gem = loft([[(0, 0.225, 0)], [(x, y, 0.02) for x, y in oval(0, 0.225, 0.035, 0.045, 6)], [(0, 0.225, 0.045)]],
               "cyan", 1)
    return Group([body, band.pair(), rims, (lock + gem).move(0, 0, 0.18)])


barrel = cask(0.62, 0.24, ("wood", "wood_light"), "steel_dark", "wood_dark")
for name, shape in (("crate", crate()), ("barrel", barrel), ("bomb", bomb()), ("bamboo", bamboo()),
                    ("pumpkin", pumpkin()), ("dummy", dummy()), ("chest", chest())):
    save(f"props/{name}", shape, mesh="Body", budget=900)

model = Model()
model.mesh("Body", melon())
model.mesh("Stand", stump())
model.save("props/melon", budget=900)
