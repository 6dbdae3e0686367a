// Small operations on vectors of two and three components.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Zamtor::Runtime::VectorExtensions {

using Replacement = std::optional<float>;

// A component that is not given stays as it is.
inline Engine::Vec2 With(const Engine::Vec2& vector, Replacement x = {}, Replacement y = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

inline Engine::Vec3 With(const Engine::Vec3& vector, Replacement x = {}, Replacement y = {},
                         Replacement z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

inline Engine::Vec2 Add(const Engine::Vec2& vector, float x = 0, float y = 0) {
    return vector + Engine::Vec2(x, y);
}

inline Engine::Vec3 Add(const Engine::Vec3& vector, float x = 0, float y = 0, float z = 0) {
    return vector + Engine::Vec3(x, y, z);
}

template <class Vector>
bool InRangeOf(const Vector& current, const Vector& target, float range) {
    return Engine::LengthSquared(current - target) <= range * range;
}

}  // namespace Zamtor::Runtime::VectorExtensions
