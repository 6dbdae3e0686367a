"""Panels, buttons, bars and the light effects behind them."""
from lib.svg import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, RED, RIM, SLATE, SNOW, WHITE, circle, disc,
                     downwards, line, lit, outwards, path, polar, polygon, rect, rightwards, rimmed, save)


def slab(width, height, radius, ramp, lip):
    """A rounded block seen a little from above: shadow, rim, lower lip, lit face."""
    inner, body = radius - RIM, height - RIM
    return [rect(0, RIM, width, body, radius, INK, fill_opacity=0.3), rect(0, 0, width, body, radius, INK),
            rect(RIM, RIM, width - 2 * RIM, body - 2 * RIM, inner, ramp.dark),
            rect(RIM, RIM, width - 2 * RIM, body - 2 * RIM - lip, inner, lit(ramp))]


for name, ramp in dict(green=GREEN, gold=GOLD, blue=BLUE, red=RED, purple=PURPLE).items():
    save(f"button_{name}", 160, 160, *slab(160, 160, 46, ramp, 16),
         rect(18, 16, 124, 34, 17, WHITE, fill_opacity=0.3), line("M27 35 Q29 27 38 25", WHITE, 9, stroke_opacity=0.85),
         border="52 60 52 54")

save("panel", 260, 300, *slab(260, 300, 76, CREAM, 24),
     rect(19, 19, 222, 230, 57, "none", stroke=WHITE, stroke_width=6), border="90 116 90 90")
save("well", 120, 120, rect(0, 0, 120, 120, 44, CREAM.dark), rect(0, 9, 120, 111, 44, "#f6d9ab"), border=56)
save("stage", 240, 240, rect(0, 0, 240, 240, 52, INK), rect(RIM, RIM, 224, 224, 44, "#33247e"),
     rect(RIM, 20, 224, 212, 44, downwards((0, PURPLE.dark, 1), (100, PURPLE.base, 1))), border=68)
save("pill", 100, 88, rect(0, 0, 100, 88, 44, INK, fill_opacity=0.72), border="46 43")
save("bubble", 120, 120, rect(0, 0, 120, 120, 44, INK, fill_opacity=0.72), border=48)
save("tile_ready", 200, 200, *slab(200, 200, 44, BLUE, 14), rect(18, 16, 164, 30, 15, WHITE, fill_opacity=0.25), border=60)
save("tile_locked", 200, 200, *slab(200, 200, 44, SLATE, 14), border=60)
save("tile_equipped", 200, 200, *slab(200, 200, 44, GOLD, 14), rect(18, 16, 164, 30, 15, WHITE, fill_opacity=0.35), border=60)

for name, ramp in dict(purple=PURPLE, red=RED, gold=GOLD).items():
    tails = ["M130 62 L14 76 L56 130 L22 192 L170 176Z", "M770 62 L886 76 L844 130 L878 192 L730 176Z"]
    save(f"ribbon_{name}", 900, 210, *(rimmed(tail, ramp.dark) for tail in tails),
         path("M112 150 L170 178 V140Z M788 150 L730 178 V140Z", INK),
         rimmed("M104 30 Q450 -6 796 30 V160 Q450 130 104 160Z", ramp.dark),
         path("M104 30 Q450 -6 796 30 V146 Q450 116 104 146Z", lit(ramp)),
         line("M126 45 Q450 12 774 45", WHITE, 8, stroke_opacity=0.45))

save("bar_track", 80, 56, rect(0, 0, 80, 56, 28, INK), rect(RIM, RIM, 64, 40, 20, "#443a82"), border="30 27")
for name, ramp in dict(gold=GOLD, red=RED).items():
    radius = 20 if name == "gold" else 9
    save(f"bar_{name}", 60, 40, rect(0, 0, 60, 40, radius, lit(ramp)), rect(9, 6, 42, 8, 4, WHITE, fill_opacity=0.5),
         border=f"{radius + 4} 19")
save("bar_empty", 60, 40, rect(0, 0, 60, 40, 9, "#443a82"), border="13 19")

save("dot", 64, 64, circle(32, 32, 32, INK), circle(32, 32, 24, SLATE.base))
save("dot_reached", 64, 64, circle(32, 32, 32, INK), circle(32, 32, 24, lit(GREEN)), line("M21 33 l8 8 l14 -16", WHITE, 7))
save("dot_current", 92, 92, circle(46, 46, 46, INK), circle(46, 46, 38, WHITE), circle(46, 46, 30, lit(GOLD)),
     line("M39 33 L58 46 L39 59Z", INK, 6, INK))

save("switch_on", 190, 100, rect(0, 0, 190, 100, 50, INK), rect(RIM, RIM, 174, 84, 42, lit(GREEN)),
     circle(140, 50, 44, INK), circle(140, 50, 36, lit(SNOW)), line("M38 51 l13 13 l22 -26", WHITE, 11))
save("switch_off", 190, 100, rect(0, 0, 190, 100, 50, INK), rect(RIM, RIM, 174, 84, 42, SLATE.base),
     circle(50, 50, 44, INK), circle(50, 50, 36, lit(SNOW)), line("M120 36 l28 28 M148 36 l-28 28", SNOW.dark, 11))

# Seven segments of 104 units, one for each multiplier.
SEGMENTS = [BLUE, GREEN, GOLD, RED, GOLD, GREEN, BLUE]
save("spinner", 752, 150, rect(0, 0, 752, 150, 36, INK),
     *(part for i, ramp in enumerate(SEGMENTS) for part in (
         rect(14 + 104 * i, 12, 100, 126, 24, ramp.dark), rect(14 + 104 * i, 12, 100, 112, 24, lit(ramp)))))
save("needle", 96, 100, rimmed("M48 10 L84 62 Q88 84 66 84 H30 Q8 84 12 62Z", lit(ORANGE)),
     line("M44 32 L28 58", WHITE, 7, stroke_opacity=0.6))

CENTER = (200, 200)
save("rays", 400, 400, path(" ".join(polygon([CENTER, polar(CENTER, 200, a - 8), polar(CENTER, 200, a + 8)])
                                     for a in range(0, 360, 30)), outwards((0, WHITE, 1), (45, WHITE, 0.55), (100, WHITE, 0))))
save("glow", 128, 128, circle(64, 64, 64, outwards((0, WHITE, 1), (40, WHITE, 0.55), (100, WHITE, 0))))
save("backdrop", 16, 256, rect(0, 0, 16, 256, 0, downwards((0, "#7d4cec", 1), (45, "#4a2fae", 1), (100, "#2b1d6e", 1))))
save("sky", 16, 256, rect(0, 0, 16, 256, 0, downwards((0, "#2a7df0", 1), (35, "#58c8ff", 1), (65, "#dff8ff", 1))))
save("shade", 16, 128, rect(0, 0, 16, 128, 0, downwards((0, INK, 0), (100, INK, 0.9))))
save("ring", 260, 260, line(disc(130, 130, 112), INK, 34), line(disc(130, 130, 112), WHITE, 18))
# A square with a soft hole, to be tinted.
save("spotlight", 256, 256, rect(0, 0, 256, 256, 0, outwards((0, WHITE, 0), (62, WHITE, 0), (96, WHITE, 1))))
save("swipe", 560, 150, path("M6 140 Q250 -40 536 30 Q562 56 532 74 Q270 10 6 140Z",
                             rightwards((0, WHITE, 0), (60, WHITE, 0.85), (100, WHITE, 1))))

save("capsule_top", 340, 190, rimmed("M14 170 a156 156 0 0 1 312 0Z", lit(BLUE)),
     line("M62 116 Q80 66 130 48", WHITE, 18, stroke_opacity=0.7),
     line("M176 84 C176 54 224 54 224 84 C224 104 200 102 200 122 M200 145 v1", WHITE, 15, transform="translate(-24 0)"))
save("capsule_bottom", 340, 190, rimmed("M14 14 a156 156 0 0 0 312 0Z", lit(GOLD)),
     line("M30 56 l35 30 l35 -30 l35 30 l35 -30 l35 30 l35 -30 l35 30 l35 -30", ORANGE.base, 14))
print("wrote the interface's frames")
