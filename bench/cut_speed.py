#!/usr/bin/env python3
"""Times cut_bench against VTK's closed-surface clipper on tori from 500 to 100,000 triangles, or on meshes of
every kind.

Usage: bench/cut_speed.py [--vtk-threads N] [--kinds [NAME...] --] CUT_BENCH [CUT_BENCH...]

Each torus is cut through its hole, so each side's cap is a ring. With --kinds, the meshes of bench/cut_meshes.py
are cut instead, each by its own plane: all of them, or those whose names contain one of the NAMEs. VTK clips
once for each side, and both of its capped halves are counted, as cut_bench makes both in one cut. Needs
Debian's python3-vtk9.

A cut runs on one thread (the game cuts on several workers at once), and VTK is given one thread too, unless
--vtk-threads says otherwise: its threads make it up to twice as fast on small meshes, or not, as they come.

A busy machine slows both by turns, so the two take turns too: each size is timed in ROUNDS rounds, each round
timing VTK and then every cut_bench. The medians over the rounds are compared, and so are the fastest rounds:
where the machine makes a program half again as slow for a while, as it may, the fastest are what each does
when left to run.

A program that has just started, or waited, is often half again as slow for its first few tens of milliseconds,
until the machine gives its processor full time again. So in every round each side first works for about
WARM_SECONDS: VTK clips, and cut_bench cuts, and only what follows is timed.
"""
import json
import math
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import vtk

SIZES = [(25, 10), (50, 20), (100, 50), (200, 50), (250, 100), (500, 100)]  # columns, rows: 2 triangles each
PLANE = ((0.0, 0.0, 0.0), (0.3, 1.0, 0.2))
RUNS = 5
ROUNDS = 11
WARM_SECONDS = 0.15
TIMED = 5  # planes timed after the warm ones; cut_bench cuts each 5 times


def torus(columns, rows, major=0.35, minor=0.15):
    points = []
    for row in range(rows):
        b = 2 * math.pi * row / rows
        for column in range(columns):
            a = 2 * math.pi * column / columns
            r = major + minor * math.cos(b)
            points.append((r * math.cos(a), minor * math.sin(b), r * math.sin(a)))
    triangles = []
    for row in range(rows):
        for column in range(columns):
            p = row * columns + column
            q = row * columns + (column + 1) % columns
            s = ((row + 1) % rows) * columns + column
            t = ((row + 1) % rows) * columns + (column + 1) % columns
            # Outward facing, counter-clockwise seen from outside.
            triangles += [(p, s, t), (p, t, q)]
    return points, triangles


def write_glb(path, points, triangles):
    positions = b"".join(struct.pack("<3f", *p) for p in points)
    indices = b"".join(struct.pack("<3I", *t) for t in triangles)
    low = [min(p[i] for p in points) for i in range(3)]
    high = [max(p[i] for p in points) for i in range(3)]
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "name": "torus"}],
        "meshes": [{"name": "torus", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "mode": 4}]}],
        "buffers": [{"byteLength": len(positions) + len(indices)}],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(positions)},
            {"buffer": 0, "byteOffset": len(positions), "byteLength": len(indices)},
        ],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": len(points), "type": "VEC3", "min": low, "max": high},
            {"bufferView": 1, "componentType": 5125, "count": 3 * len(triangles), "type": "SCALAR"},
        ],
    }
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    binary = positions + indices
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def vtk_surface(points, triangles):
    vtk_points = vtk.vtkPoints()
    for p in points:
        vtk_points.InsertNextPoint(*p)
    cells = vtk.vtkCellArray()
    for t in triangles:
        cells.InsertNextCell(3, t)
    surface = vtk.vtkPolyData()
    surface.SetPoints(vtk_points)
    surface.SetPolys(cells)
    return surface


def vtk_halves(surface, plane):
    """Both capped halves."""
    point, normal = plane
    halves = []
    for sign in (1, -1):
        plane = vtk.vtkPlane()
        plane.SetOrigin(*point)
        plane.SetNormal(*(sign * n for n in normal))
        planes = vtk.vtkPlaneCollection()
        planes.AddItem(plane)
        clipper = vtk.vtkClipClosedSurface()
        clipper.SetInputData(surface)
        clipper.SetClippingPlanes(planes)
        clipper.GenerateFacesOn()
        clipper.Update()
        halves.append(clipper.GetOutput())
    return halves


def vtk_microseconds(surface, plane):
    """Median time of both capped halves, after clipping for WARM_SECONDS, and each half's cap area."""
    point, normal = plane
    warm_until = time.perf_counter() + WARM_SECONDS
    while time.perf_counter() < warm_until:
        vtk_halves(surface, plane)
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        halves = vtk_halves(surface, plane)
        times.append((time.perf_counter() - start) * 1e6)
    areas = [cap_area(half, point, normal) for half in halves]
    times.sort()
    return times[RUNS // 2], areas


def cap_area(half, point, normal):
    """The area of the half's triangles that lie in the plane."""
    length = math.sqrt(sum(n * n for n in normal))
    unit = [n / length for n in normal]
    total = 0.0
    triangles = vtk.vtkTriangleFilter()
    triangles.SetInputData(half)
    triangles.Update()
    mesh = triangles.GetOutput()
    for cell in range(mesh.GetNumberOfCells()):
        ids = mesh.GetCell(cell).GetPointIds()
        corners = [mesh.GetPoint(ids.GetId(i)) for i in range(3)]
        if all(abs(sum((c[i] - point[i]) * unit[i] for i in range(3))) < 1e-6 for c in corners):
            a, b, c = corners
            u = [b[i] - a[i] for i in range(3)]
            v = [c[i] - a[i] for i in range(3)]
            cross = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            total += math.sqrt(sum(x * x for x in cross)) / 2
    return total


def warm_planes(triangles):
    """How many lines of the plane cut_bench goes through, 5 cuts each, before it is timed: at least
    WARM_SECONDS, at a speed guessed on the fast side."""
    guessed_us = 20 + 0.015 * triangles
    return max(10, math.ceil(WARM_SECONDS * 1e6 / (5 * guessed_us)))


def bench_microseconds(bench, model, planes, warm):
    """The median of cut_bench's times for the repeated plane, less the warm ones, and its first result."""
    lines = subprocess.run([bench, str(model), str(planes)], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    results = [json.loads(line) for line in lines]
    times = sorted(result["us"] for result in results[warm:])
    return times[len(times) // 2], results[0]


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def compare(benches, folder, name, points, triangles, plane):
    """One line of the table: the mesh timed in ROUNDS rounds by VTK and by each cut_bench."""
    model = Path(folder) / "model.glb"
    planes = Path(folder) / "planes.txt"
    write_glb(model, points, triangles)
    surface = vtk_surface(points, triangles)
    warm = warm_planes(len(triangles))
    # In the file's coordinates, as VTK sees them: cut_bench mirrors the plane as its importer does the mesh.
    point, normal = plane
    planes.write_text((" ".join(str(x) for x in (*point, *normal)) + "\n") * (warm + TIMED))
    vtk_times = []
    bench_times = [[] for _ in benches]
    results = [None for _ in benches]
    for _ in range(ROUNDS):
        vtk_us, vtk_areas = vtk_microseconds(surface, plane)
        vtk_times.append(vtk_us)
        for i, bench in enumerate(benches):
            us, results[i] = bench_microseconds(bench, model, planes, warm)
            bench_times[i].append(us)
    line = f"{name:>36} {len(triangles):>9} {median(vtk_times):>9.0f}"
    extra = f"   vtk cap areas {vtk_areas[0]:.6f} {vtk_areas[1]:.6f}"
    for i in range(len(benches)):
        ours = median(bench_times[i])
        rounds = [v / b for v, b in zip(vtk_times, bench_times[i])]
        fastest = min(vtk_times) / min(bench_times[i])
        spread = f"({min(rounds):.1f}-{max(rounds):.1f})"
        line += f" {ours:>10.0f} {median(vtk_times) / ours:>6.1f} {fastest:>7.1f} {spread:<11}"
        areas = results[i].get("cap_area")
        if areas:
            extra += f"   bench cap areas {areas[0]:.6f} {areas[1]:.6f}"
        extra += f" pieces {results[i]['pieces']} open edges {results[i]['open_edges']}"
        if "refused" in results[i]:
            extra += f" refused: {results[i]['refused']}"
    print(line + extra, flush=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    arguments = sys.argv[1:]
    threads = 1
    if arguments[:1] == ["--vtk-threads"]:
        threads = int(arguments[1])
        arguments = arguments[2:]
    kinds = None
    if arguments[:1] == ["--kinds"]:
        end = arguments.index("--") if "--" in arguments else 1
        kinds = arguments[1:end]
        arguments = arguments[end + 1:]
    vtk.vtkSMPTools.Initialize(threads)
    benches = arguments
    header = f"{'mesh':>36} {'triangles':>9} {'vtk us':>9}" + "".join(
        f" {'bench' + str(i) + ' us':>10} {'x vtk':>6} {'fastest':>7}" + " " * 12 for i in range(len(benches)))
    print(header + "   (x vtk: of the medians; fastest: of the fastest rounds; then a round's lowest-highest)")
    with tempfile.TemporaryDirectory() as folder:
        if kinds is None:
            for columns, rows in SIZES:
                points, triangles = torus(columns, rows)
                compare(benches, folder, "torus", points, triangles, PLANE)
            return 0
        import cut_meshes
        for name, make, plane in cut_meshes.KINDS:
            if kinds and not any(kind in name for kind in kinds):
                continue
            mesh = make()
            compare(benches, folder, name, mesh.points, mesh.triangles, plane)
    return 0


if __name__ == "__main__":
    sys.exit(main())
