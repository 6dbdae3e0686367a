/*
 * Moves the camera node along a line in its parent's space while time runs from 0 to the duration,
 * and idles while time is negative. The look ends by a timer of its own and the callback comes
 * from a tween sequence, so neither waits for OnUpdate.
 */
#include "game/camera/CutScene.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"
#include "game/camera/SmoothLookAt.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kLookDegreesPerSecond = 30;
constexpr float kShareSpentLooking = 0.5f;

}  // namespace

void CutScene::Describe(Schema<CutScene>& schema) {
    schema.Required("characterHead", &CutScene::characterHead)
        .Field("TPSPos", &CutScene::TPSPos)
        .Field("curve", &CutScene::curve)
        .Field("duration", &CutScene::duration)
        .Handler("SmoothTPStoFPS", &CutScene::FlyIn)
        .Handler("SmoothFPStoTPS", &CutScene::StayBehind)
        .Handler("StopLookAt", &CutScene::StopLookAt)
        .Check([](const CutScene& scene) { return scene.duration > 0 ? "" : "expected a duration above 0"; });
}

void CutScene::OnCreate() {
    oriFPSPos = GetNode().LocalPosition();
    oriRotation = GetNode().LocalRotation();
}

void CutScene::SmoothTPStoFPS(std::function<void()> onDone) {
    Node& node = GetNode();
    time = 0;
    node.SetParent(characterHead);
    // Local values count from the new parent, so they are set after SetParent.
    node.SetLocalPosition(TPSPos);
    node.SetLocalRotation(oriRotation);
    startPos = TPSPos;
    targetPos = oriFPSPos;

    node.Require<SmoothLookAt>().LookAt(&Player().GetNode(), kLookDegreesPerSecond);
    // With the default duration of 1.5 the look stops after 0.75 seconds.
    CallAfter(duration * kShareSpentLooking, [this] { StopLookAt(); });
    Tweens::MakeSequence(*this).AppendInterval(duration).OnComplete(std::move(onDone));
}

void CutScene::SmoothFPStoTPS(Node* /*target*/) {
    GetNode().SetParent(&PlayZone::Inst->GetNode());
}

void CutScene::StopLookAt() {
    GetNode().Require<SmoothLookAt>().StopLookTarget();
}

void CutScene::OnUpdate() {
    if (time < 0) return;
    time += Time::Delta();
    // The Check on duration in Describe keeps this division valid.
    GetNode().SetLocalPosition(Lerp(startPos, targetPos, curve.Evaluate(time / duration)));
    // Tested after the placement, so the frame that passes the end still places the camera, with a
    // share above 1.
    if (time > duration) time = kIdle;
}

}  // namespace Game
