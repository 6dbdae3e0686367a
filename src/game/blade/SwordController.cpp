#include "game/blade/SwordController.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Game {

namespace {

constexpr float kUnknownDpi = 400;
constexpr float kRollTime = 0.125f;
constexpr float kGripMoveTime = 0.075f;
constexpr float kAimSmoothTime = 0.1f;

}  // namespace

void SwordController::Describe(Schema<SwordController>& schema) {
    schema.Base<SwordRig>()
        .Field("rangeMoveX", &SwordController::rangeMoveX)
        .Field("rangeMoveY", &SwordController::rangeMoveY);
}

void SwordController::OnStart() {
    SwordRig::OnStart();
    // The panel first starts after the first level has loaded. An aim point of zero would fold the blade into
    // its grip.
    targetVelocity = targetOriPos;
}

void SwordController::LoadOriSword() {
    SwordRig::LoadOriSword();
    targetVelocity = targetOriPos;
}

Vec2 SwordController::GetOffset(const PointerEvent& eventData) const {
    // Read at each drag, because a desktop window's resolution changes with its size.
    const float dpi = World::Current().GetScreen().dpi;
    return eventData.delta * speed / (dpi == 0 ? kUnknownDpi : dpi);
}

void SwordController::InputHandle(const PointerEvent& eventData) {
    const Vec2 range{rangeMoveX, rangeMoveY};
    const Vec2 aim = glm::clamp(Vec2(targetVelocity) + GetOffset(eventData), -range, range);
    targetVelocity = {aim, targetVelocity.z};

    Tweens::Kill(*sword);
    RollAlong(eventData.delta, kRollTime);
    Tweens::LocalMove(*sword, Normalized(targetVelocity) * swordOffset, kGripMoveTime);
}

void SwordController::OnLateUpdate() {
    target->SetLocalPosition(
        SmoothDamp(target->LocalPosition(), targetVelocity, velocity, kAimSmoothTime, Time::Delta()));
    FaceTarget();
}

}  // namespace Game
