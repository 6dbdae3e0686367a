/*
 * Keeps a blade pointed at an aim target while tweens handle its roll and its return to rest.
 * OnStart records both poses, which the resets and the easing read later, so those must not run
 * before it. Pointing rewrites the blade's whole rotation, so it puts back the roll that the
 * tweens are turning.
 */
#include "game/blade/SwordRig.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"

namespace Game {

void SwordRig::Describe(Schema<SwordRig>& schema) {
    schema.Field("sword", &SwordRig::sword)
        .Field("target", &SwordRig::target)
        .Field("swordOffset", &SwordRig::swordOffset)
        .Field("speed", &SwordRig::speed)
        .Handler("LoadOriSword", &SwordRig::LoadOriSword);
}

void SwordRig::OnStart() {
    swordOriPos = sword->LocalPosition();
    swordOriRotate = sword->LocalRotation();
    swordOriRoll = sword->LocalEuler().z;
    targetOriPos = target->LocalPosition();
    EventCenter::RegisterEvent<&SwordRig::OnLoadLevel>(EventName::LoadLevel, *this);
}

void SwordRig::OnDestroy() {
    EventCenter::UnregisterEvent<&SwordRig::OnLoadLevel>(EventName::LoadLevel, *this);
}

void SwordRig::LoadOriSword() {
    sword->SetLocalPosition(swordOriPos);
    sword->SetLocalRotation(swordOriRotate);
    // The target goes back too, since FaceTarget would otherwise turn the blade to the old aim
    // again.
    target->SetLocalPosition(targetOriPos);
}

void SwordRig::StartPlayIfPaused() {
    if (GameManager::Inst->state == GameState::Pause) GameManager::Inst->StartPlay();
}

void SwordRig::RollAlong(const Vec2& movement, float duration) {
    swordEndAngle = sword->LocalEuler();
    swordEndAngle.z = -SignedAngle(Normalized(movement), {0, -1});
    Tweens::LocalRotate(*sword, swordEndAngle, duration);
}

void SwordRig::EaseToRest(float duration) {
    // Ends a roll still running from RollAlong, which would otherwise pull against the tweens
    // started here.
    Tweens::Kill(*sword);
    Vec3 euler = sword->LocalEuler();
    euler.z = swordOriRoll;
    Tweens::LocalRotate(*sword, euler, duration);
    Tweens::LocalMove(*sword, swordOriPos, duration);
}

void SwordRig::FaceTarget(const Vec3& shift) {
    const float roll = sword->LocalEuler().z;
    const Node* space = target->Parent();
    const Vec3 point = target->LocalPosition() + shift;
    // LookAt takes a world point: the parent turns the local one into it, and without a parent
    // local and world are the same.
    sword->LookAt(space ? space->TransformPoint(point) : point);
    const Vec3 facing = sword->LocalEuler();
    sword->SetLocalEuler({facing.x, facing.y, roll});
}

}  // namespace Game
