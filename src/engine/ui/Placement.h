// The small values in which interface content says where things go.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Data;

// A point of a rectangle, as fractions from its bottom-left corner.
// In content: [x, y], or a name such as `center`, `left` or `top-right`.
struct Spot {
    Vec2 fraction{0.5f};
    bool operator==(const Spot&) const = default;
};

// The part of its parent that an element hangs from, as fractions of the parent.
// In content: a spot, [minX, minY, maxX, maxY], `stretch`, or `stretch-` and one of `top`, `bottom`,
// `left`, `right`, `x` and `y`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    // The element's own point that is placed: the named side or corner, otherwise its centre.
    Vec2 side{0.5f};
};

// A distance from each edge. In content: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    Vec2 leftBottom{};
    Vec2 rightTop{};

    Vec2 Sum() const { return leftBottom + rightTop; }
    Rect Shrink(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }
};

void ReadPlain(Spot& value, const Data& data);
void ReadPlain(Anchor& value, const Data& data);
void ReadPlain(Insets& value, const Data& data);

inline Vec2 PointIn(const Rect& rect, const Vec2& fraction) {
    return rect.min + rect.Size() * fraction;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

// Whether the rectangles share some area; ones that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
    return HasArea(Intersection(a, b));
}

}  // namespace Engine
