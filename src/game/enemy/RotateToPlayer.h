// Eases an enemy round to face the player.
#pragma once

#include "game/Prelude.h"

namespace Game {

class RotateToPlayer : public Component {
    void OnUpdate() override;
};

}  // namespace Game
