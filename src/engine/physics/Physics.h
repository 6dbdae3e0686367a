// Questions to the physical world. They see the nodes as they are now, not as of the last physics step.
#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine {

struct RaycastHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    Ref<Collider> collider;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// A moving collider meets every trigger on its way from one frame's pose to the next. One that gets
// further than this in a frame was put there and meets nothing on the way.
inline constexpr float kTeleportDistance = 8;
// Says the same of a shorter jump that the node, with all below it, makes in this frame.
void MarkTeleported(Node& node);
// The triggers that the node's colliders, or those below it, are inside of, and those inside of them, report
// them again as entering at the next physics step, as if they had only now arrived.
void ReportTouchesAgain(Node& node);

// The nearest hit. Triggers count; colliders on `Layer::IgnoreRay` and those that the ray starts in do not.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
// Every collider that touches the box, triggers included, in the order in which they were enabled.
std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                  const Quat& rotation = kNoRotation);

}  // namespace Physics
}  // namespace Engine
