// The plane of a cut, in the mesh's own space and in the world.
#pragma once

#include "engine/core/Math.h"

namespace Kerfline {

using Engine::Vec2;
using Engine::Vec3;

// The two sides of a plane, as indices.
inline constexpr int kFrontSide = 0;  // where the normal points
inline constexpr int kBackSide = 1;   // behind the plane, or on it

class VirtualPlane {
public:
    VirtualPlane(const Vec3& localPosition, const Vec3& localNormal, const Vec3& worldPosition,
                 const Vec3& worldNormal)
        : localPosition(localPosition),
          localNormal(Engine::Normalized(localNormal)),
          worldPosition(worldPosition),
          worldNormal(worldNormal) {}

    // A plane through a mesh whose own space is the world's.
    VirtualPlane(const Vec3& position, const Vec3& normal)
        : VirtualPlane(position, normal, position, normal) {}

    const Vec3& LocalPosition() const { return localPosition; }
    const Vec3& LocalNormal() const { return localNormal; }
    const Vec3& WorldPosition() const { return worldPosition; }
    const Vec3& WorldNormal() const { return worldNormal; }

    // Positive in front of the plane.
    float SignedDistance(const Vec3& point) const { return glm::dot(point - localPosition, localNormal); }

    int GetSide(const Vec3& point) const {
        return SignedDistance(point) > 0 && !Engine::SamePoint(point, localPosition) ? kFrontSide : kBackSide;
    }

    // How far along the ray's line the plane lies, forwards or backwards. Not finite for a parallel ray.
    float Raycast(const Engine::Ray& ray) const {
        return glm::length(ray.direction *
                           (SignedDistance(ray.origin) / glm::dot(ray.direction, localNormal)));
    }

private:
    Vec3 localPosition;
    Vec3 localNormal;
    Vec3 worldPosition;
    Vec3 worldNormal;
};

}  // namespace Kerfline
