// Shows on its slider how much of the route the character has covered.
#pragma once

#include "game/Prelude.h"

namespace Game {

class MapProgress : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Slider> slider;
};

}  // namespace Game
