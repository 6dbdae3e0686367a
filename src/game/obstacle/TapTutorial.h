// Once in a player's life, slows time as the character comes near and points the tap prompt at its node.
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
    void OnDestroy() override { Hide(); }

    static void Hide() { Time::SetScale(1); }

    bool showing = false;
};

}  // namespace Game
