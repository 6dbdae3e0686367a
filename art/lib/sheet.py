"""The contact sheet behind art/preview: exported models side by side, each at rest or in a pose."""
import argparse
import sys
from math import ceil, radians

import bpy
import numpy
from mathutils import Matrix, Vector

from lib import CONTENT
from lib.render import render

numpy.bool = bool  # Blender's glTF importer still uses this alias.
MARGIN = 1.08


def load(subject):
    """The meshes of "MODEL" or "MODEL:CLIP:SECONDS", frozen in world space."""
    name, *moment = subject.split(":")
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=str(CONTENT / "models" / f"{name}.glb"))
    nodes = [node for node in bpy.data.objects if node not in before]
    for node in nodes:
        if node.animation_data:
            tracks = node.animation_data.nla_tracks
            node.animation_data.action = tracks[moment[0]].strips[0].action if moment else None
            if not moment and node.type == "ARMATURE":
                node.data.pose_position = "REST"
    frame, fraction = divmod(float(moment[1]) * bpy.context.scene.render.fps if moment else 0, 1)
    bpy.context.scene.frame_set(int(frame), subframe=fraction)
    graph, meshes = bpy.context.evaluated_depsgraph_get(), {}
    for node in nodes:
        if node.type == "MESH":
            meshes[node.name] = bpy.data.meshes.new_from_object(node.evaluated_get(graph))
            meshes[node.name].transform(node.matrix_world)
    bpy.data.batch_remove(nodes)
    return meshes


def show(mesh, location=(0, 0, 0)):
    node = bpy.data.objects.new(mesh.name, mesh)
    node.location = location
    bpy.context.scene.collection.objects.link(node)


def main():
    parser = argparse.ArgumentParser(prog="art/preview")
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("subjects", nargs="+", help="MODEL or MODEL:CLIP:SECONDS, such as enemies/purrox:Shoot:0.55")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--width", type=int, default=1200)
    parser.add_argument("--yaw", type=float, default=15)
    parser.add_argument("--pitch", type=float, default=8)
    parser.add_argument("--palette", default="palette")
    parser.add_argument("--fit", action="store_true", help="scale each model to fill its cell")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:])

    bpy.data.batch_remove(list(bpy.data.objects))
    view = Matrix.Rotation(radians(options.pitch), 4, "X") @ Matrix.Rotation(radians(options.yaw), 4, "Z")
    cells = []
    for subject in options.subjects:
        meshes = list(load(subject).values())
        points = numpy.array([view @ vertex.co for mesh in meshes for vertex in mesh.vertices])
        low, high = points.min(axis=0), points.max(axis=0)
        scale = 1 / max((high - low)[[0, 2]]) if options.fit else 1
        foot = Vector(((low[0] + high[0]) / 2, (low[1] + high[1]) / 2, low[2]))
        for mesh in meshes:
            mesh.transform(Matrix.Scale(scale, 4) @ Matrix.Translation(-foot) @ view)
        cells.append((meshes, (high - low) * scale))

    cell_width, _, cell_height = numpy.max([size for _, size in cells], axis=0) * MARGIN
    columns = min(options.columns, len(cells))
    width, height = columns * cell_width, ceil(len(cells) / columns) * cell_height
    for index, (meshes, _) in enumerate(cells):
        row, column = divmod(index, columns)
        for mesh in meshes:
            # Lower rows stand nearer, out of the shadow of those above.
            show(mesh, ((column + 0.5) * cell_width - width / 2, -4 * row * cell_height,
                        height / 2 - (row + 0.97) * cell_height))
    render(options.output, (0, 0, 10 * max(width, height)), (0, 0, 0), height=height, palette=options.palette,
           size=(options.width, round(options.width * height / width)))


if __name__ == "__main__":
    main()
