/*
 * Paints text into a picture and shows it on a quad. Paint lays out the lines and stamps their
 * glyphs, and Repaint keeps the result until the text or a colour changes. Prepare gets its size
 * from HalfSize, which first brings the picture up to date, so that call must come before the
 * picture is used.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/Utf8.h"
#include "engine/render/Quads.h"
#include "engine/render/Texture.h"
#include "engine/render/overlay/Font.h"
#include "engine/render/overlay/TextLayout.h"

namespace Engine {
namespace {

// In pixels of the picture.
constexpr int kFontSize = 72;
constexpr int kOutline = 6;
constexpr int kLineHeight = 96;
constexpr int kMargin = 2 * kOutline;

// Blends a glyph into the picture. `pen` counts from the top-left corner.
void Stamp(Pixels& pixels, const GlyphImage& glyph, glm::ivec2 pen, const Color& color) {
    // The offset counts upwards to the glyph's bottom edge, while rows count downwards: with the
    // pen at y = 80, an offset of -2 and a height of 50, the top row is 80 + 2 - 50 = 32.
    const glm::ivec2 corner(pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.bitmap.size.y);
    // Clips the glyph to the picture, since Pixels throws outside it. A corner at x = -3 starts
    // with the glyph's column 3.
    const glm::ivec2 from = glm::max(-corner, 0);
    const glm::ivec2 to = glm::min(glyph.bitmap.size, glm::ivec2(pixels.width, pixels.height) - corner);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const float coverage = glyph.bitmap.At(x, y)[3] / 255.0f;
            const Color under = pixels.At(corner.x + x, corner.y + y);
            pixels.Set(corner.x + x, corner.y + y, Lerp(under, color, coverage));
        }
    }
}

Pixels Paint(const std::string& text, const Color& color, const Color& outlineColor) {
    Font& font = Font::Get(FontWeight::Black);
    const std::vector<TextLine> lines = BreakIntoLines(font, FromUtf8(text));
    // Needs at least one line; HalfSize turns empty text away before it gets here.
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;

    // Clear pixels carry the outline's colour, so that filtering leaves no fringe.
    Pixels pixels = Pixels::Filled(static_cast<int>(widest * kFontSize) + 2 * kMargin,
                                   static_cast<int>(lines.size()) * kLineHeight, outlineColor.WithAlpha(0));
    // All outlines go down before the first fill, or the outline of one glyph would cover the fill
    // of its neighbour.
    for (const int outline : {kOutline, 0}) {
        // Centres the capitals in the line: with a CapitalHeight of 0.75 they are 54 pixels tall,
        // and a baseline at (96 + 54) / 2 = 75 leaves 21 above and below.
        float baseline = (kLineHeight + font.CapitalHeight() * kFontSize) / 2;
        for (const TextLine& line : lines) {
            for (const auto& [character, x] : line.glyphs) {
                // Half of what a line lacks to the widest one is put before it, which centres it.
                const Vec2 pen(kMargin + (x + (widest - line.width) / 2) * kFontSize, baseline);
                Stamp(pixels, font.Rasterize(character, kFontSize, outline), glm::round(pen),
                      outline > 0 ? outlineColor : color);
            }
            baseline += kLineHeight;
        }
    }
    return pixels;
}

}  // namespace

void TextMesh::Describe(Schema<TextMesh>& schema) {
    schema.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("size", &TextMesh::size)
        .Field("color", &TextMesh::color)
        .Field("outlineColor", &TextMesh::outlineColor)
        .Field("faceCamera", &TextMesh::faceCamera);
}

// The length is in bytes, so characters beyond ASCII only make the box larger than needed.
Bounds TextMesh::WorldBounds() const {
    if (text.empty()) return {};
    // No character reaches farther than one font size, so the text need not be laid out for this.
    const float reach = static_cast<float>(text.size()) * size * glm::length(GetNode().WorldScale()) / 2;
    return {GetNode().Position() - reach, GetNode().Position() + reach};
}

void TextMesh::Repaint() {
    if (const Look look{text, color, outlineColor}; !picture || look != painted) {
        painted = look;
        // A new texture, not a changed one, so there is no need for MarkChanged.
        picture = std::make_shared<Texture>();
        picture->pixels = Paint(text, color, outlineColor);
    }
}

Vec2 TextMesh::HalfSize() {
    // The picture stays as it was, possibly null, and Prepare makes a quad without area.
    if (text.empty()) return Vec2(0);
    Repaint();
    // `size` is the length of kFontSize pixels: at 0.2, a picture 360 pixels wide spans 1 unit,
    // and half of that is 0.5.
    return Vec2(picture->pixels.width, picture->pixels.height) * (size / kFontSize / 2);
}

Geometry TextMesh::Prepare(const Transform& eye) {
    const Vec2 half = HalfSize();
    quad.Clear();
    AddQuad(quad, Vec3(0), kRight * half.x, kUp * half.y, kWhite);
    const Node& node = GetNode();
    return {.mesh = &quad,
            .model = faceCamera ? Compose(node.Position(), eye.Rotation(), node.WorldScale())
                                : node.LocalToWorld(),
            .texture = picture.get()};
}

}  // namespace Engine
