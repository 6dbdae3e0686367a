// Once in a player's life, slows time as the character comes near and points the tap prompt at its node.
// The slow-down lasts until the tap, or until the node goes; whatever has set the time scale since then,
// such as the blast of the bomb that it sits on, keeps it.
#pragma once

#include "game/Prelude.h"

namespace Game {

class TapTutorial : public Component {
public:
    static void Describe(Schema<TapTutorial>& schema);

    float distance = 0;
    // What the prompt's text says: what to tap.
    std::string text = "TAP THE BOMB!";

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool showing = false;
    // Until the tap lets time run again.
    bool holdsTime = false;
};

}  // namespace Game
