// Owns the music and the sources that effects are played on, and honours the player's settings for both.
// There is one, which outlives scene changes.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace Game {

class SoundManager : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);

    // Takes the first free source. When all are busy the effect is dropped.
    void PlaySoundEffect(const std::shared_ptr<AudioClip>& clip, float volume);
    void PlayMusic();
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume);
    // The music runs on, unheard.
    void PauseMusic();
    void StopMusic();

    static inline Ref<SoundManager> Instance;

    std::vector<Ref<AudioSource>> soundEffectSources;
    Ref<AudioSource> musicSource;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnUpdateMusic();
    void OnStartPlay();
    void OnEndPlay();
};

}  // namespace Game
