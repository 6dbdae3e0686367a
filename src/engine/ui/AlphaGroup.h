// Fades its node and everything below it as one, and can shut them off from the pointer.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class AlphaGroup : public Component {
public:
    // False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    static void Describe(Schema<AlphaGroup>& schema);

    float alpha = 1;
    // When false, presses pass through to whatever lies beneath.
    bool blocksRaycasts = true;
    // When false, the buttons, sliders and fields below ignore the presses they get.
    bool interactable = true;
};

}  // namespace Engine
