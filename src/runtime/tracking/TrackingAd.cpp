/*
 * Maps the fields of an AdResult onto named event parameters and hands them to LogEvent, which
 * drops them while the tracker is not armed. Load and show results share LogOutcome and differ
 * only in the event name.
 */
#include "runtime/tracking/TrackingAd.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

void TrackingAd::Describe(Engine::Schema<TrackingAd>& schema) {
    schema.Handler("LogAdLoadResult", &TrackingAd::LogAdLoadResult)
        .Handler("LogAdShowResult", &TrackingAd::LogAdShowResult)
        .Handler("LogAdPaid", &TrackingAd::LogAdPaid);
}

void TrackingAd::LogAdPaid(const AdResult& result) const {
    LogEvent("ad_paid", {{"ad_type", result.adFormat},
                         {"ad_unit_id", result.adUnitId},
                         {"ad_network", result.networkName},
                         {"value", double{result.revenue}},
                         {"currency", result.currency}});
}

// Code and message are joined by a space, so when both are empty the reason is a single space.
void TrackingAd::LogOutcome(const std::string& eventName, const AdResult& result) const {
    LogEvent(eventName, {{"ad_type", result.adFormat},
                         {"ad_unit_id", result.adUnitId},
                         {"position", result.placement},
                         {"result", ToString(result.type)},
                         {"reason", result.errorCode + " " + result.errorMessage}});
}

}  // namespace Zamtor::Runtime
