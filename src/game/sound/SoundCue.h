// One sound effect for content to play by its `Play` handler, where no event of the hub marks the moment.
// It goes through the sound manager, so it obeys the sound setting and outlasts its own node.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Prelude.h"

namespace Game {

class SoundCue : public Component {
public:
    static void Describe(Schema<SoundCue>& schema);

    // Silent in a scene without a sound manager.
    void Play();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
};

}  // namespace Game
