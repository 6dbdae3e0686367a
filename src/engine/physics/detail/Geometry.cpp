#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace Engine::Physics::Detail {
namespace {

constexpr float kPositionRounding = 5e-4f;
constexpr float kRotationRounding = 2e-4f;
// Bullet's distance search is no more exact than this, so a smaller gap is a touch.
constexpr float kTouchGap = 2e-4f;
// A sweep advances by the gap that is left, and by at least this much: only a shallower graze can go unseen.
constexpr float kShortestAdvance = 0.005f;
// Bounds the work for two shapes that slide along each other a hair apart.
constexpr float kMostAdvances = 400;
// Keeps the triangles that one advance looks at few.
constexpr float kLongestAdvance = 1;
// A ray is tested from just outside a shape's bounds, because a long one loses precision.
constexpr float kRayLeadIn = 0.05f;

struct Gap {
    float distance = 0;
    Vec3 pointOnSecond{};
};

Gap ConvexGap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
              const btTransform& poseB) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), found)) {
        // A search that does not settle has met two faces that all but touch.
        const bool inside = found.status == btGjkEpaSolver2::sResults::Penetrating;
        return {inside ? 0 : kShortestAdvance, FromBullet(poseA.getOrigin())};
    }
    // The search is between the shapes' cores; their margins lie around those.
    const Vec3 outwards = Normalized(FromBullet(found.witnesses[0] - found.witnesses[1]));
    return {std::max(0.0f, found.distance - a.getMargin() - b.getMargin()),
            FromBullet(found.witnesses[1]) + outwards * b.getMargin()};
}

class NearestTriangle : public btTriangleCallback {
public:
    NearestTriangle(const btConvexShape& convex, const btTransform& pose, float limit)
        : nearest{limit}, convex(convex), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        if (nearest.distance == 0) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        const Gap gap = ConvexGap(convex, pose, triangle, btTransform::getIdentity());
        if (gap.distance < nearest.distance) nearest = gap;
    }

    Gap nearest;

private:
    const btConvexShape& convex;
    btTransform pose;
};

Gap GapFromConvex(const PlacedShape& first, const PlacedShape& second, float limit) {
    const auto& convex = static_cast<const btConvexShape&>(*first.shape);
    const btTransform pose = ToBullet(Inverse(second.pose) * first.pose);
    Gap gap;
    if (second.shape->isConvex()) {
        gap = ConvexGap(convex, pose, static_cast<const btConvexShape&>(*second.shape),
                        btTransform::getIdentity());
    } else {
        btVector3 min, max;
        convex.getAabb(pose, min, max);
        const btVector3 padding(limit, limit, limit);
        NearestTriangle search(convex, pose, limit);
        static_cast<const btConcaveShape&>(*second.shape)
            .processAllTriangles(&search, min - padding, max + padding);
        gap = search.nearest;
    }
    return {gap.distance, second.pose * gap.pointOnSecond};
}

Gap GapFromPoint(const Vec3& point, const PlacedShape& shape, float limit) {
    const btSphereShape dot(0);
    return GapFromConvex({&dot, {point}}, shape, limit);
}

// The stretch of a ray that lies in a box, with the normal of the face through which it enters.
struct Passage {
    float near = -kInfinity;
    float far = kInfinity;
    Vec3 normal{0};
};

std::optional<Passage> PassThrough(const Ray& ray, const Vec3& min, const Vec3& max) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        passage.far = std::min(passage.far, (pace > 0 ? toMax : toMin) / pace);
        const float entry = (pace > 0 ? toMin : toMax) / pace;
        if (entry <= passage.near) continue;
        passage.near = entry;
        passage.normal = Vec3(0);
        passage.normal[axis] = pace > 0 ? -1 : 1;
    }
    return passage.near <= passage.far ? std::optional(passage) : std::nullopt;
}

// Bullet's convex casts are iterative, and miss one ray in seven on a box as large as a stretch of ground.
std::optional<SurfacePoint> CastRayAtBox(const btBoxShape& box, const Pose& pose, const Ray& ray,
                                         float maxDistance) {
    const Pose toLocal = Inverse(pose);
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    const auto passage = PassThrough({toLocal * ray.origin, toLocal.rotation * ray.direction}, -half, half);
    if (!passage || passage->near < 0 || passage->near > maxDistance) return std::nullopt;
    return SurfacePoint{ray.PointAt(passage->near), pose.rotation * passage->normal, passage->near};
}

}  // namespace

Pose Inverse(const Pose& pose) {
    const Quat back = Engine::Inverse(pose.rotation);
    return {back * -pose.position, back};
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    if (t >= 1 || from == to) return to;
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

bool NearlyEqual(const Pose& a, const Pose& b) {
    const Quat turn = Engine::Inverse(a.rotation) * b.rotation;
    return glm::distance(a.position, b.position) < kPositionRounding &&
           glm::length(Vec3(turn.x, turn.y, turn.z)) < kRotationRounding;
}

btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

Bounds PlacedShape::WorldBounds() const {
    btVector3 min, max;
    shape->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

float MovingShape::ArcLength() const {
    if (from.rotation == to.rotation) return 0;
    const Quat turn = Engine::Inverse(from.rotation) * to.rotation;
    return reach * 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

Bounds MovingShape::SweptBounds() const {
    Bounds bounds = At(0).WorldBounds();
    bounds.Add(At(1).WorldBounds());
    // An arc of up to half a turn strays from its chord by less than this.
    const float bulge = ArcLength() / 2;
    return {bounds.min - bulge, bounds.max + bulge};
}

float Distance(const PlacedShape& a, const PlacedShape& b, float limit) {
    const float gap =
        (a.shape->isConvex() ? GapFromConvex(a, b, limit) : GapFromConvex(b, a, limit)).distance;
    return gap < kTouchGap ? 0 : std::min(gap, limit);
}

Vec3 ClosestPoint(const PlacedShape& shape, const Vec3& point) {
    const Bounds bounds = shape.WorldBounds();
    const Gap gap =
        GapFromPoint(point, shape, glm::distance(point, bounds.Center()) + glm::length(bounds.Size()));
    return gap.distance > 0 ? gap.pointOnSecond : point;
}

std::optional<float> FirstTouch(const MovingShape& a, const MovingShape& b) {
    const Vec3 relativeTravel = (a.to.position - a.from.position) - (b.to.position - b.from.position);
    // No gap between the two can close by more than this over the whole move.
    const float closing = glm::length(relativeTravel) + a.ArcLength() + b.ArcLength();
    const float shortest = std::max(kShortestAdvance, closing / kMostAdvances);
    const float longest = std::clamp(closing, kShortestAdvance, kLongestAdvance);
    for (float t = closing > shortest ? 0 : 1;;) {
        const float gap = Distance(a.At(t), b.At(t), longest);
        if (gap == 0) return t;
        if (t == 1) return std::nullopt;
        t = std::min(1.0f, t + std::max(gap, shortest) / closing);
    }
}

std::optional<SurfacePoint> CastRay(const PlacedShape& shape, const Bounds& bounds, const Ray& ray,
                                    float maxDistance) {
    if (shape.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastRayAtBox(static_cast<const btBoxShape&>(*shape.shape), shape.pose, ray, maxDistance);
    }
    const auto passage = PassThrough(ray, bounds.min - kRayLeadIn, bounds.max + kRayLeadIn);
    if (!passage) return std::nullopt;
    const float near = std::max(passage->near, 0.0f);
    const float far = std::min(passage->far, maxDistance);
    if (near >= far) return std::nullopt;
    if (near == 0 && shape.shape->isConvex() && GapFromPoint(ray.origin, shape, 1).distance == 0)
        return std::nullopt;

    const btTransform from = ToBullet(Pose{ray.PointAt(near)});
    const btTransform to = ToBullet(Pose{ray.PointAt(far)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // The default cast stops a centimetre short, which is much beside a small shot.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, shape.shape, ToBullet(shape.pose), result);
    if (!result.hasHit()) return std::nullopt;
    const float distance = Lerp(near, far, result.m_closestHitFraction);
    return SurfacePoint{ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

}  // namespace Engine::Physics::Detail
