// Breaks a text into lines and places its glyphs. Lengths are fractions of the font size.
#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

class Font;

struct TextLine {
    struct Glyph {
        char32_t character;
        // From the start of the line.
        float x;
    };

    std::vector<Glyph> glyphs;
    float width = 0;
};

// Lines end at line breaks, and between words where they would grow beyond `maxWidth`.
// A word too long for any line keeps a line to itself. There is always at least one line.
std::vector<TextLine> BreakIntoLines(Font& font, std::u32string_view text, float maxWidth = kInfinity,
                                     float letterSpacing = 0);

}  // namespace Engine
