/*
 * Hands the shot's movement to a path routine, which places and turns the node through Place.
 */
#include "game/bullet/SplineBullet.h"

#include "game/level/FollowPath.h"

namespace Game {

void SplineBullet::SetMove(const Vec3&, float suggestedSpeed) {
    // The zero direction keeps IsFlying false, so the base's Turn does not fight Place over the
    // rotation.
    Bullet::SetMove({}, suggestedSpeed);
    StartRoutine(FollowPath(
        containerPath, [this] { return speed; }, std::bind_front(&SplineBullet::Place, this)));
}

void SplineBullet::Place(const Vec3& position, const Vec3& tangent) {
    GetNode().SetPosition(position);
    GetNode().LookAt(position + tangent);
}

}  // namespace Game
