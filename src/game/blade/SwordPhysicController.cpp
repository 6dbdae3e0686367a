/*
 * Turns drags into a fading velocity of the aim target; the update moves the target, and the late
 * update then places and points the blade by it.
 */
#include "game/blade/SwordPhysicController.h"

#include "engine/scene/World.h"

namespace Game {

namespace {

constexpr float kRollTime = 0.15f;
constexpr float kVelocityKeptPerFrame = 0.85f;

}  // namespace

Vec2 SwordPhysicController::GetOffset(const PointerEvent& eventData) const {
    return eventData.delta * speed / World::Current().GetScreen().Size().x;
}

void SwordPhysicController::InputHandle(const PointerEvent& eventData) {
    targetVelocity += Vec3(GetOffset(eventData), 0);
    RollAlong(eventData.delta, kRollTime);
}

void SwordPhysicController::OnUpdate() {
    // Fades before it moves, so a push of 1 counts as 0.85 in the first update after it and as
    // 0.7225 in the next.
    targetVelocity *= kVelocityKeptPerFrame;
    target->SetLocalPosition(target->LocalPosition() + targetVelocity * Time::Delta());
}

void SwordPhysicController::OnLateUpdate() {
    sword->SetLocalPosition(Normalized(target->LocalPosition()) * swordOffset);
    FaceTarget();
}

}  // namespace Game
