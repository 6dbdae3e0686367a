// Publishes the fog as global shader values, every frame. With several in a scene the last to be updated
// wins.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Game {

class FogGlobalModifier : public Engine::Component {
public:
    static void Describe(Engine::Schema<FogGlobalModifier>& schema);

    // Its alpha is how thick the fog gets.
    Engine::Color fogColor;
    // The fog is full below this height, and thins out over `fogHeightRange` above it.
    float fogHeightOffset = 0;
    float fogHeightRange = 1;
    // From the camera: where the fog starts, and where it is full.
    float fogNearDistance = 0;
    float fogFarDistance = 1;

private:
    void OnStart() override { Apply(); }
    void OnUpdate() override { Apply(); }
    void Apply() const;
};

}  // namespace Game
