// Keeps the game's two bottom banners loaded through the mobile-ads SDK: the adaptive one, shown as soon as
// it loads, and the collapsible one, which waits hidden until the game asks for it in the other's place.
#pragma once

#include "runtime/ad/AdResultEvents.h"
#include "runtime/common/SingletonBehaviour.h"
#include "services/ads/MobileAdsSdk.h"

namespace Zamtor::Runtime {

// Ad units to try from the last down to the first, which is the default.
class BannerIdChain {
public:
    // Throws when there is no identifier.
    explicit BannerIdChain(std::vector<std::string> identifiers);

    const std::string& GetId() const { return ids[currentIndex]; }
    void Next() { currentIndex = std::max(currentIndex - 1, 0); }
    bool IsDefault() const { return currentIndex == 0; }
    void Reset() { currentIndex = static_cast<int>(ids.size()) - 1; }

private:
    std::vector<std::string> ids;
    int currentIndex = 0;
};

class BannerAdsManager final : public SingletonBehaviour<BannerAdsManager> {
public:
    std::shared_ptr<AdResultGameEvent> eventPaidResult;
    std::string ad_id_adaptive_banner;
    std::string ad_id_collapsible_banner;
    // Made by `Initialize`.
    std::optional<BannerIdChain> idChainAdaptiveBanner;
    std::optional<BannerIdChain> idChainCollapsibleBanner;

    // Starts the SDK, and some seconds after it is ready the first loads.
    void Initialize();
    bool Initialized() const { return isInitialized; }

    // Each replaces its banner at once. They do nothing before `Initialize`.
    void LoadAdaptiveBannerAd();
    void LoadCollapsibleBannerAd();
    // Does nothing unless one is loaded.
    void ShowCollapsibleBanner();

    void SetRemovedAds(bool flag);
    void SetBannerAdVisibility(bool flag);
    float GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const;

    static void Describe(Engine::Schema<BannerAdsManager>& schema);

private:
    // An object of its own, so that the outcome of a replaced view's load is not taken for the new one's.
    struct View : Engine::Object {
        std::unique_ptr<Services::BannerView> sdkView;
    };

    void OnDestroy() override;
    void OnSdkInitialized();

    void LoadAdaptiveBannerAdDelayed(float delay);
    void LoadCollapsibleBannerAdDelayed(float delay);
    Engine::Routine WaitAndLoad(float delay, Engine::RoutineHandle* pending,
                                void (BannerAdsManager::*load)());
    void DestroyAdaptiveBannerAd();
    void DestroyCollapsibleBannerAd();

    void OnAdaptiveBannerAdLoaded();
    void OnAdaptiveBannerAdFailedToLoad();
    void OnAdaptiveBannerPaid(const Services::AdValue& adValue);
    void OnCollapsibleBannerAdLoaded();
    void OnCollapsibleBannerAdFailedToLoad();
    void OnCollapsibleBannerAdOpened();
    void OnCollapsibleBannerAdClosed();
    void OnCollapsibleBannerPaid(const Services::AdValue& adValue);
    void AdPaidEvent(const Services::AdValue& adValue, const std::string& position,
                     const std::string& ad_unit, const std::string& ad_format) const;

    Engine::Routine ShowCollasableWithDelay(float delay);
    void UpdateBannerAdVisibility() const;
    // Does nothing when there is no view.
    static void SetVisible(const std::unique_ptr<View>& view, bool visible);

    std::unique_ptr<View> adaptiveBannerView;
    std::unique_ptr<View> collapsibleBannerView;
    Engine::RoutineHandle pendingAdaptiveLoad;
    Engine::RoutineHandle pendingCollapsibleLoad;
    int adaptiveBannerRetryAttemp = 0;
    int collapsibleBannerRetryAttemp = 0;
    bool isShowingBannerAd = true;
    bool isInitialized = false;
    bool removedAds = false;
    bool isCollapsibleBannerLoaded = false;
};

}  // namespace Zamtor::Runtime
