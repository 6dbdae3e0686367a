/*
 * Replaces the base's update, so no cool-down applies: the enemy takes a step in every frame of
 * play in which the player is in range and it is not stunned.
 */
#include "game/enemy/EnemyMoveAttack.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

void EnemyMoveAttack::Describe(Schema<EnemyMoveAttack>& schema) {
    schema.Base<EnemyAttack>().Field("speed", &EnemyMoveAttack::speed);
}

void EnemyMoveAttack::OnUpdate() {
    if (IsPlaying() && CanAttack()) Move();
}

void EnemyMoveAttack::Move() {
    // Asks for idling in every such frame, which `CrossFadeAnimation` ignores once the animator is
    // in or heading for that state.
    if (speed == 0) {
        moving = false;
        Slave::CrossFadeAnimation(*animator, Constant::StateIdle, Constant::SoftTransitionTime);
        return;
    }
    if (!moving) Slave::CrossFadeAnimation(*animator, Constant::StateRun, Constant::SoftTransitionTime);
    moving = true;
    const Vec3 moveDir = Normalized(Player().GetNode().Position() - GetNode().Position());
    GetNode().Translate(moveDir * speed * Time::Delta());
}

}  // namespace Game
