"""The meshes of every kind on which bench/cut_speed.py --kinds times the cutter, each with the plane that cuts it.

Each kind stands for a way in which a cut may be hard: a plate with many holes, whose cap is a polygon with a
hundred holes or more, or a row of small pieces; thin tubes and knots, cut into many small outlines; shells that
overlap, whose outlines cross; and meshes of 200,000 triangles and more. Every mesh is closed, faces outwards
and is made from integer lattices or repeated formulas, so that points that two faces share are equal bit for
bit. Nothing is random: the same run makes the same meshes.

Run alone, it writes them into a folder: bench/cut_meshes.py FOLDER, as NAME.glb and NAME.txt (the plane).
"""
import math
import sys
from pathlib import Path


class Mesh:
    """Points shared by key, and triangles that go counter-clockwise seen from outside."""

    def __init__(self):
        self.points = []
        self.triangles = []
        self.numbers = {}

    def point(self, key, position):
        number = self.numbers.get(key)
        if number is None:
            number = self.numbers[key] = len(self.points)
            self.points.append(position)
        return number

    def quad(self, a, b, c, d):
        self.triangles += [(a, b, c), (a, c, d)]

    def check_closed(self):
        """Every edge has exactly one triangle on each side, and the whole encloses a positive volume."""
        edges = {}
        for a, b, c in self.triangles:
            for edge in ((a, b), (b, c), (c, a)):
                edges[edge] = edges.get(edge, 0) + 1
        bad = [edge for edge, count in edges.items() if count != 1 or edges.get(edge[::-1]) != 1]
        if bad:
            raise ValueError(f"not closed at {len(bad)} edges")
        if signed_volume(self.points, self.triangles) <= 0:
            raise ValueError("faces inwards")
        return self


def signed_volume(points, triangles):
    total = 0.0
    for a, b, c in triangles:
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = points[a], points[b], points[c]
        total += ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)
    return total / 6


def join(meshes):
    """One mesh of several shells, which may overlap."""
    joined = Mesh()
    for mesh in meshes:
        first = len(joined.points)
        joined.points += mesh.points
        joined.triangles += [(a + first, b + first, c + first) for a, b, c in mesh.triangles]
    return joined


def slab(flat, thickness):
    """A flat shape, given as triangles that go counter-clockwise seen from +z, made a solid of the thickness."""
    mesh = Mesh()
    points, triangles = flat
    half = thickness / 2

    def at(number, top):
        x, y = points[number]
        return mesh.point((number, top), (x, y, half if top else -half))

    for a, b, c in triangles:
        mesh.triangles.append((at(a, True), at(b, True), at(c, True)))
        mesh.triangles.append((at(c, False), at(b, False), at(a, False)))
    # Edges that only one flat triangle has are the rim and the holes' walls.
    edges = set()
    for a, b, c in triangles:
        edges |= {(a, b), (b, c), (c, a)}
    for a, b in edges:
        if (b, a) not in edges:
            mesh.quad(at(b, True), at(a, True), at(a, False), at(b, False))
    return mesh.check_closed()


def plate_with_holes(holes_across, sides_of_a_hole, size=1.0, thickness=0.06, hole_share=0.6):
    """A square plate with holes_across by holes_across round holes, each of 4 * sides_of_a_hole sides."""
    m = sides_of_a_hole
    lattice = holes_across * m
    points = []
    numbers = {}
    triangles = []

    def corner(i, j):
        key = ("corner", i, j)
        if key not in numbers:
            numbers[key] = len(points)
            points.append((size * (i / lattice - 0.5), size * (j / lattice - 0.5)))
        return numbers[key]

    radius = hole_share * size / holes_across / 2
    for ci in range(holes_across):
        for cj in range(holes_across):
            i0, j0 = ci * m, cj * m
            # The cell's rim, counter-clockwise, on the lattice that neighbouring cells share.
            rim = ([(i0 + k, j0) for k in range(m)] + [(i0 + m, j0 + k) for k in range(m)] +
                   [(i0 + m - k, j0 + m) for k in range(m)] + [(i0, j0 + m - k) for k in range(m)])
            cx = size * ((ci + 0.5) / holes_across - 0.5)
            cy = size * ((cj + 0.5) / holes_across - 0.5)
            outer = [corner(i, j) for i, j in rim]
            inner = []
            for k, number in enumerate(outer):
                x, y = points[number]
                angle = math.atan2(y - cy, x - cx)
                numbers[("hole", ci, cj, k)] = len(points)
                inner.append(len(points))
                points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
            count = len(outer)
            for k in range(count):
                a, b = outer[k], outer[(k + 1) % count]
                c, d = inner[(k + 1) % count], inner[k]
                triangles += [(a, b, c), (a, c, d)]
    return slab((points, triangles), thickness)


def tube(path, count, sides, radius, closed=True):
    """A tube of the radius round path(t), t from 0 to 1, sampled count times; closed ends where it is open."""
    mesh = Mesh()

    def frame(t):
        p = path(t)
        q = path(t + 1e-4)
        tangent = normalized([q[i] - p[i] for i in range(3)])
        # Any direction across that the tangent never lies along; here, away from the z axis.
        side = normalized(cross(tangent, (p[0], p[1], p[2] + 3.0)))
        return p, side, cross(tangent, side)

    rings = count if closed else count + 1
    for ring in range(rings):
        p, u, v = frame(ring / count)
        for k in range(sides):
            a = 2 * math.pi * k / sides
            mesh.point((ring, k), tuple(p[i] + radius * (math.cos(a) * u[i] + math.sin(a) * v[i]) for i in range(3)))
    for ring in range(count):
        nxt = (ring + 1) % rings
        for k in range(sides):
            j = (k + 1) % sides
            mesh.quad(mesh.numbers[(ring, k)], mesh.numbers[(ring, j)], mesh.numbers[(nxt, j)],
                      mesh.numbers[(nxt, k)])
    if not closed:
        for ring, name in ((0, "start"), (count, "end")):
            centre = mesh.point(name, tuple(path(ring / count)))
            for k in range(sides):
                a, b = mesh.numbers[(ring, k)], mesh.numbers[(ring, (k + 1) % sides)]
                mesh.triangles.append((centre, b, a) if ring == 0 else (centre, a, b))
    if signed_volume(mesh.points, mesh.triangles) < 0:
        mesh.triangles = [(a, c, b) for a, b, c in mesh.triangles]
    return mesh.check_closed()


def normalized(v):
    length = math.sqrt(sum(x * x for x in v))
    return [x / length for x in v]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def torus_knot(p, q, major=0.3, minor=0.12):
    def path(t):
        a = 2 * math.pi * t
        r = major + minor * math.cos(q * a)
        return (r * math.cos(p * a), minor * math.sin(q * a), r * math.sin(p * a))
    return path


def spring(turns, radius=0.3, height=1.0):
    def path(t):
        a = 2 * math.pi * turns * t
        return (radius * math.cos(a), height * (t - 0.5), radius * math.sin(a))
    return path


def ball(divisions, centre=(0.0, 0.0, 0.0), radius=0.5, bumps=0.0):
    """A cube's faces on a lattice of divisions a side, pushed out to a sphere, with waves of height bumps."""
    mesh = Mesh()
    n = divisions

    def at(i, j, k):
        x, y, z = 2 * i / n - 1, 2 * j / n - 1, 2 * k / n - 1
        length = math.sqrt(x * x + y * y + z * z)
        x, y, z = x / length, y / length, z / length
        r = radius * (1 + bumps * math.sin(7 * x + 1) * math.sin(5 * y + 2) * math.sin(6 * z + 3))
        return mesh.point((i, j, k), (centre[0] + r * x, centre[1] + r * y, centre[2] + r * z))

    # Each face as the lattice point at (a, b) across it, counter-clockwise seen from outside.
    faces = [
        lambda a, b: (n, a, b), lambda a, b: (0, b, a),
        lambda a, b: (b, n, a), lambda a, b: (a, 0, b),
        lambda a, b: (a, b, n), lambda a, b: (b, a, 0),
    ]
    for face in faces:
        for a in range(n):
            for b in range(n):
                mesh.quad(at(*face(a, b)), at(*face(a + 1, b)), at(*face(a + 1, b + 1)), at(*face(a, b + 1)))
    if signed_volume(mesh.points, mesh.triangles) < 0:
        mesh.triangles = [(a, c, b) for a, b, c in mesh.triangles]
    return mesh.check_closed()


def blob(count, divisions, spread=0.35, seed=1):
    """Count balls whose shells overlap, as a model built of overlapping shells is."""
    balls = []
    state = seed
    for _ in range(count):
        values = []
        for _ in range(4):
            state = (state * 1103515245 + 12345) % 2**31
            values.append(state / 2**31)
        centre = tuple(spread * (2 * v - 1) for v in values[:3])
        balls.append(ball(divisions, centre, radius=0.12 + 0.15 * values[3], bumps=0.05))
    return join(balls)


# Name, what makes the mesh, and the plane: a point and a normal.
KINDS = [
    ("plate 144 holes, across", lambda: plate_with_holes(12, 4), ((0.0417, 0.0, 0.0), (1.0, 0.03, 0.2))),
    ("plate 144 holes, inside", lambda: plate_with_holes(12, 4), ((0.0, 0.0, 0.004), (0.01, 0.007, 1.0))),
    ("plate 400 holes, across", lambda: plate_with_holes(20, 6), ((0.025, 0.0, 0.0), (1.0, 0.02, 0.3))),
    ("plate 400 holes, inside", lambda: plate_with_holes(20, 6), ((0.0, 0.0, -0.003), (0.005, 0.01, 1.0))),
    ("plate 121 holes of 32 sides, across", lambda: plate_with_holes(11, 8),
     ((0.0455, 0.0, 0.0), (1.0, 0.01, 0.05))),
    ("knot 2,3 thin", lambda: tube(torus_knot(2, 3), 1500, 12, 0.02), ((0.0, 0.0, 0.0), (0.3, 1.0, 0.2))),
    ("knot 3,7 thin", lambda: tube(torus_knot(3, 7), 4000, 10, 0.012), ((0.01, 0.0, 0.0), (1.0, 0.1, 0.2))),
    ("spring 30 turns", lambda: tube(spring(30), 3000, 12, 0.01, closed=False),
     ((0.0, 0.0, 0.0), (1.0, 0.05, 0.1))),
    ("blob of 12 balls", lambda: blob(12, 12), ((0.0, 0.02, 0.0), (0.3, 1.0, 0.2))),
    ("blob of 60 balls", lambda: blob(60, 10, spread=0.5), ((0.0, -0.01, 0.0), (0.2, 1.0, 0.1))),
    ("ball 235k", lambda: ball(140, bumps=0.05), ((0.0, 0.03, 0.0), (0.3, 1.0, 0.2))),
    # Through rows of the lattice's corners, as a plane through a symmetric model's middle is.
    ("ball 235k, through corners", lambda: ball(140, bumps=0.05), ((0.0, 0.0, 0.0), (0.0, 1.0, 0.0))),
    ("knot 2,3 400k", lambda: tube(torus_knot(2, 3), 10000, 20, 0.05), ((0.0, 0.0, 0.0), (0.3, 1.0, 0.2))),
    ("blob 8 balls 470k", lambda: blob(8, 70, spread=0.25, seed=7), ((0.0, 0.0, 0.0), (0.3, 1.0, 0.2))),
]


def file_name(name):
    return "".join(c if c.isalnum() else "_" for c in name)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    from cut_speed import write_glb
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, make, (point, normal) in KINDS:
        mesh = make()
        write_glb(folder / f"{file_name(name)}.glb", mesh.points, mesh.triangles)
        (folder / f"{file_name(name)}.txt").write_text(" ".join(str(x) for x in (*point, *normal)) + "\n")
        print(f"{name}: {len(mesh.triangles)} triangles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
