// Logs the start and the end of each level, and each new level reached.
#pragma once

#include "game/flow/EventCenter.h"
#include "runtime/tracking/TTracking.h"

namespace Game {

class TrackingProgression : public Zamtor::Runtime::TTracking {
    void OnCreate() override;

    void LogLevelStart(EventName, const Payload& data);
    void LogLevelFinish(EventName eventName, const Payload& data);
    void LogLevelUp(EventName, const Payload& data);
};

}  // namespace Game
