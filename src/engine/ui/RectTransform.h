// Gives a node below a canvas a rectangle, anchored to its parent's. A node without one covers its parent.
//
// The node's own position follows from the anchors. Moving the node directly, as tweens do, works too:
// the anchored position then follows the node.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

#include <optional>

namespace Engine {

class RectTransform : public Component {
public:
    // In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Makes the rectangle this large, whatever its anchors.
    void SetSize(const Vec2& value);

    Vec2 AnchoredPosition() const { return position + Drift(); }

    const Vec2& AnchorMin() const { return anchor.min; }
    const Vec2& AnchorMax() const { return anchor.max; }
    void SetAnchors(const Vec2& min, const Vec2& max);

    // The point about which the node turns and scales, as fractions of the rectangle.
    Vec2 Pivot() const { return pivot.value_or(Spot{}).fraction; }

    // Moves the node to its place in the parent's rectangle, and returns `LocalRect`.
    Rect Place(const Rect& parentRect);
    // Changes the anchored position so that the rectangle's centre lies at a point of the parent's space.
    void CenterAt(const Vec2& point, const Rect& parentRect);
    Rect LocalRectIn(const Rect& parentRect) const;

    static void Describe(Schema<RectTransform>& schema);

    // Changes to these show by the end of the frame; the setters above act at once.
    Anchor anchor;
    // When it is given, it is also the point that `position` places.
    std::optional<Spot> pivot;
    // From the anchor.
    Vec2 position{};
    // Added to the span between the anchors, which is nothing unless they stretch.
    Vec2 size{};
    // Taken off each edge.
    Insets margin;

protected:
    void OnEnable() override;

private:
    Rect RectIn(const Rect& parentRect) const;
    // How far others have moved the node since it was last placed.
    Vec2 Drift() const { return Vec2(GetNode().LocalPosition()) - placedAt; }
    void AbsorbDrift();

    Vec2 placedAt{};
};

}  // namespace Engine
