/*
 * Hooks itself into the callbacks of its health on creation, and answers a blow or a death with a
 * game event and an animation. Death and being thrown both go through `StopAttack`, which shuts
 * down the attacks gathered at creation and sets `blockHit`, so that later blows get no reaction.
 * Content can reach `StopAttack` and `OnFly` by name.
 */
#include "game/enemy/Enemy.h"

#include "game/blade/ClearOfCamera.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/enemy/EnemyAttack.h"
#include "game/enemy/RotateToPlayer.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"

#include <utility>

namespace Game {

namespace {

constexpr float kStunTime = 0.5f;
constexpr float kDeathEffectHeight = 0.2f;
constexpr float kFlightTime = 2;
constexpr float kShrinkTime = 0.25f;

}  // namespace

void Enemy::Describe(Schema<Enemy>& schema) {
    schema.Required("type", &Enemy::type)
        .Handler("StopAttack", &Enemy::StopAttack)
        .Handler("OnFly", &Enemy::OnFly);
}

void Enemy::OnCreate() {
    health = &GetNode().Require<Health>();
    animator = &GetNode().Require<Animator>();
    for (EnemyAttack* attack : GetNode().GetAll<EnemyAttack>()) enemyAttacks.emplace_back(attack);
    health->OnTakeDame = [self = Ref(this)] { self->OnTakeDame(); };
    health->OnDeath = [self = Ref(this)] { self->OnDeath(); };
}

void Enemy::Raise(EventName eventName) const {
    EventCenter::TriggerEvent(eventName, {Payload::kType, type});
}

void Enemy::OnTakeDame() {
    if (blockHit || isDead) return;
    Raise(EventName::EnemyPain);
    // Forced, so that a blow during the hit animation starts it again instead of being ignored.
    Slave::CrossFadeAnimation(*animator, Constant::StateHit, Constant::TransitionTime, true);
    if (type != EnemyType::Grumlet_4) return;
    // Drops a stun still under way, so that the time counts from the latest blow. With a second
    // blow 0.3 into a stun of 0.5, the first routine would otherwise clear `isStun` only 0.2
    // later.
    StopAllRoutines();
    StartRoutine(Stun(kStunTime));
}

Routine Enemy::Stun(float sec) {
    isStun = true;
    co_await Seconds(sec);
    isStun = false;
}

// Its health reports a death at every blow that finds it at 0, and a body that has fallen stays fallen.
void Enemy::OnDeath() {
    if (std::exchange(isDead, true)) return;
    Raise(EventName::EnemyDeath);
    Slave::CrossFadeAnimation(*animator, Constant::StateDeath, Constant::SoftTransitionTime);
    health->SetEnabled(false);
    StopAttack();
    Slave::Inst->PlayDeathFX(GetNode().Position() + kUp * kDeathEffectHeight);
    // One that falls uncut, as to a shuriken, lies in the lane, and the runner must not run through it.
    if (!GetNode().Get<ClearOfCamera>()) GetNode().Add<ClearOfCamera>();
}

void Enemy::StopAttack() {
    for (const Ref<EnemyAttack>& attack : enemyAttacks) {
        // Set for each attack found, so an enemy that has none goes on reacting to blows.
        blockHit = true;
        attack->StopAttack();
        attack->SetEnabled(false);
    }
    GetNode().Require<RotateToPlayer>().SetEnabled(false);
}

void Enemy::OnFly() {
    Node& node = GetNode();
    Tweens::Scale(node, Vec3(0), kShrinkTime).SetDelay(kFlightTime).OnStart([&node] { node.Destroy(); });
}

void Enemy::SendFlying() {
    animator->SetEnabled(false);
    StopAttack();
    OnFly();
}

}  // namespace Game
