// Travel along a spline, shared by the runner, a fleeing enemy and a curving shot.
#pragma once

#include "game/Prelude.h"

namespace Game {

// Each frame calls `place` with the path's position and tangent and moves on by `speed()`. It ends in
// the frame after reaching the end, without placing anything there, or when the path is destroyed.
Routine FollowPath(Ref<SplinePath> path, std::function<float()> speed,
                   std::function<void(const Vec3& position, const Vec3& tangent)> place);

}  // namespace Game
