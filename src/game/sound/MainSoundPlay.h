// A sound table with responses that choose by the blade in hand, or by the ground underfoot.
#pragma once

#include "game/sound/SoundPlay.h"

namespace Game {

class MainSoundPlay : public SoundPlay {
public:
    static void Describe(Schema<MainSoundPlay>& schema);

    // Their rows need seven clips, six and four.
    void OnMainSlashSound(const SoundEvent& row, const Payload& data);
    void OnSlashImpact(const SoundEvent& row, const Payload& data);
    void OnFootStepSound(const SoundEvent& row, const Payload& data);
};

}  // namespace Game
