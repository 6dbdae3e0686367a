// The mediation SDK's bottom banner, which the SDK refreshes by itself. It ignores blocks, never retries and
// makes no show records.
#pragma once

#include "runtime/ad/TAd.h"

namespace Zamtor::Runtime {

class AdBanner final : public TAd {
public:
    using TAd::Show;

    // Receives (0, height in pixels) whenever a load ends.
    Quorvane::Vector2Reference bannerSize;

    AdBanner() : TAd(Services::AdFormat::Banner, "banner") {}

    // Creates the banner hidden.
    void Load() override;
    bool IsReady() const override;
    // The placement and both actions are ignored.
    void Show(const std::string& placement, Action onShowed, Action onReceivedReward) override;
    void Hide() override;
    void ShowByOther() override;
    void HideByOther() override;
    void OnAdRemoved() override;

    static void Describe(Engine::Schema<AdBanner>& schema);

private:
    Services::MediationSdk::Callbacks MakeCallbacks() override;
    void OnBannerAdLoadedEvent(const std::string& unit, const Services::AdInfo& info);
    void OnBannerAdLoadFailedEvent(const std::string& unit, const Services::AdError& error);
    void PublishSize();
};

}  // namespace Zamtor::Runtime
