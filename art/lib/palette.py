"""The one palette that colours every model: a 16x16 grid of named, flat swatches. Run it to write the textures.

A ramp NAME gives four swatches: NAME_pale, NAME_light, NAME and NAME_dark. Models store a swatch's position, so
append to these tables and never reorder them.
"""
import struct
import zlib
from pathlib import Path

GRID = 16
SWATCH_PIXELS = 4
SHADES = ("_pale", "_light", "", "_dark")

# Rows 0-2: the only band in which the three textures differ. One ramp each for palette, palette_b and palette_c.
SKINS = {
    "skin_goblin": ("e4f59a 8fdc4e 55bd38 23702f", "ffe0a8 ff9a5c f0603a 96291f", "dcf7ff 86d4fa 45a4ec 22509c"),
    "skin_slinger": ("fff3b0 ffd24d f5a623 9c5416", "d9fbe4 72e6b8 2cbf96 14695e", "ffdcef ff96cb ee5ca8 8e2668"),
    "skin_charger": ("ffd9b0 ff8a66 ea4f3d 8a2226", "e8dcff b494fa 8760e6 452a8c", "f0f8a8 b4dc4a 80b52c 3f661c"),
    "skin_brute": ("d6f2ff 7cc4f2 4592dc 22488c", "e6f0b4 a4c860 6f9e3c 36561f", "ffd6c2 f58a76 d45048 74222c"),
    "skin_shaman": ("f2dcff c08cf5 9558dc 4c2888", "d4fff6 6ce6dc 26b8bc 12626e", "fff0b4 ffbe55 f28c26 924414"),
    "skin_ogre": ("f5eeb0 b2d05a 7fae3a 3c6122", "e2f4ff 9ccbee 649cd6 2e4e8a", "ffd8a8 f5875a d4502f 741f1e"),
    "skin_cat": ("fff4dc ffb85c f58a2a a04716", "f4f0ff a9a4cf 716c9e 35325a", "fff0f6 ffb0d2 f57ab0 9c3470"),
    "skin_dog": ("fff3de ecc08a cf9050 6e4226", "f2f6fc b4c2d8 7f90b0 3a4562", "ffdcb4 d9784e a8482f 50211c"),
    "skin_boar": ("ffc4b4 c4805e 96553c 4a2824", "ffe0e0 ffa8b4 ee7c92 8e3a58", "e6d6e6 8c92b8 5c628e 2a2c4c"),
    "skin_wax": ("fffdf0 fff0c8 f7d896 b07c48", "fff0f8 ffc8e4 f598c8 a04884", "f0fffc c0f5ea 84dcd2 348088"),
    "skin_plush": ("fff0e6 ffb0cc f27aaa 963468", "fff2d4 e6b070 c4843f 6e4020", "f0faff a4dcfa 68b4ee 2e5c9e"),
    "skin_bird": ("e0fffa 62e0dc 1fb0c4 14587e", "fff0e6 ff9eae f56282 962852", "fffad2 ffe05c f7b626 a85c14"),
}

# Rows 3-12.
RAMPS = {
    "red": "ffb3a8 ff6b5e e6353a 9c1c32",
    "orange": "ffd9a8 ffab4d ff8226 c4501a",
    "yellow": "fffac8 ffee70 ffd52e e0a21a",
    "lime": "eefcb4 c8f060 9cd932 649e22",
    "green": "bff5b8 6fdc72 34b552 1c743e",
    "teal": "bcf7ea 5ce0cc 1fb5ac 12707a",
    "cyan": "d2faff 84ecff 33cdf2 1a8cbf",
    "blue": "bcdcff 6eb0ff 3578ec 2248a8",
    "navy": "8c98d4 56629f 353d78 1e2148",
    "purple": "dcc4ff ad7ff7 7f45dc 4c2696",
    "magenta": "fcc4f5 f07ce6 d13cc0 8a2088",
    "pink": "ffe0ec ffadcd ff74a8 d1427e",
    "wine": "d9788c a83a58 771f40 451229",
    "cream": "fffdf2 fff2d0 f5dfa8 d4b47c",
    "tan": "ffe4cc ffc9a0 f2a878 c47850",
    "brown": "c9976c 9c6642 70432c 42271e",
    "wood": "f2cc94 dba360 b8763a 824c26",
    "gold": "fff3b0 ffd84f f7b21e bf7414",
    "steel": "f0f6ff c4d3e8 8fa2c2 5a6a8e",
    "iron": "7c819c 565a75 3b3d54 242436",
    "grey": "ececf0 c6c6d0 9696a6 666678",
    "stone": "e2dccf bfb7aa 958e88 676266",
    "grass": "c6ee7c 9add58 70c444 489c3c",
    "leaf": "96e07a 58c258 329c4c 1e6e44",
    "pine": "86cfae 45a383 267a68 17504e",
    "dirt": "e8c694 cc9e68 a6754a 754e36",
    "sand": "fff0c8 fadc9c eec078 d19a58",
    "clay": "fab98a ec8c58 cf623c 96402f",
    "cactus": "c4e6a0 8cc878 5aa566 387454",
    "water": "c8f6fa 7cdcf0 3cb4e6 2680c4",
    "snow": "ffffff f0f7ff d8e8fa aec6ea",
    "ice": "e4fcff b0ecfa 7ccff0 4c9cd6",
    "slate": "b8c4dc 8c9abc 66729a 444c72",
    "mint": "e4fff0 aef7d4 72e6b4 3cb890",
    "lilac": "f4e8ff dcc2fa bb98ee 8c68cc",
    "berry": "ffa0b8 f75c8a d92c68 941c54",
    "cocoa": "c49484 96604f 6b3c36 432428",
    "lava": "fff28c ffbe2e ff701a dc2f14",
    "basalt": "857088 5e4c68 41344e 281f34",
    "brick": "dc9488 b8615c 8e3f48 5c2836",
}

# Rows 13-15: single swatches.
SINGLES = {
    "white": "ffffff",
    "black": "16121f",
}


def _swatches(variant):
    ramps = {name: variants[variant] for name, variants in SKINS.items()} | RAMPS
    swatches = {name + shade: code for name, ramp in ramps.items() for shade, code in zip(SHADES, ramp.split())}
    swatches |= SINGLES
    assert len(swatches) <= GRID * GRID, "the palette is full"
    return swatches


_INDEX = {name: index for index, name in enumerate(_swatches(0))}


def uv(name):
    """The middle of a swatch, with v running upwards as in Blender."""
    row, column = divmod(_INDEX[name], GRID)
    return (column + 0.5) / GRID, 1 - (row + 0.5) / GRID


def _write_png(path, codes):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    codes = codes + ["808080"] * (GRID * GRID - len(codes))
    rows = [b"".join(bytes.fromhex(code) * SWATCH_PIXELS for code in codes[start:start + GRID])
            for start in range(0, len(codes), GRID)]
    pixels = b"".join((b"\0" + row) * SWATCH_PIXELS for row in rows)
    size = GRID * SWATCH_PIXELS
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9))
                     + chunk(b"IEND", b""))


def write_textures(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for variant, name in enumerate(("palette", "palette_b", "palette_c")):
        _write_png(folder / f"{name}.png", list(_swatches(variant).values()))


if __name__ == "__main__":
    write_textures(Path(__file__).resolve().parents[2] / "content" / "sprites")
