// Lines up the active children that have a `RectTransform`, each at its own size, in a row, a column or
// a grid. It keeps them so for as long as it is enabled.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

namespace Engine {

class LayoutGroup : public Component {
public:
    enum class Flow { Row, Column, Grid };

    // Sets the children's anchored positions within the group's rectangle.
    void Arrange(const Rect& rect);

    static void Describe(Schema<LayoutGroup>& schema);

    Flow flow = Flow::Row;
    // Of a grid, which fills row by row from the top-left.
    int columns = 3;
    Vec2 spacing{};
    Insets padding;
    // Where the block of children lies in the group, and a smaller child in its cell.
    Spot align;
};

constexpr const char* EnumNames(LayoutGroup::Flow) {
    return "Row Column Grid";
}

}  // namespace Engine
