/*
 * On each update while the level is being played, runs down the cool-down, asks the subclass
 * through `CanAttack` and then calls its `Attack`. The remainder starts at 0, so the first attack
 * does not wait, and it is for `Attack` to set it again.
 */
#include "game/enemy/EnemyAttack.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/enemy/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"

namespace Game {

void EnemyAttack::Describe(Schema<EnemyAttack>& schema) {
    schema.Field("coolDown", &EnemyAttack::coolDown).Field("range", &EnemyAttack::range);
}

void EnemyAttack::OnCreate() {
    animator = GetNode().Get<Animator>();
}

void EnemyAttack::OnUpdate() {
    if (!IsPlaying()) return;
    // An infinite remainder stays infinite, so an attack that sets one is not ready again.
    if (coolDownRemain > 0) coolDownRemain -= Time::Delta();
    if (CanAttack()) Attack();
}

bool EnemyAttack::IsPlayerWithin(float distance) const {
    return glm::distance(GetNode().Position(), Player().GetNode().Position()) <= distance;
}

bool EnemyAttack::IsStunned() const {
    return GetNode().Require<Enemy>().isStun;
}

bool EnemyAttack::IsPlaying() {
    return GameManager::Inst->state == GameState::Playing;
}

}  // namespace Game
