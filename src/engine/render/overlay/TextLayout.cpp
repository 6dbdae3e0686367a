#include "engine/render/overlay/TextLayout.h"

#include "engine/render/overlay/Font.h"

#include <algorithm>

namespace Engine {

namespace {

TextLine PlaceGlyphs(Font& font, std::u32string_view text, float letterSpacing) {
    TextLine line;
    for (const char32_t character : text) {
        if (!line.glyphs.empty()) {
            line.width += font.Kerning(line.glyphs.back().character, character) + letterSpacing;
        }
        line.glyphs.push_back({character, line.width});
        line.width += font.Advance(character);
    }
    return line;
}

// How many glyphs stay on the line: up to the last space that fits, else up to the first space.
size_t FindBreak(const TextLine& line, float maxWidth) {
    size_t end = line.glyphs.size();
    if (line.width <= maxWidth) return end;
    for (size_t i = 1; i < line.glyphs.size(); ++i) {
        if (line.glyphs[i].character != U' ') continue;
        if (line.glyphs[i].x <= maxWidth || end == line.glyphs.size()) end = i;
    }
    return end;
}

}  // namespace

std::vector<TextLine> BreakIntoLines(Font& font, std::u32string_view text, float maxWidth,
                                     float letterSpacing) {
    std::vector<TextLine> lines;
    for (size_t start = 0; start <= text.size();) {
        const std::u32string_view rest = text.substr(start, text.find(U'\n', start) - start);
        const size_t length = FindBreak(PlaceGlyphs(font, rest, letterSpacing), maxWidth);
        lines.push_back(PlaceGlyphs(font, rest.substr(0, length), letterSpacing));
        // The space or line break at which a line ends belongs to no line.
        start += length + 1;
    }
    return lines;
}

}  // namespace Engine
