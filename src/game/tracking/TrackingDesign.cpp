/*
 * Listens for button, screen and popup events and passes each on to `LogEvent`. The handlers count
 * on a `DesignParams` under `Constant::AnalyticsParam` in the payload.
 */
#include "game/tracking/TrackingDesign.h"

#include "game/flow/Constant.h"

namespace Game {

void TrackingDesign::OnCreate() {
    EventCenter::RegisterEvent<&TrackingDesign::LogButtonClick>(EventName::ButtonClick, *this);
    EventCenter::RegisterEvent<&TrackingDesign::LogScreenShow>(EventName::ScreenShow, *this);
    EventCenter::RegisterEvent<&TrackingDesign::LogPopupShow>(EventName::PopupShow, *this);
}

void TrackingDesign::LogButtonClick(EventName, const Payload& data) {
    const auto& click = data.At<DesignParams>(Constant::AnalyticsParam);
    LogEvent("btn_click", {{"name", click.name}, {"screen", click.screen}, {"source", click.source}});
}

// Screens and popups differ only in the event name they pass here. Unlike a click, they log no
// `screen` field.
void TrackingDesign::LogShow(const std::string& eventName, const Payload& data) {
    const auto& shown = data.At<DesignParams>(Constant::AnalyticsParam);
    LogEvent(eventName, {{"name", shown.name}, {"source", shown.source}});
}

}  // namespace Game
