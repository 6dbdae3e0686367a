/*
 * Starts and stops a source's clip, and tells whether it is playing from `endTime` alone, without
 * asking the device. `Play` sets that time and then hands the source to the device, if the world
 * has one; `Stop` sets it back to 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/content/Schema.h"
#include "engine/scene/Time.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // A clip of 3 seconds started at 20 ends at 23.
    endTime = loop ? kInfinity : Time::RealNow() + clip->Duration();
    if (auto* device = World::Current().Find<AudioDevice>()) device->Play(*this);
}

void AudioSource::Stop() {
    // A clip that ran out still has its old end time, so only an unstarted or stopped source
    // returns here.
    if (endTime == 0) return;
    endTime = 0;
    if (auto* device = World::Current().Find<AudioDevice>()) device->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < endTime;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Handler("Play", &AudioSource::Play)
        .Handler("Stop", &AudioSource::Stop);
}

}  // namespace Engine
