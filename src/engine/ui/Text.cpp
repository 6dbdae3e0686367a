/*
 * Breaks a string into lines that suit a rectangle, shrinking the letters if asked, and paints
 * them as glyph quads. Drawing and both measuring methods start with BreakLines, which keeps its
 * result until something in `shape` changes. The lines are measured in fractions of the font size,
 * so their lengths become canvas units only when multiplied by `fittedSize`.
 */
#include "engine/ui/Text.h"

#include "engine/content/Schema.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kShrinkStep = 0.95f;
// Larger glyphs are drawn magnified, so that they cannot flood the atlas.
constexpr float kLargestGlyphPixels = 320;
// The cursor, in fractions of the font size from a point of the baseline.
constexpr Rect kCaret{{0, -0.15f}, {0.06f, 0.8f}};

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("size", &Text::size)
        .Field("weight", &Text::weight)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow)
        .Field("shadowColor", &Text::shadowColor)
        .Handler("SetText", &Text::SetText)
        .Check([](const Text& label) {
            // The fitted size is one of these two or lies between them, and both line breaking and
            // glyph drawing divide by it.
            if (label.size <= 0 || label.minSize <= 0) return "expected sizes above zero";
            return label.outline < 0 || label.outline > label.size
                       ? "expected an outline between 0 and the size"
                       : "";
        });
}

float Text::FittedSize() {
    BreakLines(LocalRectOf(GetNode()));
    return fittedSize;
}

Vec2 Text::Extent() {
    BreakLines(LocalRectOf(GetNode()));
    return LinesExtent();
}

// Colours, alignment and the rectangle's position are left out of the comparison, as they don't
// alter the breaks. A new field that does must join Shape, or a change to it would leave the old
// lines standing.
void Text::BreakLines(const Rect& rect) {
    const Vec2 room = rect.Size() - 2 * outline;
    const Shape wanted{text, weight, room, size, minSize, lineSpacing, letterSpacing, wrap, shrink};
    if (shape == wanted) return;
    shape = wanted;

    const std::u32string characters = FromUtf8(text);
    // Tries 48, 45.6, 43.32 and so on. The max lands exactly on `minSize`, where the loop ends
    // even if the text still doesn't fit. Each try breaks afresh, since smaller letters leave more
    // room: 480 units are 10 font sizes at 48, but about 10.5 at 45.6.
    for (fittedSize = size;; fittedSize = std::max(fittedSize * kShrinkStep, minSize)) {
        lines = BreakIntoLines(Font::Get(weight), characters, wrap ? room.x / fittedSize : kInfinity,
                               letterSpacing);
        const Vec2 extent = LinesExtent();
        if (!shrink || fittedSize <= minSize || (extent.x <= room.x && extent.y <= room.y)) break;
    }
}

// Needs at least one line, even for an empty text: it dereferences the widest and subtracts one
// from the count.
Vec2 Text::LinesExtent() const {
    const float width = std::ranges::max_element(lines, {}, &TextLine::width)->width;
    const float height =
        Font::Get(weight).CapitalHeight() + lineSpacing * static_cast<float>(lines.size() - 1);
    return Vec2(width, height) * fittedSize;
}

Vec2 Text::LineOrigin(const Rect& rect, size_t line) const {
    const Vec2 extent(lines[line].width * fittedSize, LinesExtent().y);
    const float linesBelow = static_cast<float>(lines.size() - 1 - line);
    return PointIn(rect, align.fraction) - extent * align.fraction +
           Vec2(0, linesBelow * lineSpacing * fittedSize);
}

void Text::Draw(Brush& brush, const Rect& rect) {
    BreakLines(rect);
    // Shadow and outline take on the text's own alpha, so fading `color` fades the whole label.
    const auto faded = [&](const Color& tint) { return tint.WithAlpha(tint.a * color.a); };
    if (shadow != Vec2(0)) {
        DrawGlyphs(brush, {rect.min + shadow, rect.max + shadow}, outline,
                   faded(shadowColor.value_or(outlineColor)));
    }
    // Painted from back to front: the outline is a grown copy of the glyphs, and the plain letters
    // must cover its middle.
    if (outline > 0) DrawGlyphs(brush, rect, outline, faded(outlineColor));
    DrawGlyphs(brush, rect, 0, color);
    if (caret) DrawCaret(brush, rect);
}

void Text::DrawGlyphs(Brush& brush, const Rect& rect, float grow, const Color& tint) const {
    // At size 200 and resolution 4 a glyph would need 800 pixels; the cap makes the resolution 1.6
    // and the glyph 320. Dividing the bounds by the same number below brings the quad back to full
    // size.
    const float resolution = std::min(brush.Resolution(), kLargestGlyphPixels / fittedSize);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fittedSize * resolution)));
    // A thin outline still gets one whole pixel, while zero stays zero and means the plain letter.
    const int growPixels = grow > 0 ? std::max(1, static_cast<int>(std::lround(grow * resolution))) : 0;

    for (size_t line = 0; line < lines.size(); ++line) {
        const Vec2 origin = brush.Snap(LineOrigin(rect, line));
        for (const TextLine::Glyph& placed : lines[line].glyphs) {
            const Painter::Glyph& glyph =
                brush.GetPainter().FindGlyph(Font::Get(weight), placed.character, pixelSize, growPixels);
            // Characters such as spaces have nothing to draw; their width is already in the next
            // glyph's x.
            if (!HasArea(glyph.bounds)) continue;
            const Vec2 pen = brush.Snap(origin + Vec2(placed.x * fittedSize, 0));
            brush.Quad(glyph.region,
                       {pen + glyph.bounds.min / resolution, pen + glyph.bounds.max / resolution}, tint);
        }
    }
}

void Text::DrawCaret(Brush& brush, const Rect& rect) const {
    const TextLine& line = lines.front();
    // A caret behind the last character has no glyph to stand before, so it goes to the line's
    // end.
    const float x = *caret < line.glyphs.size() ? line.glyphs[*caret].x : line.width;
    const Vec2 pen = LineOrigin(rect, 0) + Vec2(x * fittedSize, 0);
    brush.Quad(brush.GetPainter().White(), {pen + kCaret.min * fittedSize, pen + kCaret.max * fittedSize},
               color);
}

}  // namespace Engine
