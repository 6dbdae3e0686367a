/*
 * Sends a shot back along its path when told to, and slashes the mesh of a victim whose health is
 * used up.
 */
#include "game/bullet/ReverseBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/blade/DynamicSlasher.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kReturnSpeedFactor = 4;

}  // namespace

void ReverseBullet::Reverse() {
    if (revered) return;
    Slave::Inst->PlayTargetHitFX(GetNode().Position());
    revered = true;
    movementDirection = -movementDirection;
    oriSpeed *= kReturnSpeedFactor;
    // Comes after the raise because it copies oriSpeed into speed: an oriSpeed of 10 gives 40,
    // even for a shot slowed to 3.
    StopSlow();
}

void ReverseBullet::GetHurt(Collider& other, bool isHeadshot) {
    Bullet::GetHurt(other, isHeadshot);
    const RigidBody* body = other.AttachedBody();
    const Health* health = body ? body->GetNode().Get<Health>() : nullptr;
    // Read after the base has dealt its damage, so that a killing hit shows as 0 or less.
    if (!health || health->value > 0) return;
    if (auto* target = body->GetNode().GetInChildren<MeshTarget>()) {
        Player().slashBehaviour->Slash(kUp, *target, other.ClosestPoint(GetNode().Position()));
    }
}

}  // namespace Game
