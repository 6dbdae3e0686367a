/*
 * Every draw advances one state through Next, so results depend on the seed and the order of
 * calls: OnUnitSphere takes two draws, InsideUnitSphere three.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated sequences.
uint64_t Random::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the difference can overflow an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec3 Random::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly.
    return direction * std::cbrt(Value());
}

}  // namespace Engine
