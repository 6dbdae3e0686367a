// Removes its node, with all below it, unless the game was started with the developer tools.
#pragma once

#include "game/Prelude.h"

namespace Game {

class DevOnly : public Component {
    void OnCreate() override;
};

}  // namespace Game
