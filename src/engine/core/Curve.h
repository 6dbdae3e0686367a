// A function of one number, drawn through Hermite keys and level beyond the first and the last.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float fromValue = 0, float toValue = 1);
    // Passes smoothly through (time, value) points without overshooting them. Two points give a line.
    static Curve Through(const std::vector<Vec2>& points);

    // A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
