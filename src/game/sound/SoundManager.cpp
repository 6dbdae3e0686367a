/*
 * Keeps one manager alive across scenes, reachable through Instance, and plays effects and music
 * through it. Effects share a fixed list of sources, while music has a single source whose volume
 * follows the start and end of a level. The user's sound and music settings are read at the moment
 * of playing.
 */
#include "game/sound/SoundManager.h"

#include "engine/content/Schema.h"
#include "game/flow/EventCenter.h"
#include "game/flow/UserData.h"

namespace Game {

namespace {

constexpr float kMusicVolumeInPlay = 0.1f;
constexpr float kMusicVolumeAfterPlay = 0.2f;

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("soundEffectSources", &SoundManager::soundEffectSources)
        .Required("musicSource", &SoundManager::musicSource);
}

void SoundManager::OnCreate() {
    // Entering the scene again brings a second one. It goes at once, before its tables can answer an event.
    if (Instance) {
        GetNode().SetActive(false);
        // Destroying alone would come too late, since a destroyed node stays until the frame ends.
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().KeepAcrossScenes();
    EventCenter::RegisterEvent<&SoundManager::OnUpdateMusic>(EventName::UpdateMusic, *this);
    EventCenter::RegisterEvent<&SoundManager::OnStartPlay>(EventName::StartLevel, *this);
    EventCenter::RegisterEvent<&SoundManager::OnEndPlay>(EventName::WinLevel, *this);
    EventCenter::RegisterEvent<&SoundManager::OnEndPlay>(EventName::LoseLevel, *this);
    PlayMusic();
}

void SoundManager::OnDestroy() {
    EventCenter::UnregisterEvent<&SoundManager::OnUpdateMusic>(EventName::UpdateMusic, *this);
    EventCenter::UnregisterEvent<&SoundManager::OnStartPlay>(EventName::StartLevel, *this);
    EventCenter::UnregisterEvent<&SoundManager::OnEndPlay>(EventName::WinLevel, *this);
    EventCenter::UnregisterEvent<&SoundManager::OnEndPlay>(EventName::LoseLevel, *this);
}

// Takes the first idle source and drops the sound if all are busy: with two sources, a third
// overlapping effect is not heard.
void SoundManager::PlaySoundEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!UserData::Instance().soundOn) return;
    for (const Ref<AudioSource>& source : soundEffectSources) {
        if (source->IsPlaying()) continue;
        source->clip = clip;
        source->volume = volume;
        source->Play();
        return;
    }
}

// Starts the source with whatever clip and volume it already has.
void SoundManager::PlayMusic() {
    if (UserData::Instance().musicOn) musicSource->Play();
}

void SoundManager::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!UserData::Instance().musicOn) return;
    musicSource->clip = clip;
    musicSource->volume = volume;
    musicSource->loop = true;
    musicSource->Play();
}

// Only silences: the source keeps running, and is heard again once something sets its volume, as
// OnStartPlay does.
void SoundManager::PauseMusic() {
    musicSource->volume = 0;
}

void SoundManager::StopMusic() {
    musicSource->Stop();
}

// The event carries no value, so the setting must be changed before it is raised.
void SoundManager::OnUpdateMusic() {
    if (UserData::Instance().musicOn) {
        PlayMusic();
    } else {
        StopMusic();
    }
}

void SoundManager::OnStartPlay() {
    musicSource->volume = kMusicVolumeInPlay;
}

// Serves both winning and losing.
void SoundManager::OnEndPlay() {
    musicSource->volume = kMusicVolumeAfterPlay;
}

}  // namespace Game
