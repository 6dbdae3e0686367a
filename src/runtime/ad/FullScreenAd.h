// The three formats that take the whole screen. Each keeps one advertisement loaded, and retries a failed
// load after a growing delay.
#pragma once

#include "runtime/ad/TAd.h"

namespace Zamtor::Runtime {

class FullScreenAd : public TAd {
public:
    using TAd::Show;

    void Load() override;
    bool IsReady() const override;
    void Show(const std::string& placement, Action onShowed, Action onReceivedReward) override;
    void Hide() override { _isUsed = false; }
    // Both throw: only a banner can make way for another format.
    void ShowByOther() override;
    void HideByOther() override;
    void OnAdRemoved() override {}

protected:
    using TAd::TAd;

private:
    Services::MediationSdk::Callbacks MakeCallbacks() override;
    void OnLoaded(const std::string& unit, const Services::AdInfo& info);
    void OnLoadFailed(const std::string& unit, const Services::AdError& error);
    void OnHidden(const std::string& unit, const Services::AdInfo& info);
    void OnFailedToDisplay(const std::string& unit, const Services::AdError& error);
    void OnReceivedReward(const std::string& unit, const Services::AdInfo& info);
    void FinishShow(AdResult result);

    // Of the last show that reached the SDK.
    std::string _placement;
};

class AdAppOpen final : public FullScreenAd {
public:
    AdAppOpen() : FullScreenAd(Services::AdFormat::AppOpen, "app_open") {}
};

class AdInterstitial final : public FullScreenAd {
public:
    AdInterstitial() : FullScreenAd(Services::AdFormat::Interstitial, "inter") {}
};

class AdRewardedVideo final : public FullScreenAd {
public:
    AdRewardedVideo() : FullScreenAd(Services::AdFormat::Rewarded, "rewarded") {}

private:
    // A player who has had advertisements removed can still earn rewards.
    bool IsSwitchedOff() const override { return adDisabled.Value(); }
};

}  // namespace Zamtor::Runtime
