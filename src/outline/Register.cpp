/*
 * Registers the two concrete outline components; their base is abstract and is not added itself.
 */
#include "outline/Register.h"

#include "engine/content/Registry.h"
#include "outline/NormalMeshOutline.h"
#include "outline/SkinnedMeshOutline.h"

namespace KelvoOutline {

void RegisterOutline(Engine::Registry& registry) {
    registry.Add<NormalMeshOutline, SkinnedMeshOutline>();
}

}  // namespace KelvoOutline
