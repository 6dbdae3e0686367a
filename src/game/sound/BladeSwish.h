// Raises `MainSlash` once for each fast stroke of the blade, so that the sound tables make it heard.
#pragma once

#include "game/Prelude.h"

namespace Game {

class SwordController;

class BladeSwish : public Component {
public:
    static void Describe(Schema<BladeSwish>& schema);

    Ref<SwordController> swordController;
    // The blade speed from which a movement is a stroke.
    float strokeSpeed = 2;

private:
    void OnUpdate() override;

    // The blade's velocity when the present stroke was heard; zero between strokes.
    Vec3 stroke{};
};

}  // namespace Game
