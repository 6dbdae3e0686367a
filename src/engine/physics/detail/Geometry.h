// Poses, Bullet shapes and the exact tests between them: distance, sweep and ray.
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace Engine::Physics::Detail {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Vec3 Limited(const Vec3& v, float maxLength) {
    return MoveTowards(Vec3(0), v, maxLength);
}

// A position and a rotation. Scale is never part of a pose: it is built into the shapes.
struct Pose {
    Vec3 position{};
    Quat rotation = kNoRotation;

    Vec3 operator*(const Vec3& point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    bool operator==(const Pose&) const = default;
};

Pose Inverse(const Pose& pose);
Pose Blend(const Pose& from, const Pose& to, float t);
// Equal but for the rounding that a trip through the hierarchy adds.
bool NearlyEqual(const Pose& a, const Pose& b);
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// A convex shape or a triangle mesh, somewhere in the world.
struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    Pose pose;

    Bounds WorldBounds() const;
};

// A shape that travels in a straight line while it turns evenly about its node's origin.
struct MovingShape {
    const btCollisionShape* shape = nullptr;
    Pose offset;
    Pose from;
    Pose to;
    // How far the shape extends from the node's origin.
    float reach = 0;

    PlacedShape At(float t) const { return {shape, Blend(from, to, t) * offset}; }
    // The longest way that turning carries any of its points.
    float ArcLength() const;
    Bounds SweptBounds() const;
};

struct SurfacePoint {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

// The gap between two shapes, of which at most one is a triangle mesh: 0 when they overlap, `limit` at most.
float Distance(const PlacedShape& a, const PlacedShape& b, float limit);
// A point inside a convex shape is its own closest point.
Vec3 ClosestPoint(const PlacedShape& shape, const Vec3& point);
// When, from 0 to 1, two shapes that move at the same time first touch.
std::optional<float> FirstTouch(const MovingShape& a, const MovingShape& b);
// `bounds` encloses the shape. A ray that starts inside a convex shape does not hit it.
std::optional<SurfacePoint> CastRay(const PlacedShape& shape, const Bounds& bounds, const Ray& ray,
                                    float maxDistance);

}  // namespace Engine::Physics::Detail
