/*
 * Places nodes from the top down, and finds their rectangles on request. `LayOutTree` hands each
 * node its parent's rectangle, while `LocalRectOf` and `ParentRectOf` call each other up the tree
 * and move nothing. The screen functions use the node's world transform, so they reflect its
 * latest placing.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <glm/mat2x2.hpp>

namespace Engine {

namespace {

void LayOutTree(Node& node, Rect rect, Search search) {
    if (auto* canvas = node.Get<Canvas>()) {
        rect = canvas->FitToScreen();
    } else if (auto* transform = node.Get<RectTransform>()) {
        rect = transform->Place(rect);
    }
    if (node.ChildCount() == 0) return;

    // Has to come before the loop, because the children are then placed from the positions that
    // the group gives them.
    if (auto* group = node.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange(rect);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive() || search == Search::All) LayOutTree(node.Child(i), rect, search);
    }
}

}  // namespace

Rect LocalRectOf(const Node& node) {
    if (const auto* canvas = node.Get<Canvas>()) return canvas->LocalRect();
    const auto* transform = node.Get<RectTransform>();
    return transform ? transform->LocalRectIn(ParentRectOf(node)) : ParentRectOf(node);
}

Rect ParentRectOf(const Node& node) {
    // A node without a parent ends the climb with an empty rectangle.
    return node.Parent() ? LocalRectOf(*node.Parent()) : Rect{};
}

Rect ScreenRectOf(const Node& node) {
    return ScreenRectOf(node, LocalRectOf(node));
}

Rect ScreenRectOf(const Node& node, const Rect& localRect) {
    const Bounds bounds =
        Bounds{Vec3(localRect.min, 0), Vec3(localRect.max, 0)}.Transformed(node.LocalToWorld());
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

Vec2 ScreenToLocal(const Node& node, const Vec2& point) {
    // The 2 by 2 part holds turn and scale without the position, which is taken off first: for a
    // node at (100, 50) with a scale of 2, the point (110, 50) becomes (5, 0).
    return glm::inverse(glm::mat2(node.LocalToWorld())) * (point - Vec2(node.Position()));
}

void LayOut(Node& node, Search search) {
    LayOutTree(node, ParentRectOf(node), search);
}

}  // namespace Engine
