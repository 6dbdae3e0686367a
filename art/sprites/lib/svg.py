"""The interface's palette, and the few SVG shapes its sprites are made of. Lengths are canvas units."""
from collections import namedtuple
from math import cos, radians, sin
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[3] / "content" / "sprites" / "ui"

Ramp = namedtuple("Ramp", "light base dark")
INK = "#231a4a"
WHITE = "#ffffff"
GREEN = Ramp("#9cf04a", "#3fc52e", "#23902f")
GOLD = Ramp("#ffe45c", "#ffac1c", "#d9700f")
ORANGE = Ramp("#ffb054", "#ff7a24", "#c94c14")
BLUE = Ramp("#62dcff", "#2a9bf5", "#1c63c9")
RED = Ramp("#ff8a80", "#f5424f", "#b52046")
PURPLE = Ramp("#b88cff", "#8250f0", "#5730b8")
SLATE = Ramp("#8d86c4", "#6860a6", "#484080")
CREAM = Ramp("#fffaf0", "#ffeccb", "#e3b98a")
SNOW = Ramp(WHITE, "#e4e9ff", "#aab0e0")
# The width of the dark rim round everything.
RIM = 8


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{value:g}"' if isinstance(value, float)
                   else f' {name.replace("_", "-")}="{value}"' for name, value in values.items())


def element(tag, **values):
    return f"<{tag}{_attributes(values)}/>"


def group(*parts, **values):
    return "\n".join([f"<g{_attributes(values)}>", *parts, "</g>"])


def rect(x, y, width, height, radius, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def path(data, fill, **more):
    return element("path", d=data, fill=fill, **more)


def line(data, color, width, fill="none", **more):
    return path(data, fill, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **more)


def rimmed(data, fill, rim=RIM):
    """A filled shape inside the dark rim, with a heavier lower edge."""
    return "\n".join([line(data, INK, 2 * rim, INK, transform=f"translate(0 {rim / 2:g})"),
                      line(data, INK, 2 * rim, INK), path(data, fill)])


def rimmed_line(data, color, width, rim=RIM):
    return "\n".join([line(data, INK, width + 2 * rim, transform=f"translate(0 {rim / 2:g})"),
                      line(data, INK, width + 2 * rim), line(data, color, width)])


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(center, radius, degrees):
    """Clockwise from the top."""
    return center[0] + radius * sin(radians(degrees)), center[1] - radius * cos(radians(degrees))


def disc(x, y, radius):
    return f"M{x - radius} {y} a{radius} {radius} 0 1 1 {2 * radius} 0 a{radius} {radius} 0 1 1 {-2 * radius} 0Z"


_gradients = []


def _gradient(tag, geometry, stops):
    name = f"g{len(_gradients)}"
    body = "".join(element("stop", offset=f"{at}%", stop_color=color, stop_opacity=opacity)
                   for at, color, opacity in stops)
    _gradients.append(f'<{tag} id="{name}" {geometry}>{body}</{tag}>')
    return f"url(#{name})"


def downwards(*stops):
    """A gradient of (percent, colour, opacity) stops, for the next sprite to be saved."""
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)


def rightwards(*stops):
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)


def outwards(*stops):
    return _gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', stops)


def lit(ramp):
    return downwards((0, ramp.light, 1), (100, ramp.base, 1))


def save(name, width, height, *parts, border=None):
    """`border` makes it a nine-slice: one number, or "left bottom right top"."""
    slicing = f' data-border="{border}"' if border else ""
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}"{slicing}>']
    if _gradients:
        lines += ["<defs>", *_gradients, "</defs>"]
    _gradients.clear()
    FOLDER.mkdir(parents=True, exist_ok=True)
    (FOLDER / f"{name}.svg").write_text("\n".join([*lines, *parts, "</svg>\n"]))
