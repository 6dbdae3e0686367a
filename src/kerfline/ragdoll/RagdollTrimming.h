// Cuts the copy of a whole ragdoll down to what one piece covers, and joins up what is left.
#pragma once

#include "kerfline/ragdoll/DynamicRagdoll.h"

namespace Kerfline {

// Whether the piece keeps enough of some part to collide as it.
bool WillBeValidRagdoll(const DynamicRagdoll& ragdoll, const VirtualMesh& piece);

// Removes the parts that the piece does not cover, and the colliders of those that it barely does.
void TrimRagdoll(DynamicRagdoll& ragdoll, const VirtualMesh& piece, const Engine::Mat4& pieceToWorld);

// Moves the top-level parts under `holder` and chains them together, and hangs every other bone below
// `rootBone` on the nearest of them, so that the whole skin moves with the parts. Returns the top-level
// parts.
std::vector<DynamicRagdollPart*> RejoinRagdoll(DynamicRagdoll& ragdoll, Engine::Node& holder,
                                               Engine::Node* rootBone);

}  // namespace Kerfline
