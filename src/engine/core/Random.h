// A seeded source of random numbers that gives the same sequence on every platform.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    // In [0, 1).
    float Value();
    // In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

}  // namespace Engine
