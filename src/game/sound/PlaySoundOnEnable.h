// The sound of an effect or a shot: a cue that plays whenever its node appears.
#pragma once

#include "game/sound/SoundCue.h"

namespace Game {

class PlaySoundOnEnable : public SoundCue {
private:
    void OnEnable() override { Play(); }
};

}  // namespace Game
