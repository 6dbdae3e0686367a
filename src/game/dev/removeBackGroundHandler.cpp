/*
 * Gives a list of nodes the active state held in toggleStatus at each ToggleBGClicked event, then
 * inverts it for the next one.
 */
#include "game/dev/removeBackGroundHandler.h"

#include "engine/content/Schema.h"
#include "game/flow/EventCenter.h"

namespace Game {

void removeBackGroundHandler::Describe(Schema<removeBackGroundHandler>& schema) {
    schema.Field("backGroundObjects", &removeBackGroundHandler::backGroundObjects)
        .Field("toggleStatus", &removeBackGroundHandler::toggleStatus);
}

void removeBackGroundHandler::OnStart() {
    EventCenter::RegisterEvent<&removeBackGroundHandler::TurnOffBG>(EventName::ToggleBGClicked, *this);
}

void removeBackGroundHandler::OnDisable() {
    EventCenter::UnregisterEvent<&removeBackGroundHandler::TurnOffBG>(EventName::ToggleBGClicked, *this);
}

void removeBackGroundHandler::TurnOffBG() {
    for (const Ref<Node>& node : backGroundObjects) {
        // The nodes all get the same state, whatever each had before. Starting from false, the
        // first click hides them and the second shows them; empty references are skipped.
        if (node) node->SetActive(toggleStatus);
    }
    toggleStatus = !toggleStatus;
}

}  // namespace Game
