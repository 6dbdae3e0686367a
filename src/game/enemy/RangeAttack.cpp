/*
 * Splits an attack in two: `Attack` restarts the cool-down and plays the shooting animation, and
 * the clip's event later reaches `OnShootEvent`, which lets `OnAttack` fire. `FindProblem` checks
 * whatever `Barrels` names, so a subclass with barrels of its own overrides both `Barrels` and
 * `OnAttack`.
 */
#include "game/enemy/RangeAttack.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/scene/SplinePath.h"
#include "game/bullet/SplineBullet.h"
#include "game/character/Character.h"
#include "game/character/ThrowBehaviour.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kShotSpeed = 0.5f;

}  // namespace

void RangeAttack::Describe(Schema<RangeAttack>& schema) {
    schema.Base<EnemyAttack>()
        .Field("limitAttackTime", &RangeAttack::limitAttackTime)
        .Required("bulletPrefab", &RangeAttack::bulletPrefab)
        .Field("gunBarrel", &RangeAttack::gunBarrel)
        .Field("bulletTarget", &RangeAttack::bulletTarget)
        .Handler("OnAttack", &RangeAttack::OnShootEvent)
        .Check(&RangeAttack::FindProblem);
}

std::string RangeAttack::FindProblem() const {
    for (const Ref<Node>& barrel : Barrels()) {
        if (!barrel) return "expected a value for 'gunBarrel'";
        // `Fire` hands the barrel's path to a curving shot, so each barrel needs one if the prefab
        // is of that kind.
        if (bulletPrefab->Root().Get<SplineBullet>() && !barrel->Get<SplinePath>()) {
            return "expected a SplinePath on " + barrel->name + " for the shot to follow";
        }
    }
    return Bullet::FindTemplateProblem(*bulletPrefab);
}

bool RangeAttack::CanAttack() const {
    // `attackTime` grows when the event fires and not when the animation starts, so a clip cut
    // short before its event uses up no shot.
    return IsReady() && IsPlayerWithin(range) && attackTime < limitAttackTime;
}

void RangeAttack::Attack() {
    coolDownRemain = coolDown;
    // Forced, so that an attack that comes due while the last shooting clip still plays starts it
    // again.
    Slave::CrossFadeAnimation(*animator, Constant::StateShoot, Constant::SoftTransitionTime, true);
}

void RangeAttack::OnShootEvent() {
    // The clip still sends its event while it fades out, as it does when the enemy has just died.
    if (IsEnabled()) OnAttack();
}

void RangeAttack::OnAttack() {
    ++attackTime;
    Fire(*gunBarrel, AimFrom(*gunBarrel));
}

Vec3 RangeAttack::AimFrom(const Node& barrel) const {
    return (bulletTarget ? *bulletTarget : Player().ThrowBehaviour->GetNode()).Position() - barrel.Position();
}

void RangeAttack::Fire(const Node& barrel, const Vec3& aim) const {
    Bullet& bullet = Bullet::Spawn(*bulletPrefab, barrel.Position());
    if (auto* curving = bullet.GetNode().Get<SplineBullet>())
        curving->containerPath = barrel.Get<SplinePath>();
    // The aim is a difference of positions, as long as the target is far. Normalized, (0, 3, 4)
    // becomes (0, 0.6, 0.8), and the distance has no effect on the shot's speed.
    bullet.SetMove(Normalized(aim), kShotSpeed);
}

}  // namespace Game
