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

protected:
    // About a quarter of a second, never the same.
    float ReactionTime() { return random.Range(0.21f, 0.31f); }

    Finger finger;
    Random random;
};

}  // namespace Playtest
