/*
 * Caches the world pose and works it out only when it is read. Setters change the local pose and
 * call MarkStale, which spreads to the children; the next read calls Refresh, which brings the
 * parent up to date first. World-space setters turn their value into a local one and go through
 * the local setters.
 */
#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine {

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    // Projecting onto the rotated axes keeps the sign, which a column's length would lose: a scale
    // of -2 reads as -2.
    const Mat4& matrix = LocalToWorld();
    return {glm::dot(Right(), Vec3(matrix[0])), glm::dot(Up(), Vec3(matrix[1])),
            glm::dot(Forward(), Vec3(matrix[2]))};
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(
        glm::normalize(parentTransform ? Inverse(parentTransform->Rotation()) * rotation : rotation));
}

void Transform::SetWorldScale(const Vec3& scale) {
    SetLocalScale(Vec3(1));
    // With a local scale of 1 this reads what the parents contribute: for a wanted 6 under a
    // parent of 2, own becomes 3.
    const Vec3 inherited = WorldScale();
    Vec3 own = scale;
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) own[axis] /= inherited[axis];
    }
    SetLocalScale(own);
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = point - Position();
    if (!IsZero(direction)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::Right() const {
    return Rotation() * kRight;
}

Vec3 Transform::Up() const {
    return Rotation() * kUp;
}

Vec3 Transform::Forward() const {
    return Rotation() * kForward;
}

Mat4 Transform::WorldToLocal() const {
    const Mat3 linear(LocalToWorld());
    // Also catches a determinant that is infinite, NaN or too small for full precision.
    if (!std::isnormal(glm::determinant(linear))) return Compose(Vec3(0), kNoRotation, Vec3(0));
    const Mat3 inverse = glm::inverse(linear);
    Mat4 result(inverse);
    result[3] = Vec4(-(inverse * Position()), 1);
    return result;
}

void Transform::SetParentTransform(const Transform* transform) {
    parentTransform = transform;
    MarkStale();
}

void Transform::MarkStale() {
    // The descendants are stale already, so many changes between two reads walk the tree once.
    if (stale) return;
    stale = true;
    MarkChildrenStale();
}

void Transform::Refresh() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parentTransform) {
        localToWorld = parentTransform->LocalToWorld() * localToWorld;
        // Reads the parent's field directly, which is right only after LocalToWorld has refreshed
        // it.
        worldRotation = parentTransform->worldRotation * localRotation;
    }
    stale = false;
    ++poseVersion;
}

}  // namespace Engine
