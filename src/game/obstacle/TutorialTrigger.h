// Shows the slash tutorial over its node when the character comes near, on every play of the level.
#pragma once

#include "game/Prelude.h"

namespace Game {

class TutorialTrigger : public Component {
public:
    static void Describe(Schema<TutorialTrigger>& schema);

    float distance = 0;

private:
    void OnUpdate() override;
};

}  // namespace Game
