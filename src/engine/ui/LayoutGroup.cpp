/*
 * Arranges children in cells whose columns are as wide as their widest item and whose rows are as
 * high as their highest. `Arrange` measures the items in a first pass, aligns the whole block in
 * the padded rectangle, and sets the items in a second pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Schema.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <numeric>

namespace Engine {

namespace {

float Span(const std::vector<float>& lengths, float spacing) {
    // The sum starts from the gaps: three lengths with a spacing of 10 start at 20. The list must
    // not be empty, as the unsigned `size() - 1` would wrap around.
    return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("flow", &LayoutGroup::flow)
        .Field("columns", &LayoutGroup::columns)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Check(
            [](const LayoutGroup& group) { return group.columns < 1 ? "expected at least one column" : ""; });
}

void LayoutGroup::Arrange(const Rect& rect) {
    std::vector<RectTransform*> items;
    for (Node* child : GetNode().Children()) {
        auto* item = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (item) items.push_back(item);
    }
    if (items.empty()) return;

    const size_t perRow = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : std::max(columns, 1);
    std::vector<float> widths(std::min(perRow, items.size()));
    // Rounded up, so that 7 items in 3 columns get 3 rows.
    std::vector<float> heights((items.size() + perRow - 1) / perRow);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = items[i]->LocalRectIn(rect).Size();
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[i / perRow] = std::max(heights[i / perRow], size.y);
    }

    const Vec2 block(Span(widths, spacing.x), Span(heights, spacing.y));
    const Vec2 blockMin = PointIn(padding.Shrink(rect), align.fraction) - block * align.fraction;
    // Starts one spacing above the block, because the first row too steps down by a spacing and
    // its own height.
    Vec2 cellMin(0, blockMin.y + block.y + spacing.y);
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 cell(widths[i % perRow], heights[i / perRow]);
        if (i % perRow == 0) cellMin = {blockMin.x, cellMin.y - spacing.y - cell.y};
        const Vec2 size = items[i]->LocalRectIn(rect).Size();
        // An item 20 wide in a cell 50 wide, aligned at 0.5, starts 15 in and has its centre at
        // 25.
        items[i]->CenterAt(cellMin + (cell - size) * align.fraction + size * 0.5f, rect);
        cellMin.x += cell.x + spacing.x;
    }
}

}  // namespace Engine
