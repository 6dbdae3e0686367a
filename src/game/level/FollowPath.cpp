/*
 * Moves a parameter from 0 to 1 along a spline, one step a frame.
 */
#include "game/level/FollowPath.h"

#include "engine/scene/SplinePath.h"

namespace Game {

Routine FollowPath(Ref<SplinePath> path, std::function<float()> speed,
                   std::function<void(const Vec3& position, const Vec3& tangent)> place) {
    const float length = path->Length();
    for (float time = 0; time < 1 && path;) {
        place(path->PositionAt(time), path->TangentAt(time));
        // At speed 5 on a length of 20, a frame of 0.1 seconds adds 0.025. A path without length
        // ends after one placement.
        time = length > 0 ? Clamp01(time + Time::Delta() * speed() / length) : 1;
        co_await NextFrame();
    }
}

}  // namespace Game
