"""Puts exported models into Blender's scene, for pictures."""
import numpy
from mathutils import Matrix, Vector

from lib.sheet import load, show
from lib.space import TO_BLENDER, euler, to_blender


def place(subject, at, turn=(0, 0, 0), scale=1, height=None, lean=0, centered=False):
    """`subject` is "MODEL" or "MODEL:CLIP:SECONDS". It is scaled, or fitted to `height`, turned, and then leans to the left."""
    meshes = list(load(subject).values())
    points = numpy.array([vertex.co for mesh in meshes for vertex in mesh.vertices])
    low, high = points.min(axis=0), points.max(axis=0)
    rotation = TO_BLENDER @ (euler(z=lean) @ euler(*turn)).to_matrix() @ TO_BLENDER.inverted()
    pose = rotation.to_4x4() @ Matrix.Scale(height / (high - low)[2] if height else scale, 4)
    if centered:
        pose @= Matrix.Translation(-Vector(low + high) / 2)
    for mesh in meshes:
        mesh.transform(pose)
        show(mesh, to_blender(at))
