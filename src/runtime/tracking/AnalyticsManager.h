// Checks at start-up that the analytics service is usable, and then arms the trackers and starts the remote
// configuration. When it is not, the game runs without either.
#pragma once

#include "runtime/common/PersistentSingleton.h"

namespace Services {
struct DependencyStatus;
}

namespace Zamtor::Runtime {

class RemoteConfigManager;
class TrackingManager;

class AnalyticsManager final : public PersistentSingleton<AnalyticsManager> {
public:
    Engine::Ref<TrackingManager> trackingManager;
    Engine::Ref<RemoteConfigManager> remoteConfigManager;

    static void Describe(Engine::Schema<AnalyticsManager>& schema);

private:
    void OnStart() override;
    void OnDependenciesChecked(const Services::DependencyStatus& status);
};

}  // namespace Zamtor::Runtime
