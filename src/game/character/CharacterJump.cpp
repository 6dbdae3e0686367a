/*
 * JumpTo fixes the whole arc at take-off: start, end, duration, height and final facing. Jumping
 * then works out the position from the elapsed time alone, so frame errors don't add up. At the
 * end Stop plays the landing, gives input back and reports ActionComplete, whereas Cancel ends the
 * motion with none of these.
 */
#include "game/character/CharacterJump.h"

#include "engine/content/Schema.h"
#include "game/camera/CameraController.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/level/ActionController.h"
#include "game/level/CheckPoint.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"

namespace Game {

namespace {

constexpr float kHeightPerLength = 0.3f;

}  // namespace

void CharacterJump::Describe(Schema<CharacterJump>& schema) {
    schema.Field("curve", &CharacterJump::curve)
        .Field("jumpHeight", &CharacterJump::jumpHeight)
        .Field("speed", &CharacterJump::speed);
}

void CharacterJump::JumpTo(const Vec3& position) {
    jumping = true;
    startFrame = Time::Frame();
    time = 0;
    jumpTarget = position;
    startPos = GetNode().Position();
    startRotate = GetNode().Rotation();

    const float length = glm::distance(startPos, jumpTarget);
    // A jump of 10 units at speed 5 lasts 2 seconds, and its height scale below is 0.3 * 10 = 3.
    jumpTime = length / speed;
    jumpHeight.y = kHeightPerLength * length;
    nextPoint = &Player().actionController->GetNextPoint();
    // Flattened so that a higher or lower landing point doesn't tilt the character. A purely
    // vertical direction becomes zero, and Jumping then leaves the rotation alone.
    movementDirection = Horizontal(nextPoint->StartDirectionOr(jumpTarget - startPos));

    GameManager::Inst->gameLayer->DisableInputAction();
    // Forced, because a jump that follows a jump finds the last one's clip still fading out to the landing.
    Player().CrossFade(Constant::StateJump, Constant::SoftTransitionTime, true);
    EventCenter::TriggerEvent(EventName::MainJump);
}

void CharacterJump::Jumping() {
    // A jump of no length lands in the frame after it began.
    if (!jumping || (jumpTime == 0 && startFrame == Time::Frame())) return;
    // Capped at the duration, so a long frame ends at progress 1 and not past the target.
    time = std::min(time + Time::Delta(), jumpTime);
    // A jump of no length has a zero duration, which must not be divided by.
    const float progress = jumpTime > 0 ? time / jumpTime : 1;

    Node& node = GetNode();
    node.SetPosition(Lerp(startPos, jumpTarget, progress) + jumpHeight * curve.Evaluate(progress));
    if (!IsZero(movementDirection))
        node.SetRotation(Slerp(startRotate, LookRotation(movementDirection), progress));
    if (time < jumpTime) return;
    // The curve need not end at zero height, so the landing point is set outright.
    node.SetPosition(jumpTarget);
    Stop();
}

void CharacterJump::Stop() {
    // Cleared before the event goes out, so that a jump started in answer to it is not switched
    // off here.
    jumping = false;
    // One who died in the air stays down.
    if (GameManager::Inst->state != GameState::Ending)
        Player().CrossFade(Constant::StateLanding, Constant::TransitionTime);
    // In a row of jumps the camera shakes only for the last landing.
    if (nextPoint->type != CheckPointType::Jump) PlayZone::Inst->cameraController->ShakeForLanding();
    GameManager::Inst->gameLayer->EnableInputAction();
    EventCenter::TriggerEvent(EventName::ActionComplete);
}

}  // namespace Game
