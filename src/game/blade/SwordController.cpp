#include "game/blade/SwordController.h"

#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kUnknownDpi = 400;
constexpr float kRollTime = 0.125f;
constexpr float kGripMoveTime = 0.075f;
constexpr float kAimSmoothTime = 0.1f;
// Slow enough that the way back is not heard as a stroke.
constexpr float kReturnSmoothTime = 0.4f;
constexpr float kReturnTime = 0.3f;
// Closer than this to the aim point, the aim target is there.
constexpr float kThereDistance = 0.01f;
// A stroke's follow-through ends by then even if the blade has not caught up with the finger.
constexpr float kMostFollowThrough = 0.25f;

}  // namespace

void SwordController::Describe(Schema<SwordController>& schema) {
    schema.Base<SwordRig>()
        .Field("rangeMoveX", &SwordController::rangeMoveX)
        .Field("rangeMoveY", &SwordController::rangeMoveY)
        .Field("cornerTurn", &SwordController::cornerTurn)
        .Field("pressReach", &SwordController::pressReach);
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
    phase = Phase::AtRest;
}

bool SwordController::CanSwing() {
    const Character* runner = PlayZone::Inst ? PlayZone::Inst->character.Get() : nullptr;
    return !runner || runner->IsAlive();
}

// The rest keeps the blade by the edge of the view, where a stroke towards that edge would have no room.
// So a stroke starts where the finger goes down: the blade is put there at once, without sweeping through
// what lies between.
void SwordController::OnPointerDown(const PointerEvent& eventData) {
    StartPlayIfPaused();
    const std::optional<Vec2> aim = CanSwing() ? AimUnder(eventData.position) : std::nullopt;
    if (!aim) return;
    targetVelocity = {*aim, targetVelocity.z};
    target->SetLocalPosition(targetVelocity);
    velocity = {};
    Tweens::Kill(*sword);
    sword->SetLocalPosition(Normalized(targetVelocity) * swordOffset);
    FaceTarget(Vec3(cornerTurn, 0) * LowerRightShare());
    Physics::MarkTeleported(*sword);
    phase = Phase::Placed;
}

std::optional<Vec2> SwordController::AimUnder(const Vec2& screenPoint) const {
    const Camera* camera = PlayZone::Inst ? PlayZone::Inst->character->camera.Get() : nullptr;
    const Node* space = target->Parent();
    if (!camera || !space) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vec3 from = space->InverseTransformPoint(ray.origin);
    const Vec3 along = space->InverseTransformPoint(ray.PointAt(1)) - from;
    const Vec3 grip = sword->LocalPosition();
    const float depth = grip.z + pressReach;
    if (along.z <= 0 || from.z >= depth) return std::nullopt;
    const Vec3 reached = from + along * ((depth - from.z) / along.z);
    // Back along the line from the grip to the rectangle's plane.
    const Vec3 aim = grip + (reached - grip) * ((targetOriPos.z - grip.z) / pressReach);
    const Vec2 range{rangeMoveX, rangeMoveY};
    return glm::clamp(Vec2(aim), -range, range);
}

// A stroke that the finger ends quickly is still carried through to where the finger sent it. Every point
// of the rectangle is in view, but only the rest keeps the lane ahead clear. Going back there also keeps an
// aim pinned at an edge, which loses what the finger moves beyond it, from creeping away stroke after
// stroke.
void SwordController::OnPointerUp(const PointerEvent&) {
    if (phase == Phase::Drawn) {
        phase = Phase::FollowingThrough;
        followThroughLeft = kMostFollowThrough;
    } else if (phase == Phase::Placed) {
        ReturnToRest();
    }
}

void SwordController::ReturnToRest() {
    targetVelocity = targetOriPos;
    EaseToRest(kReturnTime);
    phase = Phase::Returning;
}

Vec2 SwordController::GetOffset(const PointerEvent& eventData) const {
    // Read at each drag, because a desktop window's resolution changes with its size.
    const float dpi = World::Current().GetScreen().dpi;
    return eventData.delta * speed / (dpi == 0 ? kUnknownDpi : dpi);
}

void SwordController::InputHandle(const PointerEvent& eventData) {
    if (!CanSwing()) return;
    // What the blade was put into, or rests in, it now strikes.
    if (!IsStriking()) Physics::ReportTouchesAgain(*sword);
    phase = Phase::Drawn;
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
    const float smoothTime = phase == Phase::Returning ? kReturnSmoothTime : kAimSmoothTime;
    target->SetLocalPosition(
        SmoothDamp(target->LocalPosition(), targetVelocity, velocity, smoothTime, Time::Delta()));
    const bool isThere = glm::distance(target->LocalPosition(), targetVelocity) < kThereDistance;
    if (phase == Phase::FollowingThrough && (isThere || (followThroughLeft -= Time::Delta()) <= 0))
        ReturnToRest();
    else if (phase == Phase::Returning && isThere)
        phase = Phase::AtRest;
    FaceTarget(Vec3(cornerTurn, 0) * LowerRightShare());
}

}  // namespace Game
