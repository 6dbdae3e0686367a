// Plays one clip at a time, for as long as it is enabled. It keeps time by the world's real clock, so the
// game runs the same with an audio device as without.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace Engine {

class AudioSource final : public Component {
public:
    // A change to these two takes effect with the next `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // From 0 to 1.
    float volume = 1;
    bool playOnEnable = false;

    // Starts from the beginning. A source that is disabled or has no clip stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const;

    static void Describe(Schema<AudioSource>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    double endTime = 0;
};

}  // namespace Engine
