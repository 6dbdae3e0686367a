/*
 * Runs a chain of asynchronous steps, each started from the callback of the one before: set the
 * defaults, fetch, activate, then read two levels into the shared variables. The callbacks come
 * through OnMainThread, so they run in a later frame and are dropped if this component is gone by
 * then. A fetch that is not recorded as a success ends the chain before activation.
 */
#include "runtime/remoteconfig/RemoteConfigManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {
namespace {

namespace Log = Engine::Log;
using Services::FetchInfo;
using Services::TaskOutcome;

// Pairs a key with the level that serves twice: as the default given to the service, and as the
// fallback in Read.
struct Threshold {
    const char* key;
    int defaultLevel;
};

constexpr Threshold kInterstitial{"start_level_show_inter", 3};
constexpr Threshold kCollapsibleBanner{"start_level_show_collap_banner", 2};
constexpr double kAlwaysAskTheServer = 0;

Services::RemoteConfig& Service() {
    return Engine::World::Current().Require<Services::RemoteConfig>();
}

// The service returns 64 bits. A level that does not fit an int is replaced, not cut down: with a
// 32-bit int, 3000000000 for the interstitial key gives 3.
int Read(const Threshold& threshold) {
    const std::int64_t level = Service().GetInteger(threshold.key);
    return std::in_range<int>(level) ? static_cast<int>(level) : threshold.defaultLevel;
}

// Uses local time, and falls back to the plain number when the time cannot be converted.
std::string DateAndTime(std::time_t time) {
    std::tm local{};
    char text[64];
    if (!localtime_r(&time, &local)) return std::to_string(time);
    return {text, std::strftime(text, sizeof text, "%x %X", &local)};
}

}  // namespace

void RemoteConfigManager::Describe(Engine::Schema<RemoteConfigManager>& schema) {
    schema.Field("levelStartShowInter", &RemoteConfigManager::levelStartShowInter)
        .Field("levelShowCollapsibleBanner", &RemoteConfigManager::levelShowCollapsibleBanner);
}

void RemoteConfigManager::Init() {
    Service().SetDefaults({{"config_test_string", "default local string"},
                           {"config_test_int", 1},
                           {"config_test_float", 1.0},
                           {"config_test_bool", false},
                           {kInterstitial.key, kInterstitial.defaultLevel},
                           {kCollapsibleBanner.key, kCollapsibleBanner.defaultLevel}},
                          OnMainThread(*this, &RemoteConfigManager::OnDefaultsSet));
}

// The fetch starts from here, so it cannot overtake the setting of the defaults.
void RemoteConfigManager::OnDefaultsSet(TaskOutcome) {
    Log::Info("RemoteConfig configured and ready!");
    Service().Fetch(kAlwaysAskTheServer, OnMainThread(*this, &RemoteConfigManager::FetchComplete));
}

void RemoteConfigManager::FetchComplete(TaskOutcome outcome) {
    switch (outcome) {
        case TaskOutcome::Cancelled: Log::Info("Fetch canceled."); break;
        case TaskOutcome::Failed: Log::Info("Fetch encountered an error."); break;
        case TaskOutcome::Completed: Log::Info("Fetch completed successfully!"); break;
    }

    // The outcome above is only logged. What happens next depends on the service's own record of
    // its last fetch.
    const FetchInfo info = Service().LastFetch();
    if (info.status == FetchInfo::Status::Success) {
        Service().Activate(OnMainThread(*this, &RemoteConfigManager::OnActivated));
    } else if (info.status == FetchInfo::Status::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::FailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", DateAndTime(info.throttledUntil));
    } else if (info.failureReason == FetchInfo::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void RemoteConfigManager::OnActivated(TaskOutcome) {
    Log::Info("Remote data loaded and ready (last fetch time {}).",
              DateAndTime(Service().LastFetch().fetchTime));
    levelStartShowInter.Assign(Read(kInterstitial));
    levelShowCollapsibleBanner.Assign(Read(kCollapsibleBanner));
}

}  // namespace Zamtor::Runtime
