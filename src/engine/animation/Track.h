// One animated property of one node: what it is, and its keys over time.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace Engine {

// Every animated value travels as four floats, whatever it means.
inline Vec4 AsKeyValue(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat AsRotation(const Vec4& value) {
    return Quat(value.w, value.x, value.y, value.z);
}

// Mixes two rotations along the shorter arc. Cheaper than Slerp, and as good between nearby poses.
inline Vec4 MixRotations(const Vec4& from, const Vec4& to, float t) {
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, t));
}

struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    std::string node;  // the path from the animator's node; empty for that node itself
    Kind kind = Kind::Position;
    std::string component;  // for Field
    std::string field;

    bool operator==(const AnimatedProperty&) const = default;
};

struct Track {
    struct Key {
        float time = 0;
        Vec4 value{};
        Ease ease = Ease::Linear;  // of the way to this key
    };

    AnimatedProperty property;
    std::vector<Key> keys;  // at least one, in order of time
    bool stepped = false;   // holds each key until the next
    bool euler = false;     // rotation keys are Euler angles, so that two keys can make a whole turn

    // Holds the first and last keys outside their range. A rotation comes back as a quaternion.
    Vec4 Sample(float time) const;
};

}  // namespace Engine
