/*
 * Begins the swing early, so that the blow falls about when the player comes within `range`.
 * `Attack` stops all the enemy's attacks, this one included, and leaves the rest to the `Strike`
 * routine, which waits for the distance, hurts the player and sets `landed`. Until then, a target
 * that touches the trigger is hurt as well. Both ways pass through `Hurt`, which decides whether
 * the enemy can still do harm.
 */
#include "game/enemy/MeleeAttack.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "game/character/Character.h"
#include "game/character/CharacterMovement.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/KnockLoose.h"
#include "game/flow/Constant.h"
#include "game/level/ActionController.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kReach = 0.25f;
constexpr float kContactDamage = 100;
constexpr float kStrikeTimeScale = 0.5f;
constexpr float kStrikeSlowTime = 1;
constexpr float kStrikeSmoothTime = 0.25f;

}  // namespace

void MeleeAttack::Describe(Schema<MeleeAttack>& schema) {
    schema.Base<EnemyAttack>()
        .Field("targetTags", &MeleeAttack::targetTags)
        .Field("isSlowOnAttack", &MeleeAttack::isSlowOnAttack)
        .Field("timeToAttack", &MeleeAttack::timeToAttack)
        .Field("halfSize", &MeleeAttack::halfSize);
}

void MeleeAttack::OnCreate() {
    EnemyAttack::OnCreate();
    Slave::CrossFadeAnimation(*animator, Constant::StateIdle, 0);
    // Overwrites a `range` set in content.
    range = halfSize + kReach;
}

bool MeleeAttack::CanAttack() const {
    // The ground that the runner covers during the wind-up. At a speed of 8 and a wind-up of 0.5
    // it is 4, so with a `halfSize` of 0.75 the swing begins at 0.75 + 0.25 + 4 = 5.
    const float lead = timeToAttack * Player().actionController->moveBehaviour->GetRealSpeed();
    return IsReady() && IsPlayerWithin(range + lead) && !IsStunned();
}

void MeleeAttack::Attack() {
    // Keeps `IsReady` false from here on, so there is no second swing.
    coolDownRemain = kInfinity;
    GetNode().Require<Enemy>().StopAttack();
    Slave::CrossFadeAnimation(*animator, Constant::StateMeleeAttack, Constant::TransitionTime);
    if (isSlowOnAttack) Slave::Inst->SlowMotion(kStrikeTimeScale, kStrikeSlowTime, kStrikeSmoothTime);
    StartRoutine(Strike());
}

Routine MeleeAttack::Strike() {
    while (!IsPlayerWithin(range)) co_await NextFrame();
    if (Lists(targetTags, Player().GetNode().tag)) Hurt(Player().GetNode());
    landed = true;
}

void MeleeAttack::Hurt(Node& target) {
    // Checked at the moment of the blow, since the enemy may have been thrown or killed after its
    // swing began.
    if (IsKnockedLoose(GetNode())) return;
    // An enemy that a shuriken has felled lies uncut in the lane.
    if (GetNode().Require<Enemy>().health->value <= 0) return;
    if (Health* health = target.Get<Health>()) health->TakeDame(kContactDamage);
}

void MeleeAttack::OnTriggerEnter(Collider& other) {
    // A strike that has landed is the enemy's one blow.
    if (!landed && Lists(targetTags, other.GetNode().tag)) Hurt(other.GetNode());
}

}  // namespace Game
