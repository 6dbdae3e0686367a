#include "engine/render/overlay/Font.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "engine/render/overlay/Surface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace Engine {

namespace {

// The library measures in whole pixels; at this size the rounding no longer shows.
constexpr int kMeasuringSize = 512;
constexpr std::array kStyleNames{"Regular", "Medium", "Bold", "Black"};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Face Open(FontWeight weight) {
    const auto file = Platform::FontFile(kStyleNames[static_cast<size_t>(weight)]);
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) {
        throw std::runtime_error(
            fmt::format("The font {} cannot be read ({}).", file.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox Measure(TTF_Font* face, char32_t glyph) {
    GlyphBox box;
    TTF_GlyphMetrics32(face, glyph, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

// Measures between two bars, so that ink reaching beyond a glyph's advance does not count.
int Width(TTF_Font* face, const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(face, ToUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
    return width;
}

// The library draws a glyph on a strip as high as a line. This adds the part of the strip that starts
// at `from` to the bitmap, leaving `inset` pixels free on each side.
void Stamp(TTF_Font* face, char32_t glyph, glm::ivec2 from, int inset, Bitmap& bitmap) {
    const Surface strip = ToRgba(Surface(TTF_RenderGlyph32_Blended(face, glyph, {255, 255, 255, 255})));
    if (!strip) return;
    const int width = std::min(bitmap.size.x - 2 * inset, strip->w - from.x);
    const int height = std::min(bitmap.size.y - 2 * inset, strip->h - from.y);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Bitmap::Pixel& pixel = bitmap.At(x + inset, y + inset);
            pixel.fill(
                static_cast<uint8_t>(std::min(255, pixel[3] + RgbaAt(strip, from.x + x, from.y + y)[3])));
        }
    }
}

}  // namespace

struct Font::Faces {
    Library library;
    Face measuring;
    Face drawing;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;

    explicit Faces(FontWeight weight) : measuring(Open(weight)), drawing(Open(weight)) {}
};

Font& Font::Get(FontWeight weight) {
    static std::array<std::unique_ptr<Font>, kStyleNames.size()> fonts;
    auto& font = fonts[static_cast<size_t>(weight)];
    if (!font) font = std::make_unique<Font>(weight);
    return *font;
}

Font::Font(FontWeight weight) : faces(std::make_unique<Faces>(weight)) {
    capitalHeight = static_cast<float>(Measure(faces->measuring.get(), U'H').top) / kMeasuringSize;
}

Font::~Font() = default;

float Font::Advance(char32_t glyph) {
    const auto [entry, isNew] = faces->advances.try_emplace(glyph);
    if (isNew)
        entry->second = static_cast<float>(Measure(faces->measuring.get(), glyph).advance) / kMeasuringSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = faces->kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        // The typeface keeps its kerning where only whole-text shaping finds it.
        TTF_Font* face = faces->measuring.get();
        const int apart = Width(face, {left}) + Width(face, {right}) - Width(face, {});
        entry->second = static_cast<float>(Width(face, {left, right}) - apart) / kMeasuringSize;
    }
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t glyph, int pixelSize, int outline) {
    TTF_Font* face = faces->drawing.get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);
    const GlyphBox box = Measure(face, glyph);
    if (box.right <= box.left || box.top <= box.bottom) return {};

    GlyphImage image{Bitmap(glm::ivec2(box.right - box.left, box.top - box.bottom) + 2 * outline),
                     glm::ivec2(box.left, box.bottom) - outline};
    const glm::ivec2 from(std::max(box.left, 0), std::max(TTF_FontAscent(face) - box.top, 0));
    Stamp(face, glyph, from, outline, image.bitmap);
    if (outline > 0) {
        // The library's outline is a hollow stroke along the glyph's edge.
        TTF_SetFontOutline(face, outline);
        Stamp(face, glyph, from, 0, image.bitmap);
    }
    return image;
}

}  // namespace Engine
