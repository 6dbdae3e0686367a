// Where a node is: its pose relative to its parent, and the world pose that follows from it.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class Transform {
public:
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetWorldScale(const Vec3& scale);
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns +Z towards the point. A point at the transform's own position changes nothing.
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    Vec3 Right() const;
    Vec3 Up() const;
    Vec3 Forward() const;

    const Mat4& LocalToWorld() const {
        if (stale) Refresh();
        return localToWorld;
    }
    // With a scale of zero there is no inverse, and every point maps to the origin.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const {
        return Engine::TransformPoint(WorldToLocal(), world);
    }

    // Changes whenever the world pose may have, so that a system can skip what has not moved.
    uint32_t PoseVersion() const {
        if (stale) Refresh();
        return poseVersion;
    }

protected:
    ~Transform() = default;

    void SetParentTransform(const Transform* transform);
    void MarkStale();

private:
    virtual void MarkChildrenStale() = 0;
    void Refresh() const;

    const Transform* parentTransform = nullptr;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    // The descendants of a stale transform are all stale too.
    mutable bool stale = true;
    mutable uint32_t poseVersion = 0;
    mutable Quat worldRotation = kNoRotation;
    mutable Mat4 localToWorld{1};
};

}  // namespace Engine
