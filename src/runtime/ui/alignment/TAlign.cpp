/*
 * Computes a spacing and paddings from the height that the children leave free, and lets
 * AlignByDetail place the children from them. The strategies differ only in how they share out
 * that height. Inactive children, and those without a RectTransform, neither count nor move.
 */
#include "runtime/ui/alignment/TAlign.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace Zamtor::Runtime {

using namespace Engine;

void TAlign::Describe(Schema<TAlign>& schema) {
    schema.Field("logging", &TAlign::logging);
}

void TAlign::AlignByDetail(RectTransform& panel, float spacing, float paddingTop, float paddingBottom) const {
    if (logging) {
        Log::Info("AlignByDetail spacing: {0}, paddingTop: {1}, paddingBottom: {2}", spacing, paddingTop,
                  paddingBottom);
    }
    // Starts at the panel's top edge, as y is measured from its centre. In a panel 400 high, with
    // top padding 20, spacing 10 and children of 100 and 60, the centres land at 200 - 20 - 50 =
    // 130 and 130 - 60 - 30 = 40.
    float y = panel.Size().y / 2;
    float reach = paddingTop;
    for (RectTransform* child : GetChildrenRectTransforms(panel)) {
        const float halfHeight = child->Size().y / 2;
        y -= reach + halfHeight;
        reach = halfHeight + spacing;
        const Vec3 position = child->GetNode().LocalPosition();
        child->GetNode().SetLocalPosition({position.x, y, position.z});
    }
}

std::vector<RectTransform*> TAlign::GetChildrenRectTransforms(const RectTransform& panel) {
    std::vector<RectTransform*> children;
    for (const Node* child : panel.GetNode().Children()) {
        auto* transform = child->Get<RectTransform>();
        if (transform && child->IsActiveInHierarchy()) children.push_back(transform);
    }
    return children;
}

float TAlign::ChildCount(const RectTransform& panel) {
    return static_cast<float>(GetChildrenRectTransforms(panel).size());
}

// Negative when the children are taller than the panel; gaps derived from it can then be negative
// too, and the children overlap.
float TAlign::FreeHeight(const RectTransform& panel) {
    float taken = 0;
    for (const RectTransform* child : GetChildrenRectTransforms(panel)) taken += child->Size().y;
    return panel.Size().y - taken;
}

void AlignAround::Align(RectTransform& panel) const {
    // Two children of 110 in a panel of 400 leave 180, which makes three gaps of 60.
    const float gap = FreeHeight(panel) / (ChildCount(panel) + 1);
    AlignByDetail(panel, gap, gap, gap);
}

void AlignEvenly::Align(RectTransform& panel) const {
    // The same 180 makes one gap of 90 and 45 at each end. Without children the quotient is not
    // finite, but nothing is placed with it.
    const float gap = FreeHeight(panel) / ChildCount(panel);
    AlignByDetail(panel, gap, gap / 2, gap / 2);
}

void AlignCenter::Describe(Schema<AlignCenter>& schema) {
    schema.Base<TAlign>().Field("spacing", &AlignCenter::spacing);
}

void AlignCenter::Align(RectTransform& panel) const {
    // With a spacing of 20, the same 180 leaves 80 above and below.
    const float padding = (FreeHeight(panel) - spacing * (ChildCount(panel) - 1)) / 2;
    AlignByDetail(panel, spacing, padding, padding);
}

void AlignSpaceBetween::Describe(Schema<AlignSpaceBetween>& schema) {
    schema.Base<TAlign>()
        .Field("paddingTop", &AlignSpaceBetween::paddingTop)
        .Field("paddingBottom", &AlignSpaceBetween::paddingBottom);
}

void AlignSpaceBetween::Align(RectTransform& panel) const {
    // A single child divides by zero here, but it is placed by paddingTop alone and the gap is
    // never used.
    const float gap = (FreeHeight(panel) - paddingTop - paddingBottom) / (ChildCount(panel) - 1);
    AlignByDetail(panel, gap, paddingTop, paddingBottom);
}

}  // namespace Zamtor::Runtime
