/*
 * Leaves the node alone under the dev flag, and otherwise switches it off before destroying it.
 */
#include "game/dev/DevOnly.h"

#include "engine/platform/LaunchFlags.h"
#include "engine/scene/World.h"

namespace Game {

void DevOnly::OnCreate() {
    if (World::Current().Get<LaunchFlags>().dev) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace Game
