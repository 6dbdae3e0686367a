#include "game/character/CharacterSwing.h"

#include "engine/content/Schema.h"
#include "game/camera/CameraController.h"
#include "game/character/Character.h"
#include "game/character/Rope.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/ActionController.h"
#include "game/level/CheckPoint.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitTargetFX.h"

namespace Game {

namespace {

constexpr float kFirstSwingTimeScale = 0.15f;
constexpr float kSwingTimeScale = 0.35f;
constexpr float kCatchTime = 2;
constexpr float kHopHeightShare = 0.5f;
// The part of the swing that the rope's throw and pull take.
constexpr float kRopeShare = 0.35f;
constexpr float kTurnRate = 2.5f;

HitTargetFX& Prompt() {
    return *GameManager::Inst->gameLayer->hitTargetFX;
}

}  // namespace

void CharacterSwing::Describe(Schema<CharacterSwing>& schema) {
    schema.Required("rope", &CharacterSwing::rope)
        .Field("jumpTime", &CharacterSwing::jumpTime)
        .Field("speed", &CharacterSwing::speed)
        .Field("preGrappleXCurve", &CharacterSwing::preGrappleXCurve)
        .Field("preGrappleYCurve", &CharacterSwing::preGrappleYCurve)
        .Field("xCurve", &CharacterSwing::xCurve)
        .Field("yCurve", &CharacterSwing::yCurve);
}

void CharacterSwing::StartSwing(Node& anchor, const Vec3& landingPoint) {
    moving = true;
    connected = false;
    time = 0;
    target = &anchor;
    dropPos = landingPoint;
    startPos = GetNode().Position();
    maxY = kUp * std::abs(anchor.Position().y - startPos.y);
    nextPoint = &Player().actionController->GetNextPoint();
    movementDirection = Normalized(nextPoint->StartDirectionOr(dropPos - startPos));

    Time::SetScale(UserData::Instance().showSwingTut ? kSwingTimeScale : kFirstSwingTimeScale);
    // The time-out of a swing just before this one must not drop the character from this one.
    timeOut.Stop();
    timeOut = CallAfter(kCatchTime, [this] { CantConnect(); });
    Prompt().ShowSwing(anchor, [self = Ref(this)] { self->OnHitHook(); });
    GameManager::Inst->gameLayer->DisableInputAction();
}

void CharacterSwing::OnHitHook() {
    Time::SetScale(1);
    Prompt().Hide();
    // The dead throw no rope.
    if (GameManager::Inst->state != GameState::Ending) StartGlapple();
}

void CharacterSwing::StartGlapple() {
    moving = true;
    connected = true;
    time = 0;
    startPos = GetNode().Position();
    gapJamTime = glm::distance(startPos, dropPos) / speed;
    // Forced, because a quick catch in a row of swings may find the last throw still fading out.
    Player().CrossFade(Constant::StateRopeThrow, Constant::TransitionTime, true);
    rope->StartGrapple(target->Position(), gapJamTime * kRopeShare);
}

void CharacterSwing::Cancel() {
    moving = false;
    timeOut.Stop();
    rope->StopGrapple();
}

void CharacterSwing::OnUpdate() {
    if (moving) connected ? Swing() : Hop();
}

float CharacterSwing::Advance(float duration) {
    time = std::min(time + Time::Delta(), duration);
    moving = time < duration;
    return moving ? time / duration : 1;
}

void CharacterSwing::Hop() {
    const float progress = Advance(jumpTime);
    GetNode().SetPosition(Lerp(startPos, dropPos, preGrappleXCurve.Evaluate(progress)) +
                          maxY * preGrappleYCurve.Evaluate(progress) * kHopHeightShare);
    if (moving) return;
    StopSwing();
    PlayZone::Inst->cameraController->ShakeForLanding();
}

void CharacterSwing::Swing() {
    const float progress = Advance(gapJamTime);
    Node& node = GetNode();
    node.SetPosition(Lerp(startPos, dropPos, xCurve.Evaluate(progress)) + maxY * yCurve.Evaluate(progress));
    node.SetRotation(Slerp(node.Rotation(), LookRotation(movementDirection), Time::Delta() * kTurnRate));
    if (moving) return;

    StopSwing();
    const bool landsOnGround = nextPoint->type != CheckPointType::Swing;
    // One who died on the rope stays down. Between two swings there is nothing to land on, but the hand lets
    // go of the rope, so that the next hop sets out as the first did.
    if (GameManager::Inst->state != GameState::Ending)
        Player().CrossFade(landsOnGround ? Constant::StateLanding : Constant::StateRun,
                           Constant::TransitionTime);
    if (landsOnGround) PlayZone::Inst->cameraController->ShakeForLanding();
    EventCenter::TriggerEvent(EventName::ActionComplete);
}

void CharacterSwing::CantConnect() {
    Time::SetScale(1);
    if (!connected) {
        StopSwing();
        Prompt().Hide();
        Player().OnDeathByFalling();
    }
    PlayZone::Inst->cameraController->SwitchtoFPS();
}

void CharacterSwing::StopSwing() {
    rope->StopGrapple();
    Time::SetScale(1);
    GameManager::Inst->gameLayer->EnableInputAction();
}

}  // namespace Game
