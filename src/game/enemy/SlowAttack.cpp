/*
 * Slows the player through the tempSpeed of their SplinePathMove, which is shared state that
 * outlasts the attack. Attack starts the cooldown and a short easing routine; the offset then
 * stays until ForceStop sets it to zero.
 */
#include "game/enemy/SlowAttack.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/character/SplinePathMove.h"
#include "game/enemy/Enemy.h"
#include "game/level/ActionController.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

// In real seconds.
constexpr float kSmoothTime = 0.1f;

}  // namespace

void SlowAttack::Describe(Schema<SlowAttack>& schema) {
    schema.Base<EnemyAttack>()
        .Field("slowRatio", &SlowAttack::slowRatio)
        .Handler("ForceStop", &SlowAttack::ForceStop);
}

void SlowAttack::OnCreate() {
    moveAction = Player().actionController->splinePathMove;
}

void SlowAttack::Attack() {
    coolDownRemain = coolDown;
    StopAllRoutines();
    StartRoutine(SlowDown());
}

Routine SlowAttack::SlowDown() {
    // Starting from the present offset keeps a repeated attack from jerking the player back to
    // full speed.
    const float start = moveAction->tempSpeed;
    // With a speed of 10 and a ratio of 0.9 the offset heads for -9.
    const float end = -moveAction->speed * slowRatio;
    for (float elapsedTime = 0; elapsedTime < kSmoothTime;) {
        moveAction->tempSpeed = Lerp(start, end, elapsedTime / kSmoothTime);
        elapsedTime += Time::RealDelta();
        co_await NextFrame();
    }
}

void SlowAttack::StopAttack() {
    if (GetNode().Require<Enemy>().health->value <= 0) ForceStop();
}

void SlowAttack::ForceStop() {
    // The easing must end first, or its next frame would write the offset again.
    StopAllRoutines();
    moveAction->tempSpeed = 0;
}

}  // namespace Game
