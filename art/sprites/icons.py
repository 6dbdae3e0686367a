"""The interface's icons, on a grid of 128 units unless they are pictures in their own right."""
from lib.svg import (BLUE, GOLD, GREEN, INK, PURPLE, RED, SNOW, WHITE, circle, disc, group, line, lit, path,
                     polar, polygon, rect, rimmed, rimmed_line, save)

MIDDLE = (64, 62)


def icon(name, *parts):
    save(name, 128, 128, *parts)


def star(center, outer, inner, points=5):
    return polygon(polar(center, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))


icon("coin", rimmed(disc(64, 62, 52), GOLD.dark), circle(64, 58, 48, lit(GOLD)), circle(64, 60, 36, "#ee9412"),
     line(star((64, 62), 25, 12), "#fff3a6", 6, "#fff3a6"), line("M27 46 Q33 27 51 20", WHITE, 6, stroke_opacity=0.8))
icon("star", rimmed(star((64, 66), 56, 30), lit(GOLD), 7), line("M60 34 L52 51 L33 54", WHITE, 6, stroke_opacity=0.8))
icon("star_empty", line(star((64, 66), 52, 28), "#dcb27f", 14, "#dcb27f"))
icon("sparkle", path("M64 2 Q70 58 126 64 Q70 70 64 126 Q58 70 2 64 Q58 58 64 2Z", WHITE))
icon("gear", rimmed(polygon(polar(MIDDLE, radius, tooth + turn) for tooth in range(0, 360, 45)
                            for radius, turn in ((38, -15), (51, -9), (51, 9), (38, 15))), lit(SNOW)),
     circle(*MIDDLE, 17, INK))
icon("close", rimmed_line("M34 32 L94 92 M94 32 L34 92", WHITE, 24))
icon("back", rimmed("M14 62 L60 18 V44 H110 V80 H60 V106Z", lit(SNOW)))
icon("retry", rimmed("M102 88 A46 46 0 1 1 96 29 L110 16 L113 60 L68 57 L81 44 A25 25 0 1 0 85 76Z", lit(SNOW), 7))
icon("check", rimmed(disc(64, 62, 50), lit(GREEN)), line("M40 64 l17 17 l31 -36", WHITE, 15))
icon("video", rimmed("M28 22 H100 Q116 22 116 38 V86 Q116 102 100 102 H28 Q12 102 12 86 V38 Q12 22 28 22Z", lit(SNOW)),
     line("M53 44 L83 62 L53 80Z", PURPLE.base, 9, PURPLE.base))
icon("lock", rimmed_line("M42 58 V40 a22 22 0 0 1 44 0 V58", SNOW.base, 12, 7),
     rimmed("M34 56 H94 Q104 56 104 66 V102 Q104 112 94 112 H34 Q24 112 24 102 V66 Q24 56 34 56Z", lit(GOLD), 7),
     circle(64, 78, 9, INK), line("M64 80 V96", INK, 8))
icon("dice", group(rimmed("M38 20 H90 Q106 20 106 36 V88 Q106 104 90 104 H38 Q22 104 22 88 V36 Q22 20 38 20Z", lit(SNOW)),
                   *(circle(x, y, 9, RED.base) for x, y in ((43, 41), (85, 41), (64, 62), (43, 83), (85, 83))),
                   transform="rotate(-12 64 62)"))
icon("music", rimmed("M42 26 L108 12 V82 a19 17 0 1 1 -13 -16 V38 L55 47 V95 a19 17 0 1 1 -13 -16Z", lit(PURPLE), 7))
icon("sound", rimmed("M12 44 H34 L64 18 V106 L34 80 H12Z", lit(BLUE), 7),
     rimmed_line("M84 46 Q94 62 84 78 M100 30 Q122 62 100 94", BLUE.light, 7, 5))
icon("vibration", rimmed("M50 12 H78 Q90 12 90 24 V100 Q90 112 78 112 H50 Q38 112 38 100 V24 Q38 12 50 12Z", lit(RED), 7),
     rect(47, 24, 34, 66, 5, WHITE), circle(64, 101, 5, INK),
     line("M20 36 l-10 13 l10 13 l-10 13 l10 13 M108 36 l10 13 l-10 13 l10 13 l-10 13", INK, 8))
icon("flag", rimmed_line("M26 16 V110", GOLD.light, 9, 7), rimmed("M34 18 H112 V76 H34Z", WHITE, 7),
     *(rect(34 + 19.5 * x, 18 + 19.3 * y, 19.5, 19.4, 0, INK) for x in range(4) for y in range(3) if (x + y) % 2))
icon("marker", rimmed(disc(64, 62, 46), WHITE), circle(64, 62, 36, lit(BLUE)), line("M55 44 L74 62 L55 80", WHITE, 13))
icon("skull", rimmed("M30 44 Q8 36 12 10 Q24 26 44 26Z M98 44 Q120 36 116 10 Q104 26 84 26Z", lit(GOLD), 6),
     rimmed("M64 18 C106 18 116 66 92 88 V104 Q92 112 84 112 H44 Q36 112 36 104 V88 C12 66 22 18 64 18Z", lit(SNOW), 7),
     path("M34 54 L58 64 Q56 80 44 78 Q32 74 34 54Z M94 54 L70 64 Q72 80 84 78 Q96 74 94 54Z M64 76 L71 89 H57Z", INK),
     circle(47, 68, 4, RED.base), circle(81, 68, 4, RED.base), line("M54 100 V112 M74 100 V112", INK, 5))

# The fingertip is at (78, 14).
save("hand", 200, 240,
     rimmed("M60 32 a18 18 0 0 1 36 0 V86 a15 15 0 0 1 30 6 a15 15 0 0 1 29 8 a14 14 0 0 1 28 8 V146 Q183 176 164 196 H80 "
            "Q56 178 20 130 Q10 114 24 106 Q40 100 60 128Z", lit(SNOW)),
     line("M96 88 V116 M126 94 V120 M155 102 V124", INK, 6),
     rimmed("M78 196 H166 Q172 196 172 202 V216 Q172 222 166 222 H78 Q72 222 72 216 V202 Q72 196 78 196Z", lit(BLUE)))
save("broken_heart", 360, 320,
     group(rimmed("M176 78 C140 10 30 30 30 126 C30 196 120 250 176 290 L160 226 L190 180 L150 130Z", lit(RED), 11),
           line("M62 120 Q64 80 102 72", WHITE, 15, stroke_opacity=0.7), transform="rotate(-5 176 290)"),
     group(rimmed("M184 78 C220 10 330 30 330 126 C330 196 240 250 184 290 L168 226 L198 180 L158 130Z", lit(RED), 11),
           transform="rotate(6 184 290) translate(4 0)"))
print("wrote the interface's icons")
