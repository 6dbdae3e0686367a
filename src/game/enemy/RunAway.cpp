/*
 * Turns a blow into a flight along a spline by taking over the health component's damage callback.
 * StartAction switches off the collider and starts the Flee routine, which jumps, quiets the
 * slowing attack and the turning towards the player, then lets FollowPath drive Place. On arrival
 * the routine undoes these changes, passes the callback to the Enemy and disables this component.
 */
#include "game/enemy/RunAway.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SplinePath.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/RotateToPlayer.h"
#include "game/enemy/SlowAttack.h"
#include "game/flow/Constant.h"
#include "game/level/FollowPath.h"

namespace Game {

namespace {

constexpr float kJumpTime = 1;

}  // namespace

void RunAway::Describe(Schema<RunAway>& schema) {
    schema.Base<EnemyAttack>()
        .Field("speed", &RunAway::speed)
        .Required("collider", &RunAway::collider)
        .Required("containerPath", &RunAway::containerPath)
        .Handler("StartAction", &RunAway::StartAction)
        .Handler("Stop", &RunAway::Stop);
}

void RunAway::OnCreate() {
    enemyComponent = &GetNode().Require<Enemy>();
    enemyComponent->health->OnTakeDame = [self = Ref(this)] { self->StartAction(); };
}

void RunAway::StartAction() {
    // Ends a flight already under way, so that a second call starts it afresh instead of running
    // two at once.
    Stop();
    // The dead do not flee.
    if (enemyComponent->health->value <= 0) return;
    collider->SetEnabled(false);
    moveCoroutine = StartRoutine(Flee());
}

Routine RunAway::Flee() {
    Animate(Constant::StateJump);
    co_await Seconds(kJumpTime);

    // A slowing attack that repeats would catch the player again in the first steps of the flight, and
    // nothing would lift it before the enemy is caught up with. So it rests until the flight is over.
    const Ref<SlowAttack> slowing = &GetNode().Require<SlowAttack>();
    slowing->ForceStop();
    slowing->SetEnabled(false);
    GetNode().Require<RotateToPlayer>().SetEnabled(false);
    Animate(Constant::StateRun);
    Routine run = FollowPath(
        containerPath, [this] { return speed; }, std::bind_front(&RunAway::Place, this));
    co_await run;

    // An enemy with blockHit set comes out of the flight with its slowing attack still off.
    slowing->SetEnabled(!enemyComponent->blockHit);
    collider->SetEnabled(true);
    GetNode().Require<RotateToPlayer>().SetEnabled(true);
    Animate(Constant::StateIdle);
    // From here on a blow goes to the Enemy's own handling and can't start another flight.
    enemyComponent->health->OnTakeDame = [enemy = enemyComponent] { enemy->OnTakeDame(); };
    SetEnabled(false);
}

void RunAway::Place(const Vec3& position, const Vec3& tangent) {
    Node& node = GetNode();
    node.SetPosition(position);
    // Read before LookAt overwrites the rotation and put back afterwards, so a sloping path
    // doesn't tip the enemy.
    const float pitch = node.LocalEuler().x;
    node.LookAt(position + tangent);
    const Vec3 turned = node.Euler();
    node.SetLocalEuler({pitch, turned.y, turned.z});
}

void RunAway::Animate(std::string_view stateName) const {
    Slave::CrossFadeAnimation(*enemyComponent->animator, stateName, Constant::SoftTransitionTime);
}

}  // namespace Game
