/*
 * Announces a click as a `ButtonClick` event, with its details in the payload.
 */
#include "game/tracking/AnalyticsLogClick.h"

#include "engine/content/Schema.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"

namespace Game {

void AnalyticsLogClick::Describe(Schema<AnalyticsLogClick>& schema) {
    schema.Handler("OnClick", &AnalyticsLogClick::OnClick);
}

void AnalyticsLogClick::OnClick() {
    // The layer is read at this moment, so a handler that switched screens earlier would change
    // what is reported.
    const DesignParams click{GetNode().name, GameManager::Inst->GetActiveLayer(), "click"};
    EventCenter::TriggerEvent(EventName::ButtonClick, {Constant::AnalyticsParam, click});
}

}  // namespace Game
