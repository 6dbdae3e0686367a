/*
 * Adds the cutter's mesh target and its two ragdoll component types to the engine's registry.
 */
#include "kerfline/Register.h"

#include "engine/content/Registry.h"
#include "kerfline/ragdoll/DynamicRagdoll.h"
#include "kerfline/utility/MeshTarget.h"

namespace Kerfline {

void RegisterKerfline(Engine::Registry& registry) {
    registry.Add<MeshTarget, DynamicRagdoll, DynamicRagdollPart>();
}

}  // namespace Kerfline
