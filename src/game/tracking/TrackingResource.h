// Logs the coins that the player gains and spends.
#pragma once

#include "game/flow/EventCenter.h"
#include "runtime/tracking/TTracking.h"

namespace Game {

class TrackingResource : public Zamtor::Runtime::TTracking {
    void OnCreate() override;

    void LogCurrency(EventName, const Payload& data);
};

}  // namespace Game
