/*
 * Reuses the base class's straight run and changes the clip, the facing and the input. Input is
 * disabled from MoveTo until Stop, as arrival by itself only reports ActionComplete.
 */
#include "game/character/CharacterDash.h"

#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/flow/GameManager.h"
#include "game/level/ActionController.h"
#include "game/level/CheckPoint.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"

namespace Game {

namespace {

constexpr float kEarlyTurnDistance = 2.5f;

}  // namespace

void CharacterDash::MoveTo(const Vec3& point) {
    SetOut(point);
    // Falls back on the dash's own direction if the next point gives none.
    rotateDir =
        Normalized(Player().actionController->GetNextPoint().StartDirectionOr(point - GetNode().Position()));
    Player().CrossFade(Constant::StateDash, Constant::SoftTransitionTime);
    GameManager::Inst->gameLayer->DisableInputAction();
}

void CharacterDash::Stop() {
    CharacterMovement::Stop();
    GameManager::Inst->gameLayer->EnableInputAction();
}

Vec3 CharacterDash::Facing() const {
    // On a 10 unit dash, the first 7.5 units face along the path and the last 2.5 turn towards the
    // next leg.
    return glm::distance(GetNode().Position(), target) <= kEarlyTurnDistance ? rotateDir : movementDirection;
}

}  // namespace Game
