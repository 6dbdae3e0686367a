// Swaps what is drawn of the runner as the camera arrives at this node, its eye: from there the head
// would be in the way.
#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace Game {

class FirstPersonView : public Component {
public:
    static void Describe(Schema<FirstPersonView>& schema);

    // A camera nearer than this is inside.
    float distance = 0;
    std::vector<Ref<Renderer>> fromOutside, fromInside;

private:
    void OnLateUpdate() override;
};

}  // namespace Game
