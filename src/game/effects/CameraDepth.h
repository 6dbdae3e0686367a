// Makes the camera on its node keep a depth texture, for shaders to read.
#pragma once

#include "engine/scene/Node.h"

namespace Game {

class CameraDepth : public Engine::Component {
    void OnEnable() override;
};

}  // namespace Game
