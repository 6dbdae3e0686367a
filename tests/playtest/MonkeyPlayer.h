// Presses, drags and waits at random, anywhere on the screen.
#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Playtest {

class MonkeyPlayer : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

    void Act() override;

private:
    Vec2 AnyPoint();

    Vec2 goal{};
    float inchesPerSecond = Finger::kTopInchesPerSecond;
    double restUntil = 0;
};

}  // namespace Playtest
