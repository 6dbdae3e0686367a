// The sound card. `world.Get<AudioDevice>()` opens it, and from then on the world's audio sources are heard.
// It is silent when there is no card, and holds its place while the game is in the background.
#pragma once

#include "engine/scene/World.h"

namespace Engine {

class AudioSource;

class AudioDevice final : public System {
public:
    AudioDevice();
    ~AudioDevice() override;

    bool IsOpen() const { return mixer != nullptr; }

    // For `AudioSource`. Long clips are decoded as they play, and only one of those is heard at a time.
    void Play(AudioSource& source);
    void Stop(const AudioSource& source);

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer;
};

}  // namespace Engine
