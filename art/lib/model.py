"""Turns shapes, rigs and clips into Blender objects and writes them as .glb files."""
from math import radians

import bpy
from mathutils import Vector

from . import CONTENT, palette
from .rig import channels
from .shell import Group
from .space import TO_BLENDER, euler, to_blender

# Clips are sampled at this rate, so their durations and key moments are multiples of 0.025 s.
FPS = 40


class Model:
    """One .glb file. Making a Model empties Blender's scene, so finish one before starting the next."""

    def __init__(self, rig=None):
        for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.armatures, bpy.data.actions):
            bpy.data.batch_remove(list(collection))
        bpy.context.scene.render.fps = FPS
        self.rig, self.triangles = rig, 0
        self.armature = _armature(rig) if rig else None

    def mesh(self, name, *shapes, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
        """Adds one mesh object, placed relative to `parent`. In a model with a rig it is skinned."""
        shape = Group(shapes)
        self.triangles += shape.triangles()
        node = _node(name, _mesh(name, shape.shells), at, turn, parent or self.armature)
        if self.rig:
            self._skin(node, shape.shells)
        return node

    def empty(self, name, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
        return _node(name, None, at, turn, parent)

    def save(self, name, budget=None):
        """Writes content/models/NAME.glb, unless the model has more triangles than its budget."""
        if budget and self.triangles > budget:
            raise ValueError(f"{name} has {self.triangles} triangles; its budget is {budget}")
        path = CONTENT / "models" / f"{name}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        if self.rig:
            _animate(self.armature, self.rig.clips)
        bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_colors=False,
                                  export_image_format="NONE", export_nla_strips=True, export_force_sampling=True,
                                  export_optimize_animation_size=True)
        print(f"wrote {name}.glb: {self.triangles} triangles")

    def _skin(self, node, shells):
        groups = {name: node.vertex_groups.new(name=name) for name in self.rig.bones}
        points = ((point, shell.bones) for shell in shells for point in shell.points)
        for index, (point, bones) in enumerate(points):
            if not bones:
                raise ValueError(f"the shell at {point} is bound to no bone")
            for name, weight in self.rig.weights(point, bones).items():
                groups[name].add([index], weight, "REPLACE")
        node.modifiers.new("Skin", "ARMATURE").object = self.armature


def save(name, *shapes, mesh="Mesh", budget=None):
    """Writes a model that is one static mesh."""
    model = Model()
    model.mesh(mesh, *shapes)
    model.save(name, budget)


def _node(name, data, at=(0, 0, 0), turn=(0, 0, 0), parent=None):
    node = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(node)
    node.parent = parent
    node.location = to_blender(at)
    node.rotation_euler = (TO_BLENDER @ euler(*turn).to_matrix() @ TO_BLENDER.transposed()).to_euler()
    return node


def _mesh(name, shells):
    points, faces, owners = [], [], []
    for shell in shells:
        # The change of handedness reverses the winding.
        faces += [[len(points) + i for i in reversed(face)] for face in shell.faces]
        owners += [(shell, color) for color in shell.colors]
        points += map(to_blender, shell.points)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(points, [], faces)
    materials = list(dict.fromkeys(shell.material_name for shell in shells))
    for material in materials:
        mesh.materials.append(bpy.data.materials.get(material) or bpy.data.materials.new(material))

    mesh.uv_layers.new().data.foreach_set(
        "uv", [value for face, (_, color) in zip(faces, owners) for value in palette.uv(color) * len(face)])
    first_normal = {}
    for polygon, (shell, _) in zip(mesh.polygons, owners):
        polygon.use_smooth = True
        polygon.material_index = materials.index(shell.material_name)
        for loop in polygon.loop_indices:
            edge = mesh.loops[loop].edge_index
            neighbour = first_normal.setdefault(edge, polygon.normal.copy())
            mesh.edges[edge].use_edge_sharp = neighbour.angle(polygon.normal, 0) > radians(shell.crease)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, radians(180)
    return mesh


def _armature(rig):
    node = _node("Rig", bpy.data.armatures.new("Rig"))
    bpy.context.view_layer.objects.active = node
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, head, _) in rig.bones.items():
        bone = node.data.edit_bones.new(name)
        # An upright bone without roll is exported with no rotation.
        bone.head, bone.tail = to_blender(head), to_blender(head + Vector((0, 0.0625, 0)))
        bone.parent = node.data.edit_bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    return node


def _animate(armature, clips):
    armature.animation_data_create()
    for name, clip in clips.items():
        action = bpy.data.actions.new(name)
        poses = [clip.pose_at(frame / FPS) for frame in range(round(clip.duration * FPS) + 1)]
        for bone in armature.pose.bones:
            moves, turns, scales = zip(*(channels(pose, bone.name) for pose in poses))
            for before, after in zip(turns, turns[1:]):
                if before.dot(after) < 0:
                    after.negate()
            # A bone's own axes are the file's: the game's, mirrored in X.
            _key(action, bone, "location", [(-m.x, m.y, m.z) for m in moves])
            _key(action, bone, "rotation_quaternion", [(q.w, q.x, -q.y, -q.z) for q in turns])
            _key(action, bone, "scale", scales)
        track = armature.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)


def _key(action, bone, channel, samples):
    for index, values in enumerate(zip(*samples)):
        curve = action.fcurves.new(bone.path_from_id(channel), index=index, action_group=bone.name)
        curve.keyframe_points.add(len(values))
        curve.keyframe_points.foreach_set("co", [number for key in enumerate(values) for number in key])
        curve.update()
