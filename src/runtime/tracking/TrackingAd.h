// Turns advertisement results into analytics events. Content binds its handlers to the result events.
#pragma once

#include "runtime/ad/AdResult.h"
#include "runtime/tracking/TTracking.h"

namespace Zamtor::Runtime {

class TrackingAd final : public TTracking {
public:
    void LogAdLoadResult(const AdResult& result) const { LogOutcome("ad_load", result); }
    void LogAdShowResult(const AdResult& result) const { LogOutcome("ad_show", result); }
    void LogAdPaid(const AdResult& result) const;

    static void Describe(Engine::Schema<TrackingAd>& schema);

private:
    void LogOutcome(const std::string& eventName, const AdResult& result) const;
};

}  // namespace Zamtor::Runtime
