/*
 * Measures the distance to the player on each update, and shows the overlay at the first one
 * within range.
 */
#include "game/obstacle/TutorialTrigger.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/TutorialOverlay.h"

namespace Game {

void TutorialTrigger::Describe(Schema<TutorialTrigger>& schema) {
    schema.Field("distance", &TutorialTrigger::distance);
}

void TutorialTrigger::OnUpdate() {
    if (glm::distance(GetNode().Position(), Player().GetNode().Position()) > distance) return;
    GameManager::Inst->gameLayer->tutorialOverlay->Show(GetNode(), true);
    // Stops further updates, so Show is not called again on each frame spent in range.
    SetEnabled(false);
}

}  // namespace Game
