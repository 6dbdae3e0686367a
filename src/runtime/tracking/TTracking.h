// The base of the components that log analytics events. A tracker drops every event until the
// `TrackingManager` on or above its node has armed it.
#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/Analytics.h"

namespace Zamtor::Runtime {

class TTracking : public Engine::Component {
public:
    bool readyToLog = false;

protected:
    void LogEvent(const std::string& eventName, const Services::Analytics::Parameters& parameters) const;
};

}  // namespace Zamtor::Runtime
