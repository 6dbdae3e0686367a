/*
 * Names the six physics component types to the registry in a single call; a new one would join the
 * same list.
 */
#include "engine/physics/Register.h"

#include "engine/content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<RigidBody, Joint, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

}  // namespace Engine
