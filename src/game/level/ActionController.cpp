/*
 * Runs the character along the route as a chain of events. `SetCheckPoint` passes a checkpoint to
 * `TravelTo`, which starts one mover, and the `ActionComplete` event brings control back to
 * `UpdateCheckPoint` for the next index; going past the last index wins the level. `Load` must run
 * before `StartAction`, because it fills the list that the other methods index. Meanwhile
 * `OnUpdate` adds up the distance covered.
 */
#include "game/level/ActionController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SplinePath.h"
#include "game/character/CharacterDash.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterSwing.h"
#include "game/character/SplinePathMove.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/level/HookObject.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/SwingCheckPoint.h"

namespace Game {

void ActionController::OnCreate() {
    const Node& node = GetNode();
    moveBehaviour = &node.Require<CharacterMovement>();
    splinePathMove = &node.Require<SplinePathMove>();
    jumpBehaviour = &node.Require<CharacterJump>();
    swingBehaviour = &node.Require<CharacterSwing>();
    dashBehavior = &node.Require<CharacterDash>();
}

void ActionController::OnStart() {
    EventCenter::RegisterEvent<&ActionController::UpdateCheckPoint>(EventName::ActionComplete, *this);
}

void ActionController::OnDestroy() {
    EventCenter::UnregisterEvent<&ActionController::UpdateCheckPoint>(EventName::ActionComplete, *this);
}

void ActionController::OnUpdate() {
    const Vec3 position = GetNode().Position();
    currentDistance += glm::distance(position, lastCharPos);
    lastCharPos = position;
}

void ActionController::Load() {
    // A level can be loaded in mid-air, and no move may carry over into it.
    StopAction();
    // `StopAction` leaves jumps and swings alone, so these two have to be cancelled separately.
    jumpBehaviour->Cancel();
    swingBehaviour->Cancel();

    listCheckPoint.clear();
    for (const Node* child : LevelManager::Inst->currentMap->checkPoint->Children()) {
        listCheckPoint.emplace_back(&child->Require<CheckPoint>());
    }
    totalDistance = MeasureRoute();
    currentDistance = 0;

    // Only stands the character at the start; `StartAction` later passes index 0 again to set off.
    SetCheckPoint(0, false);
    const SplinePath& firstPath = *listCheckPoint[0]->path;
    // The map's check demands a spline on the first checkpoint whatever its type, so `path` can be
    // read here.
    GetNode().LookAt(firstPath.PositionAt(0) + firstPath.TangentAt(0));
    moveBehaviour->tempSpeed = 0;
    // Taken after the move to the start, or the next update would count that leap as distance run.
    lastCharPos = GetNode().Position();
}

float ActionController::MeasureRoute() const {
    float length = 0;
    for (size_t i = 0; i < listCheckPoint.size(); ++i) {
        const CheckPoint& point = *listCheckPoint[i];
        if (point.type == CheckPointType::Spline) {
            length += point.path->Length();
        } else if (i > 0) {
            // A spline of 12 followed by a jump that lands 5 from its end gives 17. A first
            // checkpoint that is no spline adds nothing, as the character already stands on it.
            length += glm::distance(listCheckPoint[i - 1]->End(), point.End());
        }
    }
    return length;
}

void ActionController::StopAction() {
    moveBehaviour->Stop();
    splinePathMove->Stop();
    dashBehavior->Stop();
}

// Throws `std::out_of_range` when the current checkpoint is the last, so callers must know that
// another follows.
CheckPoint& ActionController::GetNextPoint() const {
    return *listCheckPoint.at(checkPointIdx + 1);
}

void ActionController::UpdateCheckPoint() {
    // A jump or a swing still lands after a death, but the dead run no further and never win.
    if (GameManager::Inst->state == GameState::Ending) return;
    SetCheckPoint(checkPointIdx + 1, true);
}

void ActionController::SetCheckPoint(int idx, bool moveToNext) {
    checkPointIdx = idx;
    if (idx == 0) {
        GetNode().SetPosition(listCheckPoint.at(0)->GetNode().Position());
        Physics::MarkTeleported(GetNode());
    }
    // With three checkpoints, index 3 is the first that means a win.
    if (idx >= std::ssize(listCheckPoint)) {
        GameManager::Inst->OnWin();
    } else if (moveToNext) {
        TravelTo(*listCheckPoint[idx]);
    }
}

void ActionController::TravelTo(CheckPoint& point) {
    StopAction();
    const Vec3 position = point.GetNode().Position();
    switch (point.type) {
        case CheckPointType::Move: moveBehaviour->MoveTo(position); break;
        case CheckPointType::Jump: jumpBehaviour->JumpTo(position); break;
        case CheckPointType::Dash: dashBehavior->MoveTo(position); break;
        case CheckPointType::Swing:
            // `Require` relies on the map's check, which refuses a swing without a
            // `SwingCheckPoint`.
            swingBehaviour->StartSwing(*point.GetNode().Require<SwingCheckPoint>().hookObject->anchor,
                                       position);
            break;
        case CheckPointType::Spline:
            splinePathMove->containerPath = point.path;
            splinePathMove->StartAction();
            break;
    }
}

}  // namespace Game
