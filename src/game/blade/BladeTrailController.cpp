#include "game/blade/BladeTrailController.h"

#include "game/blade/BladeTrail.h"

namespace Game {

void BladeTrailController::OnStart() {
    bladeTrail = &GetNode().Require<BladeTrail>();
}

// Late, when the run and the drag have moved the blade: the ribbon is built relative to it.
void BladeTrailController::OnLateUpdate() {
    const auto now = static_cast<float>(Time::Now());
    bladeTrail->Iterate(now);
    bladeTrail->UpdateTrail(now, 0);
}

}  // namespace Game
