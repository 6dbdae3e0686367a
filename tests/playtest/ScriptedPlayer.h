// Plays the game in place of a person. It may read the scene, but acts only through its finger.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "playtest/Finger.h"

namespace Playtest {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(uint64_t seed) : random(seed) {}
    virtual ~ScriptedPlayer() = default;

    // Called before each frame.
    virtual void Act() = 0;
    // Called as the person puts the game aside for a moment: to send it to the background, or to turn or
    // resize the window. By default the finger stays where it is.
    virtual void StepAway() {}

protected:
    // About a quarter of a second, never the same.
    float ReactionTime() { return random.Range(0.21f, 0.31f); }

    Finger finger;
    Random random;
};

}  // namespace Playtest
