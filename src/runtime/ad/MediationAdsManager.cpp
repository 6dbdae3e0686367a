/*
 * Brings advertising up in two steps. `Init` hands the SDK its key and starts it; `InitComplete`,
 * called back on the main thread, gives each format its unit, retry limit and block time, and then
 * announces that they are set up. A flag for each step keeps it from running twice.
 */
#include "runtime/ad/MediationAdsManager.h"

#include "engine/content/Schema.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {

void SOAdConfig::Describe(Engine::Schema<SOAdConfig>& schema) {
    schema.Field("appOpenId", &SOAdConfig::appOpenId)
        .Field("bannerId", &SOAdConfig::bannerId)
        .Field("interstitialId", &SOAdConfig::interstitialId)
        .Field("rewardedAdId", &SOAdConfig::rewardedAdId)
        .Field("sdkKey", &SOAdConfig::sdkKey)
        .Field("maxRetryCount", &SOAdConfig::maxRetryCount)
        .Field("intervalBetweenAds", &SOAdConfig::intervalBetweenAds);
}

void MediationAdsManager::Describe(Engine::Schema<MediationAdsManager>& schema) {
    schema.Base<PersistentSingleton>()
        .Required("androidConfig", &MediationAdsManager::androidConfig)
        .Field("adDisabled", &MediationAdsManager::adDisabled)
        .Required("eventAdInitialized", &MediationAdsManager::eventAdInitialized)
        .Required("adAppOpen", &MediationAdsManager::adAppOpen)
        .Required("adInterstitial", &MediationAdsManager::adInterstitial)
        .Required("adBanner", &MediationAdsManager::adBanner)
        .Required("adRewardedVideo", &MediationAdsManager::adRewardedVideo);
}

const SOAdConfig& MediationAdsManager::config() const {
    // Turns a missing asset into an exception that names the problem, where the dereference below
    // would be undefined.
    if (!androidConfig) throw std::logic_error("the mediation manager has no configuration");
    return *androidConfig;
}

void MediationAdsManager::OnStart() {
    // The switch is read only at this point, so clearing it later does not start the SDK.
    if (!adDisabled.Value()) Init();
}

void MediationAdsManager::Init() {
    if (std::exchange(_initialized, true)) return;
    auto& sdk = Engine::World::Current().Require<Services::MediationSdk>();
    sdk.SetSdkKey(config().sdkKey);
    sdk.Initialize(OnMainThread(*this, &MediationAdsManager::InitComplete));
}

void MediationAdsManager::InitComplete() {
    // A second report from the SDK must not set the formats up again, as each `Init` subscribes
    // callbacks and starts a load.
    if (_adInitialized) return;
    const auto init = [&settings = config()](TAd& format, const std::string& unit) {
        // `intervalBetweenAds` arrives as the block duration: the seconds a format stays unready
        // after another one has blocked it.
        format.Init(unit, settings.maxRetryCount, settings.intervalBetweenAds);
    };
    init(*adAppOpen, config().appOpenId);
    init(*adInterstitial, config().interstitialId);
    init(*adBanner, config().bannerId);
    init(*adRewardedVideo, config().rewardedAdId);
    // Raised after the four `Init` calls, so a listener finds the formats already set up.
    if (eventAdInitialized) eventAdInitialized->Raise();
    _adInitialized = true;
}

}  // namespace Zamtor::Runtime
