/*
 * Keeps the list of targets in the current world, so each world has its own.
 */
#include "kerfline/utility/MeshTargetShephard.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Kerfline {
namespace {

MeshTargetShephard& Instance() {
    return Engine::World::Current().Get<MeshTargetShephard>();
}

}  // namespace

const std::vector<MeshTarget*>& MeshTargetShephard::Targets() {
    return Instance().targets;
}

void MeshTargetShephard::RegisterMeshTarget(MeshTarget& target) {
    // Registering a target twice leaves one entry, so a single removal is enough. Removing a
    // target that is not listed does nothing.
    if (std::ranges::count(Targets(), &target) == 0) Instance().targets.push_back(&target);
}

void MeshTargetShephard::UnRegisterMeshTarget(MeshTarget& target) {
    std::erase(Instance().targets, &target);
}

}  // namespace Kerfline
