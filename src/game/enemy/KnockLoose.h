// What a punch and a blast both do to their target before they push it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Prelude.h"

namespace Game {

// Makes the collider solid and hands its body, which it must have, over to the simulation.
inline RigidBody& KnockLoose(Collider& collider) {
    RigidBody& body = *collider.AttachedBody();
    collider.isTrigger = false;
    body.isKinematic = false;
    return body;
}

// Such a thing no longer has a trigger of its own, and hurts nobody.
inline bool IsKnockedLoose(const Node& node) {
    const RigidBody* body = node.Get<RigidBody>();
    return body && !body->isKinematic;
}

}  // namespace Game
