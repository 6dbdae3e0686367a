/*
 * Turns a graphic's local points into screen vertices for the painter. The constructor takes the
 * node's axes and origin in pixels and settles the resolution, the snapping and the clip, which
 * the drawing calls then rely on. Quad draws through Triangle, where alpha and clipping are
 * applied.
 */
#include "engine/ui/Brush.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Placement.h"

namespace Engine {

namespace {

// Pictures look well between a half and this much of the size they were made for.
constexpr float kMostMagnification = 1.3f;
constexpr float kLeastDetail = 0.5f;
constexpr float kMostDetail = 4;

float DetailFor(float nodeScale) {
    float detail = nodeScale <= kLeastDetail ? kLeastDetail : 1;
    while (nodeScale > detail * kMostMagnification && detail < kMostDetail) detail *= 2;
    return detail;
}

}  // namespace

Brush::Brush(Painter& painter, const PlacedGraphic& placed)
    : painter(painter), clip(placed.clip), alpha(placed.alpha) {
    const Mat4& toScreen = placed.graphic->GetNode().LocalToWorld();
    right = Vec2(toScreen[0]);
    up = Vec2(toScreen[1]);
    origin = Vec2(toScreen[3]);

    const float nodeScale = std::max(glm::length(right), glm::length(up)) / placed.canvasScale;
    resolution = placed.canvasScale * DetailFor(nodeScale);
    // True when a unit along each axis is exactly `resolution` pixels, unturned. Snap depends on
    // this to get back from pixels by one division.
    snaps = SamePoint(right, Vec2(resolution, 0)) && SamePoint(up, Vec2(0, resolution));
    painter.SetClip(clip);
}

Vec2 Brush::Snap(const Vec2& point) const {
    // At resolution 2 with the origin at 0, 3.3 becomes 6.6 pixels, rounds to 7 and returns as
    // 3.5.
    return snaps ? (glm::round(ToScreen(point)) - origin) / resolution : point;
}

void Brush::Triangle(const AtlasRegion& region, const Point& a, const Point& b, const Point& c) {
    const auto toVertex = [&](const Point& point) {
        return Painter::Vertex{ToScreen(point.position), region.At(point.fraction),
                               point.color.WithAlpha(point.color.a * alpha).ToVec4()};
    };
    const Painter::Vertex first = toVertex(a), second = toVertex(b), third = toVertex(c);
    const Rect bounds{glm::min(first.position, glm::min(second.position, third.position)),
                      glm::max(first.position, glm::max(second.position, third.position))};
    // Skips only triangles whose bounding box misses the clip. Those partly inside go to the
    // painter whole.
    if (HasArea(Intersection(bounds, clip))) painter.AddTriangle(region, first, second, third);
}

void Brush::Quad(const AtlasRegion& region, const Rect& rect, const Color& color, const Rect& part) {
    const auto corner = [&](float x, float y) {
        return Point{
            {x ? rect.max.x : rect.min.x, y ? rect.max.y : rect.min.y}, PointIn(part, {x, y}), color};
    };
    // Both triangles share the diagonal from bottom left to top right and wind the same way.
    Triangle(region, corner(0, 0), corner(1, 0), corner(1, 1));
    Triangle(region, corner(0, 0), corner(1, 1), corner(0, 1));
}

}  // namespace Engine
