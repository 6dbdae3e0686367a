// A smooth-edged line through a list of points. It lets presses through unless told otherwise.
#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Polyline : public Graphic {
public:
    Polyline() { raycastTarget = false; }

    void Draw(Brush& brush, const Rect& rect) override;
    static void Describe(Schema<Polyline>& schema);

    // In the node's own units, or as fractions of its rectangle when `relative` is set.
    std::vector<Vec2> points;
    bool relative = false;
    float thickness = 8;
};

}  // namespace Engine
