// A label. Lengths are canvas units. Unlike an image, it lets presses through unless told otherwise.
#pragma once

#include "engine/render/overlay/Font.h"
#include "engine/render/overlay/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"

#include <optional>

namespace Engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    void SetText(const std::string& value) { text = value; }

    // The size at which it is drawn: less than `size` when it has had to shrink.
    float FittedSize();
    // The extent of the lines, from the top of the first one's capitals to the last one's baseline.
    Vec2 Extent();

    void Draw(Brush& brush, const Rect& rect) override;
    static void Describe(Schema<Text>& schema);

    std::string text;
    float size = 48;
    FontWeight weight = FontWeight::Bold;
    Spot align;
    // Breaks lines between words at the rectangle's width.
    bool wrap = false;
    // Gets smaller, down to `minSize`, until it fits the rectangle.
    bool shrink = false;
    float minSize = 28;
    // Both are fractions of the size.
    float lineSpacing = 1.1f;
    float letterSpacing = 0;

    float outline = 0;
    Color outlineColor = kBlack;
    // How far a copy of the outlined text is moved beneath it.
    Vec2 shadow{};
    // By default the outline's colour, which gives the letters a thick lower edge.
    std::optional<Color> shadowColor;

    // Shows a text cursor before this character of a one-line text.
    std::optional<size_t> caret;

private:
    // Everything that the lines depend on.
    struct Shape {
        std::string text;
        FontWeight weight;
        Vec2 room;
        float size, minSize, lineSpacing, letterSpacing;
        bool wrap, shrink;
        bool operator==(const Shape&) const = default;
    };

    void BreakLines(const Rect& rect);
    Vec2 LinesExtent() const;
    // The start of a line's baseline.
    Vec2 LineOrigin(const Rect& rect, size_t line) const;
    void DrawGlyphs(Brush& brush, const Rect& rect, float grow, const Color& tint) const;
    void DrawCaret(Brush& brush, const Rect& rect) const;

    std::optional<Shape> shape;
    std::vector<TextLine> lines;
    float fittedSize = 0;
};

}  // namespace Engine
