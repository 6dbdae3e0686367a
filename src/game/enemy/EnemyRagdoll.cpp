/*
 * Gathers the rigid bodies below its node once, at the start, and makes them kinematic, after
 * which they are all switched together.
 */
#include "game/enemy/EnemyRagdoll.h"

#include "engine/content/Schema.h"
#include "engine/physics/RigidBody.h"

namespace Game {

void EnemyRagdoll::Describe(Schema<EnemyRagdoll>& schema) {
    schema.Handler("DisableRagdoll", &EnemyRagdoll::DisableRagdoll)
        .Handler("EnableRagdoll", &EnemyRagdoll::EnableRagdoll);
}

void EnemyRagdoll::OnStart() {
    const std::vector<RigidBody*> bodies = GetNode().GetAllInChildren<RigidBody>();
    ragdollRig.assign(bodies.begin(), bodies.end());
    DisableRagdoll();
}

void EnemyRagdoll::SetKinematic(bool value) {
    for (RigidBody* body : ragdollRig) {
        if (body) body->isKinematic = value;
    }
}

RigidBody* EnemyRagdoll::FindClosestRig(const Vec3& point) const {
    RigidBody* closest = nullptr;
    float least = kInfinity;
    for (RigidBody* body : ragdollRig) {
        // A body that is gone counts as infinitely far away. As `least` starts at infinity too, it
        // is not chosen, and null is returned when no body is left. Of two equally near, the first
        // wins.
        const float distance = body ? glm::distance(body->GetNode().Position(), point) : kInfinity;
        if (distance >= least) continue;
        closest = body;
        least = distance;
    }
    return closest;
}

}  // namespace Game
