// Small operations on vectors of two and three components. `With` keeps a component that is not given.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Zamtor::Runtime::Vector2Extensions {

// Copies a vector with some components replaced or shifted, and tests distances, leaving its
// arguments unchanged. The versions for two and three components work alike. In `With` a given 0
// replaces the component, as only an absent value keeps the old one.
inline Engine::Vec2 With(const Engine::Vec2& vector, std::optional<float> x = {},
                         std::optional<float> y = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

inline Engine::Vec2 Add(const Engine::Vec2& vector, float x = 0, float y = 0) {
    return vector + Engine::Vec2(x, y);
}

// Compares squares, which saves a square root. The edge counts as in range: an offset of (3, 4)
// with range 5 gives 25 <= 25.
inline bool InRangeOf(const Engine::Vec2& current, const Engine::Vec2& target, float range) {
    return Engine::LengthSquared(current - target) <= range * range;
}

}  // namespace Zamtor::Runtime::Vector2Extensions

namespace Zamtor::Runtime::Vector3Extensions {

inline Engine::Vec3 With(const Engine::Vec3& vector, std::optional<float> x = {}, std::optional<float> y = {},
                         std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

// Components left out add 0, so `Add(v, 0, 2)` raises only y.
inline Engine::Vec3 Add(const Engine::Vec3& vector, float x = 0, float y = 0, float z = 0) {
    return vector + Engine::Vec3(x, y, z);
}

inline bool InRangeOf(const Engine::Vec3& current, const Engine::Vec3& target, float range) {
    return Engine::LengthSquared(current - target) <= range * range;
}

}  // namespace Zamtor::Runtime::Vector3Extensions
