// The base of everything that shows on a canvas. Graphics are drawn in tree order, parents first.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

class Brush;

class Graphic : public Component {
public:
    // Draws into the node's rectangle, in the node's own space.
    virtual void Draw(Brush& brush, const Rect& rect) = 0;

    static void Describe(Schema<Graphic>& schema);

    Color color;
    // Whether it catches presses. It does so in its whole rectangle, also when it is transparent.
    bool raycastTarget = true;
    // Catches presses this far outside the rectangle too.
    float touchMargin = 0;
    // Stands behind the interface and takes the presses that miss it, as a play area does. For a moment
    // after the interface moves, a press on it goes to what was there before, which the player aimed at.
    bool backdrop = false;
};

}  // namespace Engine
