/*
 * Holds a target and a direction, where a zero direction means idle. SetOut fills both, and
 * OnUpdate steps towards the target and turns until it is reached. Arrival clears the direction
 * and triggers ActionComplete. Derived movers call SetOut themselves to start with another clip.
 */
#include "game/character/CharacterMovement.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/level/PlayZone.h"

namespace Game {

void CharacterMovement::Describe(Schema<CharacterMovement>& schema) {
    schema.Field("speed", &CharacterMovement::speed)
        .Field("rotationSpeed", &CharacterMovement::rotationSpeed)
        .Handler("SetSpeed", &CharacterMovement::SetSpeed);
}

void CharacterMovement::MoveTo(const Vec3& point) {
    SetOut(point);
    PlayAnimation();
}

void CharacterMovement::SetOut(const Vec3& point) {
    target = point;
    SetMovementDirection(target - GetNode().Position());
    // Drops a completion still waiting from an earlier call, which would be taken for this move's.
    StopAllRoutines();
    // Already at the target, the direction is zero and Move never runs, so a routine reports the
    // arrival one frame later.
    if (IsZero(movementDirection)) StartRoutine(CompleteNextFrame());
}

Routine CharacterMovement::CompleteNextFrame() {
    co_await NextFrame();
    EventCenter::TriggerEvent(EventName::ActionComplete);
}

void CharacterMovement::PlayAnimation() {
    const std::string_view state = Player().animator->CurrentState();
    if (state == Constant::StateIdle || state == Constant::StateDash) {
        Player().CrossFade(Constant::StateRun, Constant::SoftTransitionTime);
    }
}

void CharacterMovement::Stop() {
    movementDirection = {};
    StopAllRoutines();
}

float CharacterMovement::GetRealSpeed() const {
    // A slowdown larger than the speed stops the character and doesn't send it backwards: 5 with
    // -7 added gives 0.
    return std::max(0.0f, speed + tempSpeed);
}

void CharacterMovement::OnUpdate() {
    if (IsMoving()) Move();
    // Asked again because Move may have just arrived and cleared the direction, leaving nothing to
    // look along.
    if (IsMoving()) RotateToMoveDirection();
}

void CharacterMovement::Move() {
    Node& node = GetNode();
    SetMovementDirection(target - node.Position());
    const Vec3 position = MoveTowards(node.Position(), target, Time::Delta() * GetRealSpeed());
    node.SetPosition(position);
    if (!SamePoint(position, target)) return;
    // Must come before the event. A listener that starts the next leg sets a new direction, and
    // clearing it afterwards would halt that leg.
    movementDirection = {};
    EventCenter::TriggerEvent(EventName::ActionComplete);
}

void CharacterMovement::RotateToMoveDirection() {
    Node& node = GetNode();
    // With a rotation speed of 5 and a frame of 0.02 seconds, a tenth of the remaining turn is
    // made, so the turn slows as it nears its end.
    node.SetRotation(Slerp(node.Rotation(), LookRotation(Facing()), rotationSpeed * Time::Delta()));
}

}  // namespace Game
