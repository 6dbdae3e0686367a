// The interface typeface: measures for laying text out, and pictures of glyphs at any size.
// It needs no GL context. Main thread only.
#pragma once

#include "engine/render/overlay/Bitmap.h"

#include <memory>

namespace Engine {

enum class FontWeight { Regular, Medium, Bold, Black };
constexpr const char* EnumNames(FontWeight) {
    return "Regular Medium Bold Black";
}

struct GlyphImage {
    // White, with the glyph's coverage as alpha.
    Bitmap bitmap;
    // From the pen's place on the baseline to the bitmap's bottom-left corner; y is up.
    glm::ivec2 offset{};
};

class Font {
public:
    // The shared font of a weight, opened on first use. Throws std::runtime_error when it is not installed.
    static Font& Get(FontWeight weight);
    explicit Font(FontWeight weight);
    ~Font();

    // Measures are fractions of the font size, so a text breaks into the same lines in every window.
    float CapitalHeight() const { return capitalHeight; }
    float Advance(char32_t glyph);
    float Kerning(char32_t left, char32_t right);

    // The glyph at a font size of `pixelSize`, grown by `outline` pixels all round.
    GlyphImage Rasterize(char32_t glyph, int pixelSize, int outline = 0);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    float capitalHeight = 0;
};

}  // namespace Engine
