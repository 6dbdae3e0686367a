/*
 * Opens the default SDL audio device and plays sources through SDL_mixer. Clips shorter than ten
 * seconds are decoded whole and mixed on 32 channels; longer ones go through the single music
 * stream. `mixer` is set only once the device is open, and without it playing, stopping and
 * pausing do nothing. `Run` passes volume changes on in the layout phase, and the finished mix
 * goes through the limiter on SDL's audio thread.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <unordered_map>

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// 23 ms: short enough that a cut is heard as it is seen.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr double kStreamedFromSeconds = 10;
// Clips leave half the range free so that they can add up. The limiter makes it safe to use that half again.
constexpr float kOutputGain = 2;

int MixerVolume(const AudioSource& source) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64, and 1.5 is held at 128.
    return static_cast<int>(std::lround(Clamp01(source.volume) * MIX_MAX_VOLUME));
}

SDL_RWops* Read(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error("{}: the sound cannot be decoded: {}", clip.AssetPath(), Mix_GetError());
}

// Runs on SDL's audio thread.
void Limit(void* limiter, Uint8* stream, int bytes) {
    // SDL gives the length in bytes: 1024 frames of two floats are 8192 bytes, or 2048 samples.
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

struct AudioDevice::Mixer {
    Mixer() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter);
    }

    ~Mixer() {
        // Music and chunks are freed while the device is still open, as SDL_mixer expects.
        StopStream();
        decoded.clear();
        Mix_CloseAudio();
        // The hook holds the address of `limiter`, which goes with this object.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Decode(const std::shared_ptr<AudioClip>& clip) {
        // A clip that fails to decode stays in the map as null, so it is reported once and not
        // tried again. The key keeps the clip alive as long as the mixer.
        const auto [entry, isNew] = decoded.try_emplace(clip, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(Read(*clip), SDL_TRUE));
            if (!entry->second) ReportUnplayable(*clip);
        }
        return entry->second.get();
    }

    void PlayOnChannel(AudioSource& source) {
        Mix_Chunk* chunk = Decode(source.clip);
        for (int channel = 0; chunk && channel < kChannels; ++channel) {
            // With all 32 channels busy the new sound is dropped; none is cut off to make room.
            if (Mix_Playing(channel)) continue;
            channelSources[channel] = &source;
            Mix_Volume(channel, MixerVolume(source));
            Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
            return;
        }
    }

    void Stream(AudioSource& source) {
        StopStream();
        stream.reset(Mix_LoadMUSType_RW(Read(*source.clip), MUS_OGG, SDL_TRUE));
        if (!stream) return ReportUnplayable(*source.clip);
        streamClip = source.clip;
        streamSource = &source;
        Mix_VolumeMusic(MixerVolume(source));
        // Mix_PlayMusic counts plays where Mix_PlayChannel counts repeats, so once is 1 here and 0
        // there.
        Mix_PlayMusic(stream.get(), source.loop ? -1 : 1);
    }

    void StopStream() {
        // The music goes before the clip whose bytes it reads.
        stream.reset();
        streamClip = nullptr;
        streamSource = nullptr;
    }

    Limiter limiter{kOutputGain, kSampleRate};
    bool paused = false;
    std::unordered_map<std::shared_ptr<AudioClip>, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>>
        decoded;
    std::array<Ref<AudioSource>, kChannels> channelSources;
    // The stream reads from its clip's bytes.
    std::shared_ptr<AudioClip> streamClip;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    Ref<AudioSource> streamSource;
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Running without sound: {}", SDL_GetError());
        return;
    }
    // Floats, because their sum may pass full scale on its way to the limiter. SDL converts for the card.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("Running without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer = std::make_unique<Mixer>();
}

// Defined here because deleting through the unique_ptr needs the complete `Mixer`.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Play(AudioSource& source) {
    if (!mixer) return;
    if (source.clip->Duration() < kStreamedFromSeconds) {
        mixer->PlayOnChannel(source);
    } else {
        mixer->Stream(source);
    }
    // SDL_mixer starts a sound unpaused even after a pause of all channels, so one begun in the
    // background has to be paused again.
    if (mixer->paused) OnPause(true);
}

void AudioDevice::Stop(const AudioSource& source) {
    if (!mixer) return;
    if (mixer->streamSource.Get() == &source) mixer->StopStream();
    for (int channel = 0; channel < kChannels; ++channel) {
        // A finished channel keeps its source until it is reused, and reuse overwrites the entry,
        // so the halt cannot cut another source's sound.
        if (mixer->channelSources[channel].Get() != &source) continue;
        Mix_HaltChannel(channel);
        mixer->channelSources[channel] = nullptr;
    }
}

void AudioDevice::Run(Phase phase) {
    if (!mixer || phase != Phase::Layout) return;
    if (mixer->streamSource) Mix_VolumeMusic(MixerVolume(*mixer->streamSource));
    for (int channel = 0; channel < kChannels; ++channel) {
        if (const AudioSource* source = mixer->channelSources[channel])
            Mix_Volume(channel, MixerVolume(*source));
    }
}

void AudioDevice::OnPause(bool paused) {
    if (!mixer) return;
    mixer->paused = paused;
    constexpr int kAllChannels = -1;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace Engine
