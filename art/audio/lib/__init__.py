"""Shared code for the sound scripts: `synth` makes and mixes signals, `voices` holds the instruments."""
