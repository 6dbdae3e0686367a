// Hides renderers while the camera is close to this node, so that the first-person view is not from
// inside the runner's head.
#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace Game {

class HideNearCamera : public Component {
public:
    static void Describe(Schema<HideNearCamera>& schema);

    std::vector<Ref<Renderer>> renderers;
    float distance = 0;

private:
    void OnLateUpdate() override;
};

}  // namespace Game
