// Plays as someone new to the game: as quick to see and to time as the skilled player, but it makes one
// straight stroke per thing, as the hint shows, pressed afresh beside its target and lifted at the end.
// It never winds up and knows nothing of the blade's reach.
#pragma once

#include "playtest/SkilledPlayer.h"

namespace Playtest {

class NovicePlayer : public SkilledPlayer {
public:
    using SkilledPlayer::SkilledPlayer;

private:
    void Slash(const Sighting& target) override;
    void EndStroke() override { finger.Lift(); }
    void ChooseStroke(const Sighting& target);
};

}  // namespace Playtest
