// What a graphic draws with. It takes points in the graphic's own space, and passes them to the painter.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/overlay/Painter.h"

namespace Engine {

struct PlacedGraphic;

class Brush {
public:
    struct Point {
        Vec2 position{};
        // Where in the region, as fractions from its bottom-left corner.
        Vec2 fraction{};
        Color color;
    };

    Brush(Painter& painter, const PlacedGraphic& placed);

    Painter& GetPainter() const { return painter; }
    // The pixels per unit at which to make sprites and glyphs. It holds still while a node's scale is
    // animated.
    float Resolution() const { return resolution; }
    // The nearest corner of a pixel, unless the graphic is turned or scaled.
    Vec2 Snap(const Vec2& point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }

    void Triangle(const AtlasRegion& region, const Point& a, const Point& b, const Point& c);
    // `part` is the part of the region to show, in fractions.
    void Quad(const AtlasRegion& region, const Rect& rect, const Color& color,
              const Rect& part = {Vec2(0), Vec2(1)});

private:
    Vec2 ToScreen(const Vec2& point) const { return origin + right * point.x + up * point.y; }

    Painter& painter;
    Rect clip;
    float alpha;
    Vec2 origin;
    Vec2 right;
    Vec2 up;
    float resolution;
    bool snaps;
};

}  // namespace Engine
