/*
 * Asks the analytics service on the first frame whether its dependencies are available; the answer
 * arrives on the main thread in a later frame. Only a good answer arms the trackers and then
 * starts the remote configuration.
 */
#include "runtime/tracking/AnalyticsManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "runtime/common/MainThread.h"
#include "runtime/remoteconfig/RemoteConfigManager.h"
#include "runtime/tracking/TrackingManager.h"
#include "services/analytics/Analytics.h"

namespace Zamtor::Runtime {

void AnalyticsManager::Describe(Engine::Schema<AnalyticsManager>& schema) {
    schema.Base<PersistentSingleton>()
        .Required("trackingManager", &AnalyticsManager::trackingManager)
        .Required("remoteConfigManager", &AnalyticsManager::remoteConfigManager);
}

void AnalyticsManager::OnStart() {
    Engine::World::Current().Require<Services::Analytics>().CheckDependencies(
        OnMainThread(*this, &AnalyticsManager::OnDependenciesChecked));
}

void AnalyticsManager::OnDependenciesChecked(const Services::DependencyStatus& status) {
    if (!status.available) {
        Engine::Log::Error("Could not resolve all analytics dependencies: {}", status.name);
        return;
    }
    // Both references are declared Required in the schema, and are used without a check.
    trackingManager->Init();
    remoteConfigManager->Init();
}

}  // namespace Zamtor::Runtime
