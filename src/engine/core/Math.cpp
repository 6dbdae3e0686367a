/*
 * Works in degrees outside and radians inside, and keeps no state: SmoothDamp writes its velocity
 * back to the caller. The rotation functions lean on each other: FromEuler multiplies three
 * AngleAxis results, LookRotation falls back on FromToRotation, and RotateTowards turns an Angle
 * into a share for Slerp. Directions too short to normalise give no rotation instead of a division
 * by zero.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Below this product of lengths the cosine between two vectors is all rounding error.
constexpr float kSmallestLengthProduct = 1e-15f;
// Two unit quaternions whose dot product exceeds this are the same rotation.
constexpr float kSameRotationDot = 0.999999f;
// Beyond this sine of the pitch, yaw and roll turn about one axis and cannot be told apart.
constexpr float kGimbalLockSine = 0.999999f;
// Keeps omega finite when the smooth time is 0.
constexpr float kShortestSmoothTime = 1e-4f;

template <class V>
float UnsignedAngle(const V& a, const V& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    if (lengths < kSmallestLengthProduct) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

// Solves the spring exactly for the whole step instead of adding up small ones, so long frames
// stay stable. From 0 to 10 at rest, with smoothTime 0.5 and deltaTime 0.25, omega is 4, decay
// 0.368 and the new offset -7.36, which returns 2.64.
template <class V>
V Damp(const V& from, const V& to, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    const V carried = (velocity + offset * omega) * deltaTime;
    const V newOffset = (offset + carried) * decay;
    // The offset has changed sides, so the spring passed its target: stop on it.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = V(0);
        return to;
    }
    velocity = (velocity - carried * omega) * decay;
    return to + newOffset;
}

// The cross product with kRight vanishes as `unit` nears the X axis, so kUp takes over there.
Vec3 AnyPerpendicular(const Vec3& unit) {
    return glm::normalize(glm::cross(unit, std::abs(unit.x) < 0.9f ? kRight : kUp));
}

}  // namespace

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(const Vec2& a, const Vec2& b) {
    return UnsignedAngle(a, b);
}

float Angle(const Vec3& a, const Vec3& b) {
    return UnsignedAngle(a, b);
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    return from.x * to.y - from.y * to.x >= 0 ? Angle(from, to) : -Angle(from, to);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value plus `length` can round to `length` itself, which must read as 0. NaN,
    // as from a zero length, fails both comparisons and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const Vec3 way = to - from;
    const float squared = LengthSquared(way);
    // The sign is tested apart because squaring would hide it.
    if (squared == 0 || (maxStep >= 0 && squared <= maxStep * maxStep)) return to;
    return from + way / std::sqrt(squared) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return IsZero(unit) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float pitchSine = -m[2].y;
    Vec3 radians{std::atan2(pitchSine, std::hypot(m[2].x, m[2].z)), 0, 0};
    if (std::abs(pitchSine) < kGimbalLockSine) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Roll stays 0 here and yaw takes the whole turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` and fixes no sideways axis, so the shortest turn is used.
    if (IsZero(x)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (IsZero(a) || IsZero(b)) return kNoRotation;
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below vanish, so a half turn about any
    // perpendicular axis is made instead.
    if (cosine < -kSameRotationDot) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle: at 90 degrees, 1 and a unit axis become 0.707 each, the cosine
    // and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

// The conjugate is the inverse only of a unit quaternion.
Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

bool SameRotation(const Quat& a, const Quat& b) {
    return glm::dot(a, b) > kSameRotationDot;
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle.
    const float dot = std::abs(glm::dot(a, b));
    return dot > kSameRotationDot ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, which keeps this from dividing by zero.
    // Slerp clamps the share, so a large step ends on `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center and Size read as zero for an empty box, which would otherwise turn into a single
    // point.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest reach of the corners: half sizes of 1 turned 45 degrees
    // about Y reach 1.414 along X and Z.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Engine
