/*
 * Works out a camera's view from its node, an optional target to look at, and noise on top.
 * `CameraSystem` moves the noise on through `AdvanceNoise`, while `View` only reads the phase and
 * gain, so directors can ask for it repeatedly within a frame.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/content/Schema.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kGainReleasePerSecond = 12;
// The noise repeats after this many swings, which keeps the phase precise in a shake that never ends.
constexpr int kNoisePeriod = 4096;

// Steep, and up and down by turns, so that no stretch of the noise is too flat to be felt.
float Slope(int knot, int channel) {
    constexpr float kGentlest = 0.4f;
    // Knot 4096 becomes knot 0, so the noise joins up where `AdvanceNoise` wraps the phase.
    knot %= kNoisePeriod;
    // Positive on all channels, so that a shake starting at phase 0 first moves towards the
    // amplitudes' signs.
    if (knot == 0) return 1;
    const float steepness =
        Random(static_cast<uint64_t>(channel * kNoisePeriod + knot)).Range(kGentlest, 1.0f);
    return knot % 2 == 0 ? steepness : -steepness;
}

// Within -1..1, and 0 at every whole phase.
float Perlin(float phase, int channel) {
    constexpr float kToUnitRange = 2;
    // The cast finds the knot below only for a phase that is not negative.
    const int knot = static_cast<int>(phase);
    const float t = phase - static_cast<float>(knot);
    // Halfway between knots with slopes 1 and -0.4, the two lines stand at 0.5 and 0.2. Their
    // blend is 0.35, doubled to 0.7.
    return kToUnitRange *
           LerpUnclamped(Slope(knot, channel) * t, Slope(knot + 1, channel) * (t - 1), t * t * (3 - 2 * t));
}

Vec3 Perlin3(float phase, int firstChannel) {
    return {Perlin(phase, firstChannel), Perlin(phase, firstChannel + 1), Perlin(phase, firstChannel + 2)};
}

}  // namespace

void CameraNoise::Describe(Schema<CameraNoise>& schema) {
    schema.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Field("positionAmplitude", &CameraNoise::positionAmplitude)
        .Field("rotationAmplitude", &CameraNoise::rotationAmplitude)
        .Field("frequency", &CameraNoise::frequency);
}

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("noise", &VirtualCamera::noise);
}

void VirtualCamera::OnEnable() {
    World::Current().Get<CameraSystem>().Activate(*this);
}

void VirtualCamera::OnDisable() {
    World::Current().Get<CameraSystem>().Deactivate(*this);
    shownGain = 0;
}

CameraView VirtualCamera::View() const {
    CameraView view{GetNode().Position(), GetNode().Rotation(), fieldOfView};
    if (lookAt) {
        const Vec3 direction = lookAt->Position() + lookAtOffset - view.position;
        // A camera exactly on its target has no direction to look in and keeps its node's
        // rotation.
        if (!IsZero(direction)) view.rotation = LookRotation(direction);
    }
    if (shownGain > 0) {
        // Channels 0 to 2 move the view and 3 to 5 turn it, so the six curves differ. The offset
        // is along the view's own axes, and is taken before the noise turns them.
        view.position += view.rotation * (Perlin3(noisePhase, 0) * noise.positionAmplitude * shownGain);
        view.rotation =
            view.rotation * FromEuler(Perlin3(noisePhase, 3) * noise.rotationAmplitude * shownGain);
    }
    return view;
}

void VirtualCamera::AdvanceNoise(float seconds) {
    // Tested before the gain is updated, so a shake out of stillness begins at phase 0.
    if (shownGain == 0) noisePhase = 0;
    // A rise shows at once, while a drop is spread out: from 1 to 0 the gain is at 0.8 after 1/60
    // second and gone after 1/12.
    shownGain = std::max({0.0f, noise.amplitudeGain, shownGain - kGainReleasePerSecond * seconds});
    noisePhase = Repeat(noisePhase + seconds * noise.frequency * noise.frequencyGain, kNoisePeriod);
}

}  // namespace Engine
