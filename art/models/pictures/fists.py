"""The picture of the hands in the power-up offer."""
import bpy

from lib import CONTENT
from lib.render import render
from models.pictures.lib.staging import place

bpy.data.batch_remove(list(bpy.data.objects))
place("hand_right", (0.42, 0, 0), turn=(-8, 24, -14), height=0.56, centered=True)
place("hand_left", (-0.42, 0, 0), turn=(-8, -24, 14), height=0.56, centered=True)
output = CONTENT / "sprites" / "fists.png"
render(output, (0, 0.5, 5), (0, 0, 0), (640, 360), height=0.95, transparent=True, samples=64)
print("wrote", output.name)
