/*
 * Passes an event on to the world's analytics service, which is looked up only once the tracker is
 * armed.
 */
#include "runtime/tracking/TTracking.h"

#include "engine/scene/World.h"

namespace Zamtor::Runtime {

void TTracking::LogEvent(const std::string& eventName,
                         const Services::Analytics::Parameters& parameters) const {
    if (readyToLog) Engine::World::Current().Require<Services::Analytics>().LogEvent(eventName, parameters);
}

}  // namespace Zamtor::Runtime
