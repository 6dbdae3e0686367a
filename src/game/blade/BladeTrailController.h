// Drives the trail on its node from the game's clock.
#pragma once

#include "game/Prelude.h"

namespace Game {

class BladeTrail;

class BladeTrailController : public Component {
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<BladeTrail> bladeTrail;
};

}  // namespace Game
