/*
 * Sets readyToLog on the trackers found at the first call; later calls return at the flag.
 */
#include "runtime/tracking/TrackingManager.h"

#include "engine/scene/Node.h"
#include "runtime/tracking/TTracking.h"

namespace Zamtor::Runtime {

void TrackingManager::Init() {
    if (std::exchange(_initialized, true)) return;
    for (TTracking* tracker : GetNode().GetAllInChildren<TTracking>()) tracker->readyToLog = true;
}

}  // namespace Zamtor::Runtime
