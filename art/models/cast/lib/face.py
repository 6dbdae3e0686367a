"""Eyes, brows, mouths and teeth, seated on the front of a head. Paired features are modelled on the right."""
from mathutils import Vector

from lib.shapes import ball, cone, curve, lathe, loft, oval, patch, tube
from lib.shell import SMOOTH, Group


def on(surface, x, y, lift=0.0):
    """The point `lift` above the front of a surface."""
    point, outward = surface.front(x, y)
    return point + outward * lift


def eye(head, x, y, radius, iris="gold", white="white", pupil=0.33, tall=1.1, slit=False, lid=None, droop=0.35,
        slant=20, sides=12):
    """An eyeball that stares ahead. A `lid` of that colour hangs to `droop` radii above its middle, at a slant."""
    profile = [(0, -0.7), (1, 0), (0.86, 0.36), (pupil + 0.24, 0.57), (pupil, 0.66), (0, 0.7)]
    parts = lathe(profile, [white, white, white, iris, iris if slit else "black"], sides, SMOOTH).turn(x=90)
    if slit:
        parts += ball((0, 0, 0.62), (0.17, 0.56, 0.16), "black", 4, 4)
    point, outward = head.front(x, y)
    gaze = outward * 0.3 + Vector((0, 0, 1))
    parts += ball((0.17, 0.2, 0.68), (0.15, 0.15, 0.08), "white", 5, 2)
    parts = parts.scale((radius, radius * tall, radius)).aim(point - outward * radius * 0.05, gaze).bind("Eyes")
    if lid:
        cap = lathe([(1.1, droop), (0.92, 0.5 + droop * 0.55), (0.5, 1.05), (0, 1.15)], lid, 8, 70)
        parts += cap.scale((radius, radius * tall, radius * 0.78)).turn(z=slant).aim(point, gaze).bind("Eyes")
    return parts


def eyes(head, x, y, radius, slant=20, **style):
    return eye(head, x, y, radius, slant=slant, **style) + eye(head, -x, y, radius, slant=-slant, **style)


def stroke(surface, points, radii, color, lift=0.0, sides=4):
    """A raised line through (x, y) points: a scar, a seam, a lip."""
    return tube([on(surface, x, y, lift) for x, y in points], radii, color, sides, crease=100)


def brow(head, inner, outer, thickness, color, lift=0.022, arch=0.012):
    middle = (inner[0] + outer[0]) / 2, (inner[1] + outer[1]) / 2 + arch * 2
    return stroke(head, curve([inner, middle, outer], 3), [thickness * k for k in (0.75, 1.1, 1, 0.45)], color, lift, 5)


def ear(root, tip, width, color, inside, bend=0.03):
    """A pointed, leaf-shaped ear that faces forward."""
    length = (Vector(tip) - Vector(root)).length
    path = curve([(0, 0, 0), (0, -bend * 2, length / 2), (0, 0, length)], 4)
    outer = tube(path, [width * k for k in (0.55, 1, 0.85, 0.45, 0)], color, 8, 100).scale((0.4, 1, 1))
    inner = tube(path[:4], [width * k for k in (0, 0.62, 0.48, 0)], inside, 4, 100).scale((0.3, 1, 1))
    return (outer + inner.move(-width * 0.27, 0, 0)).aim(root, Vector(tip) - Vector(root))


class Mouth:
    """An open mouth whose corners rise by `smile`. Places along it run from -1 to 1, corner to corner."""
    def __init__(self, head, y, half_width, gape, smile, smirk=0.0, lift=0.005):
        self.head, self.y, self.half_width, self.gape = head, y, half_width, gape
        self.smile, self.smirk, self.lift = smile, smirk, lift

    def at(self, place, down=0.0):
        """(x, y) at a place, from the upper lip (down = 0) to the lower (1)."""
        upper = self.y + self.smile * place ** 2 + self.smirk * place
        return place * self.half_width, upper - down * self.gape * (1 - place ** 2) ** 0.6

    def hollow(self, color="wine_dark", tongue="berry_light"):
        def section(place):
            outside = [on(self.head, *self.at(place, down), self.lift) for down in (0, 0.5, 1)]
            return outside + [on(self.head, *self.at(place, 0.5), -self.gape)]

        corners = [[on(self.head, *self.at(side), self.lift)] for side in (-1, 1)]
        shape = loft([corners[0], *map(section, (-0.8, -0.45, 0, 0.45, 0.8)), corners[1]], color, 60)
        if tongue:
            outline = oval(*self.at(0, 0.76), self.half_width * 0.36, self.gape * 0.22, 8)
            shape += patch(self.head, outline, tongue, self.lift * 3.2)
        return shape

    def lip(self, radius, color, down=1):
        places = (-1, -0.82, -0.45, 0, 0.45, 0.82, 1)
        return stroke(self.head, [self.at(p, down) for p in places], [radius * 0.5, radius, radius, radius * 0.5],
                      color, self.lift / 2, 5)

    def teeth(self, places, length, radius, lower=False, blunt=False, color="cream_pale"):
        def tooth(place):
            x, y = self.at(place, lower)
            root = on(self.head, x, y, self.lift * 1.4)
            tip = on(self.head, x, y + (length if lower else -length), self.lift * 2.2)
            if blunt:
                return tube([root, tip], [radius, radius * 0.9], color, 6, flatten=0.45)
            return tube([root, tip], [radius, 0], color, 4, 100, flatten=0.6)

        return Group(map(tooth, places))

    def tusks(self, place, length, radius, color="cream_pale"):
        root = on(self.head, *self.at(place, 1))
        path = curve([root, root + Vector((0.2, 0.4, 0.45)) * length, root + Vector((0.2, 1, 0.4)) * length], 3)
        return tube(path, [radius, radius, radius * 0.65, 0], color, 6).pair()


def spikes(surface, rays, length, radius, color, sides=5):
    """Cones standing on a surface wherever the (origin, direction) rays meet it."""
    hits = (surface.hit(*ray) for ray in rays)
    return Group(cone(point - outward * radius / 2, point + outward * length, radius, color, sides)
                 for point, outward in hits)
