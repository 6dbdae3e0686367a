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
    void LoadAdaptiveBannerAd() { Load(adaptive); }
    void LoadCollapsibleBannerAd() { Load(collapsible); }
    // Does nothing unless one is loaded.
    void ShowCollapsibleBanner();

    void SetRemovedAds(bool flag);
    void SetBannerAdVisibility(bool flag);
    float GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const;

    static void Describe(Engine::Schema<BannerAdsManager>& schema);

private:
    // An object of its own, so that late news of a replaced view is not taken for the new one's.
    struct View : Engine::Object {
        std::unique_ptr<Services::BannerView> sdkView;
    };

    struct Banner {
        const char* kind;
        std::optional<BannerIdChain>& chain;
        std::unique_ptr<View> view;
        Engine::RoutineHandle delayedLoad;
        int retryAttempt = 0;

        void SetVisible(bool visible) const;
    };

    void OnDestroy() override;
    void OnSdkInitialized();

    void Load(Banner& banner);
    void LoadDelayed(Banner& banner, float delay);
    Engine::Routine WaitAndLoad(Banner* banner, float delay);
    Services::BannerView::Callbacks MakeCallbacks(Banner& banner);

    void OnLoaded(Banner& banner);
    void OnFailedToLoad(Banner& banner);
    void OnCollapsibleBannerAdClosed();
    void AdPaidEvent(const Services::AdValue& value, const std::string& position) const;

    Engine::Routine ShowCollasableWithDelay(float delay);
    void UpdateBannerAdVisibility() const;

    Banner adaptive{"adaptive", idChainAdaptiveBanner};
    Banner collapsible{"collapsible", idChainCollapsibleBanner};
    bool isShowingBannerAd = true;
    bool isInitialized = false;
    bool removedAds = false;
    bool isCollapsibleBannerLoaded = false;
};

}  // namespace Zamtor::Runtime
