/*
 * Multiplies stereo samples by a gain that drops at once when a peak would pass the ceiling, then
 * creeps back.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kRecoverySeconds = 0.15f;

}  // namespace

Limiter::Limiter(float gain, int sampleRate)
    : fullGain(gain), gain(gain), recovery(1 / (kRecoverySeconds * static_cast<float>(sampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        gain += (fullGain - gain) * recovery;
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        // At gain 2 a peak of 0.8 would reach 1.6, so the gain becomes 0.95 / 0.8, about 1.19.
        // Silence never gets to the division.
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace Engine
