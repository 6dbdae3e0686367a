// Arms the trackers on its node and below, once the analytics service has been found usable.
#pragma once

#include "engine/scene/Component.h"

namespace Zamtor::Runtime {

class TrackingManager final : public Engine::Component {
public:
    // Only the first call counts, and only for trackers whose nodes are active then.
    void Init();

private:
    bool _initialized = false;
};

}  // namespace Zamtor::Runtime
