"""The logo: the game's name on an arch, cut through by a slash. Blender supplies the letters' outlines."""
import bpy

from sprites.lib.svg import GOLD, INK, ORANGE, WHITE, downwards, group, line, path, polygon, save

FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
WIDTH, HEIGHT = 1000, 340
MARGIN = 54
SLANT = 0.16
ARCH = 34
# The cut rises to the right through the middle, and the upper halves slide along it.
CUT_LEFT, CUT_RIGHT = 226, 98
SLIDE = "translate(9 -7)"


def letter_outlines(word):
    """Closed lists of points, each from (0, 0) at the bottom left to (1, 1) at the top right of the word."""
    bpy.ops.object.text_add()
    text = bpy.context.object.data
    text.body, text.font, text.fill_mode, text.resolution_u = word, bpy.data.fonts.load(FONT), "NONE", 5
    text.space_character = 1.04
    mesh = bpy.context.object.to_mesh()
    following = {edge.vertices[0]: edge.vertices[1] for edge in mesh.edges}
    width, height = (max(vertex.co[axis] for vertex in mesh.vertices) for axis in (0, 1))
    while following:
        outline, index = [], min(following)
        while index in following:
            outline.append((mesh.vertices[index].co.x / width, mesh.vertices[index].co.y / height))
            index = following.pop(index)
        yield outline


def arched(x, y):
    rise = y * 170
    return MARGIN - 14 + x * (WIDTH - 2 * MARGIN) + rise * SLANT, 268 - rise - ARCH * (1 - (2 * x - 1) ** 2)


def below_cut(point):
    return point[1] - (CUT_LEFT + (CUT_RIGHT - CUT_LEFT) * point[0] / WIDTH)


def clipped(outline, side):
    kept = []
    for start, end in zip(outline, outline[1:] + outline[:1]):
        a, b = side * below_cut(start), side * below_cut(end)
        if a >= 0:
            kept.append(start)
        if a * b < 0:
            kept.append(tuple(s + (e - s) * a / (a - b) for s, e in zip(start, end)))
    return kept


outlines = [[arched(*point) for point in outline] for outline in letter_outlines("BLADEWAY")]
lower, upper = (" ".join(polygon(part) for outline in outlines if (part := clipped(outline, side))) for side in (1, -1))


def rim(color, width, drop=0):
    return group(line(lower, color, width, color), line(upper, color, width, color, transform=SLIDE),
                 transform=f"translate(0 {drop})")


save("logo", WIDTH, HEIGHT, rim(WHITE, 62, 22), rim(WHITE, 62), rim(INK, 42, 22), rim(INK, 42),
     path(lower, ORANGE.dark, transform="translate(0 14)"), path(lower, ORANGE.dark, transform="translate(0 7)"),
     path(lower, downwards((0, GOLD.light, 1), (55, GOLD.base, 1), (100, ORANGE.base, 1))),
     path(upper, downwards((0, WHITE, 1), (45, "#fff6b0", 1), (100, GOLD.light, 1)), transform=SLIDE),
     path(polygon([(0, CUT_LEFT - 3), (620, 139), (WIDTH, CUT_RIGHT - 3), (620, 148)]), "#9ff0ff"))
print("wrote the logo")
