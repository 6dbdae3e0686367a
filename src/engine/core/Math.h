// Vectors, rotations and the handful of formulas that gameplay is written in.
// Space is left-handed (+X right, +Y up, +Z forward) and angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

namespace Engine {

// Unlike floats in a struct with initialisers, these start undefined: write `Vec3 v{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Points closer than this are one point, and a vector this short has no direction.
inline constexpr float kSamePointDistance = 1e-5f;
inline constexpr float kSamePointDistanceSquared = 1e-10f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class V>
float LengthSquared(const V& v) {
    return glm::dot(v, v);
}

template <class V>
bool IsZero(const V& v) {
    return LengthSquared(v) < kSamePointDistanceSquared;
}

template <class V>
bool SamePoint(const V& a, const V& b) {
    return IsZero(a - b);
}

// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > kSamePointDistance ? v / length : V(0);
}

inline Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0, v.z};
}

bool IsFinite(const Vec3& v);

// The unsigned angle between two vectors; 0 when either has no length.
float Angle(const Vec2& a, const Vec2& b);
float Angle(const Vec3& a, const Vec3& b);
// Positive when `to` lies anticlockwise of `from`.
float SignedAngle(const Vec2& from, const Vec2& to);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
// Wraps into [0, length).
float Repeat(float value, float length);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

// A critically damped spring that never overshoots. `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

// Euler angles apply about Z, then X, then Y, and read back in [0, 360).
Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose +Z is `forward`; no rotation when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Inverse(const Quat& rotation);
Quat Slerp(const Quat& from, const Quat& to, float t);
bool SameRotation(const Quat& a, const Quat& b);
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty and grows by what it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // One of the eight corners: bits 0, 1 and 2 of `which` pick the larger x, y and z.
    Vec3 Corner(int which) const {
        return {which & 1 ? max.x : min.x, which & 2 ? max.y : min.y, which & 4 ? max.z : min.z};
    }
    // The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
