// The last stage of the mix: it turns the sound down, for a moment, where it would otherwise clip.
#pragma once

#include <span>

namespace Engine {

class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    // `gain` applies while there is room for it.
    Limiter(float gain, int sampleRate);

    // The samples are left and right in turn.
    void Process(std::span<float> samples);

private:
    float fullGain;
    float gain;
    // The share of the way back to full gain that each sample makes.
    float recovery;
};

}  // namespace Engine
