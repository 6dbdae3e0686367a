/*
 * Moves the character along one path at a time in a routine, and raises ActionComplete when the
 * path has been followed. FollowPath gets the speed as a callback rather than a number, so a
 * change of tempSpeed can take effect during the run.
 */
#include "game/character/SplinePathMove.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/level/FollowPath.h"
#include "game/level/PlayZone.h"

namespace Game {

void SplinePathMove::Describe(Schema<SplinePathMove>& schema) {
    schema.Field("speed", &SplinePathMove::speed);
}

void SplinePathMove::StartAction() {
    // Ends a run still under way, so that two routines don't both place the node, and drops a
    // leftover tempSpeed.
    Stop();
    moveCoroutine = StartRoutine(Run());
    Player().CrossFade(Constant::StateRun, Constant::SoftTransitionTime);
}

void SplinePathMove::Stop() {
    tempSpeed = 0;
    moveCoroutine.Stop();
}

Routine SplinePathMove::Run() {
    Routine run = FollowPath(
        containerPath, [this] { return GetSpeed(); }, std::bind_front(&SplinePathMove::Place, this));
    co_await run;
    EventCenter::TriggerEvent(EventName::ActionComplete);
}

void SplinePathMove::Place(const Vec3& position, const Vec3& tangent) {
    GetNode().SetPosition(position);
    // Only the horizontal part of the tangent is used, so the character stays upright on a slope.
    GetNode().LookAt(position + Horizontal(tangent));
}

}  // namespace Game
