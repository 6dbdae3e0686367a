// Starts the mediation SDK and, when that is ready, the four formats. The game reaches the formats through
// it: `MediationAdsManager::Instance().adInterstitial->Show("placement")`.
#pragma once

#include "runtime/ad/TAd.h"
#include "runtime/common/PersistentSingleton.h"

namespace Zamtor::Runtime {

struct SOAdConfig : Engine::Asset {
    std::string appOpenId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedAdId;
    std::string sdkKey;  // Never logged.
    int maxRetryCount = TAd::kDefaultMaxRetry;
    float intervalBetweenAds = TAd::kDefaultBlockDuration;

    static void Describe(Engine::Schema<SOAdConfig>& schema);
};

class MediationAdsManager final : public PersistentSingleton<MediationAdsManager> {
public:
    std::shared_ptr<SOAdConfig> androidConfig;
    // While it is set at start-up, the SDK is not started and `eventAdInitialized` is never raised.
    Quorvane::BoolReference adDisabled;
    std::shared_ptr<Quorvane::GameEvent> eventAdInitialized;
    Engine::Ref<TAd> adAppOpen;
    Engine::Ref<TAd> adInterstitial;
    Engine::Ref<TAd> adBanner;
    Engine::Ref<TAd> adRewardedVideo;

    // Throws when there is none.
    const SOAdConfig& config() const;
    // Turns true just after `eventAdInitialized` has been raised.
    bool AdInitialized() const { return _adInitialized; }

    static void Describe(Engine::Schema<MediationAdsManager>& schema);

private:
    void OnStart() override;
    void Init();
    void InitComplete();

    bool _initialized = false;
    bool _adInitialized = false;
};

}  // namespace Zamtor::Runtime
