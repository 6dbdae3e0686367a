// A sound table with responses that choose an enemy's voice by its type.
#pragma once

#include "game/sound/SoundPlay.h"

namespace Game {

class GeneralSoundPlay : public SoundPlay {
public:
    static void Describe(Schema<GeneralSoundPlay>& schema);

    // Their rows need seven clips and four.
    void OnPlaySoundEnemyDeath(const SoundEvent& row, const Payload& data);
    void OnPlaySoundEnemyPain(const SoundEvent& row, const Payload& data);
};

}  // namespace Game
