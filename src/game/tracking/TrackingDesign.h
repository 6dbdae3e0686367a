// Logs the buttons that are clicked and the screens that are shown.
#pragma once

#include "game/flow/EventCenter.h"
#include "runtime/tracking/TTracking.h"

namespace Game {

class TrackingDesign : public Zamtor::Runtime::TTracking {
    void OnCreate() override;

    void LogButtonClick(EventName, const Payload& data);
    void LogScreenShow(EventName, const Payload& data) { LogShow("screen_show", data); }
    void LogPopupShow(EventName, const Payload& data) { LogShow("popup_show", data); }
    void LogShow(const std::string& eventName, const Payload& data);
};

}  // namespace Game
