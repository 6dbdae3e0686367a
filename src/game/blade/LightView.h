// Turns flat things about the vertical to face the player's camera.
#pragma once

#include "game/Prelude.h"

namespace Game {

class LightView : public Component {
public:
    static void Describe(Schema<LightView>& schema);

    std::vector<Ref<Node>> lightTransform;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> cameraTransform;
};

}  // namespace Game
