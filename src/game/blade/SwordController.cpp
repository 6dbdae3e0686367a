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
// Slow enough that the way back is not heard as a stroke.
constexpr float kReturnSmoothTime = 0.4f;
constexpr float kReturnTime = 0.3f;
// Closer to the rest than this, the aim target is back.
constexpr float kBackAtRestDistance = 0.01f;

}  // namespace

void SwordController::Describe(Schema<SwordController>& schema) {
    schema.Base<SwordRig>()
        .Field("rangeMoveX", &SwordController::rangeMoveX)
        .Field("rangeMoveY", &SwordController::rangeMoveY)
        .Field("cornerTurn", &SwordController::cornerTurn);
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
    isReturning = false;
}

// Every point of the rectangle is in view, but only the rest keeps the lane ahead clear. Going back there
// also keeps an aim pinned at an edge, which loses what the finger moves beyond it, from creeping away
// stroke after stroke.
void SwordController::OnEndDrag(const PointerEvent&) {
    targetVelocity = targetOriPos;
    EaseToRest(kReturnTime);
    isReturning = true;
}

Vec2 SwordController::GetOffset(const PointerEvent& eventData) const {
    // Read at each drag, because a desktop window's resolution changes with its size.
    const float dpi = World::Current().GetScreen().dpi;
    return eventData.delta * speed / (dpi == 0 ? kUnknownDpi : dpi);
}

void SwordController::InputHandle(const PointerEvent& eventData) {
    isReturning = false;
    const Vec2 range{rangeMoveX, rangeMoveY};
    const Vec2 aim = glm::clamp(Vec2(targetVelocity) + GetOffset(eventData), -range, range);
    targetVelocity = {aim, targetVelocity.z};

    Tweens::Kill(*sword);
    RollAlong(eventData.delta, kRollTime);
    Tweens::LocalMove(*sword, Normalized(targetVelocity) * swordOffset, kGripMoveTime);
}

// 1 at the lower right corner of the rectangle, 0 along its middle lines and in the other quarters. Taken
// from the smoothed aim target, so the blade turns as smoothly as it moves.
float SwordController::LowerRightShare() const {
    const Vec2 at = Vec2(target->LocalPosition()) / Vec2(rangeMoveX, rangeMoveY);
    return glm::clamp(at.x, 0.0f, 1.0f) * glm::clamp(-at.y, 0.0f, 1.0f);
}

void SwordController::OnLateUpdate() {
    const float smoothTime = isReturning ? kReturnSmoothTime : kAimSmoothTime;
    target->SetLocalPosition(
        SmoothDamp(target->LocalPosition(), targetVelocity, velocity, smoothTime, Time::Delta()));
    if (glm::distance(target->LocalPosition(), targetVelocity) < kBackAtRestDistance) isReturning = false;
    FaceTarget(Vec3(cornerTurn, 0) * LowerRightShare());
}

}  // namespace Game
