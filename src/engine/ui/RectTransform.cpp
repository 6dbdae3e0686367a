/*
 * Keeps a node's local position and its anchored `position` in step. Place first takes in movement
 * made by others since the last placing, then works out where the anchors put the pivot, moves the
 * node there and remembers the spot in `placedAt`. RectIn gives the rectangle in the parent's
 * space, LocalRectIn the same extent around the pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Schema.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

// Less than this is rounding, and the node is left exactly where it was put.
constexpr float kSamePlace = 1e-3f;

}  // namespace

// `placedAt` has to go along with the node's local position. A copy that had the position but a
// zero `placedAt` would count all of it as drift and add it to `position` again.
void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::anchor)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("margin", &RectTransform::margin)
        .Copied(&RectTransform::placedAt);
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(GetNode());
}

// Solves LocalRectIn for `size`. In a parent 400 wide, with anchors 0 and 1 and a margin of 10 on
// both sides, a width of 300 gives 300 + 20 - 400 = -80.
void RectTransform::SetSize(const Vec2& value) {
    size = value + margin.Sum() - ParentRectOf(GetNode()).Size() * (anchor.max - anchor.min);
    LayOut(GetNode());
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    anchor.min = min;
    anchor.max = max;
    LayOut(GetNode());
}

// `size` is shared out around the placed point: with both anchors at 200, position 20 and size
// 100, a side of 0.5 spans 170 to 270, and a side of 0 spans 220 to 320.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vec2 side = pivot ? pivot->fraction : anchor.side;
    return margin.Shrink({PointIn(parentRect, anchor.min) + position - size * side,
                          PointIn(parentRect, anchor.max) + position + size * (1.0f - side)});
}

// Margins larger than the span give an empty rectangle here, not an inverted one.
Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
    const Vec2 extent = glm::max(parentRect.Size() * (anchor.max - anchor.min) + size - margin.Sum(), 0.0f);
    return {-extent * Pivot(), extent * (1.0f - Pivot())};
}

Rect RectTransform::Place(const Rect& parentRect) {
    AbsorbDrift();
    const Vec2 place = PointIn(RectIn(parentRect), Pivot());
    if (glm::distance(place, placedAt) > kSamePlace) {
        placedAt = place;
        GetNode().SetLocalPosition(Vec3(place, GetNode().LocalPosition().z));
    }
    return LocalRectIn(parentRect);
}

// Leaves the node where it is; the next Place moves it. Drift goes in first because RectIn knows
// only `position`.
void RectTransform::CenterAt(const Vec2& point, const Rect& parentRect) {
    AbsorbDrift();
    position += point - RectIn(parentRect).Center();
}

// Drift is measured from `placedAt`, so it must be added before `placedAt` is renewed. Afterwards
// it is zero, and a second call adds nothing.
void RectTransform::AbsorbDrift() {
    position += Drift();
    placedAt = Vec2(GetNode().LocalPosition());
}

void RectTransform::OnEnable() {
    Place(ParentRectOf(GetNode()));
}

}  // namespace Engine
