"""Renders what is in Blender's scene, coloured by the palette: previews and icons."""
from math import radians

import bpy
from mathutils import Vector

from . import CONTENT
from .space import to_blender


def _apply_palette(name):
    image = bpy.data.images.load(str(CONTENT / "sprites" / f"{name}.png"), check_existing=True)
    for material in bpy.data.materials:
        material.use_nodes = True
        tree = material.node_tree
        tree.nodes.clear()
        texture = tree.nodes.new("ShaderNodeTexImage")
        texture.image, texture.interpolation = image, "Closest"
        shader = tree.nodes.new("ShaderNodeEmission" if material.name.startswith("Glow") else "ShaderNodeBsdfDiffuse")
        tree.links.new(texture.outputs[0], shader.inputs[0])
        tree.links.new(shader.outputs[0], tree.nodes.new("ShaderNodeOutputMaterial").inputs[0])


def _pointed(data, position, direction):
    node = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(node)
    node.location = to_blender(position)
    node.rotation_euler = to_blender(direction).to_track_quat("-Z", "Y").to_euler()
    return node


def render(path, eye, target, size=(512, 512), fov=30, height=None, transparent=False, samples=12,
           palette="palette", light=(0.4, -0.7, -0.7)):
    """Writes a PNG. `fov` is vertical; giving the `height` of the view in units makes it orthographic."""
    _apply_palette(palette)
    scene = bpy.context.scene
    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.clip_start, lens.angle_y = "VERTICAL", 0.02, radians(fov)
    if height:
        lens.type, lens.ortho_scale = "ORTHO", height
    scene.camera = _pointed(lens, eye, Vector(target) - Vector(eye))
    sun = _pointed(bpy.data.lights.new("Sun", "SUN"), (0, 0, 0), light)
    sun.data.energy = 2.0
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (0.52, 0.58, 0.68, 1)

    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = samples, False, 2
    scene.render.threads_mode, scene.render.threads = "FIXED", 3
    scene.view_settings.view_transform = "Standard"
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent, scene.render.dither_intensity = transparent, 0
    # Dates and timings in the file would make every render differ.
    for setting in dir(scene.render):
        if setting.startswith("use_stamp"):
            setattr(scene.render, setting, False)
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    bpy.data.batch_remove([scene.camera, sun])
