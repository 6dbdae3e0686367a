"""A small modelling library over Blender. Everything is written in game coordinates: +X right, +Y up, +Z forward."""
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
