#include "runtime/ad/BannerAdsManager.h"

#include "engine/content/Schema.h"
#include "engine/scene/Time.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {
namespace {

using namespace Engine;

// In real seconds.
constexpr float kFirstAdaptiveLoadDelay = 7;
constexpr float kFirstCollapsibleLoadDelay = 10;
constexpr float kNextUnitDelay = 1;
constexpr float kReloadAfterCloseDelay = 2;
// In game seconds.
constexpr float kCollapsibleShowDelay = 0.3f;

constexpr int kMaxBackOffExponent = 7;
constexpr double kMicrosPerUnit = 1e6;

Services::MobileAdsSdk& Sdk() {
    return World::Current().Require<Services::MobileAdsSdk>();
}

float SecondsSinceStart() {
    return static_cast<float>(Time::RealNow());
}

Services::BannerRequest CollapsibleRequest() {
    const auto milliseconds =
        static_cast<std::int32_t>(static_cast<std::int64_t>(SecondsSinceStart() * 1000));
    return {{{"collapsible", "bottom"}, {"collapsible_request_id", std::to_string(milliseconds)}}};
}

}  // namespace

BannerIdChain::BannerIdChain(std::vector<std::string> identifiers) : ids(std::move(identifiers)) {
    if (ids.empty()) throw std::invalid_argument("a chain of ad units needs at least one");
    Reset();
}

void BannerAdsManager::Banner::SetVisible(bool visible) const {
    if (!view) return;
    if (visible) {
        view->sdkView->Show();
    } else {
        view->sdkView->Hide();
    }
}

void BannerAdsManager::Describe(Schema<BannerAdsManager>& schema) {
    schema.Base<SingletonBehaviour>()
        .Required("eventPaidResult", &BannerAdsManager::eventPaidResult)
        .Required("ad_id_adaptive_banner", &BannerAdsManager::ad_id_adaptive_banner)
        .Required("ad_id_collapsible_banner", &BannerAdsManager::ad_id_collapsible_banner)
        .Handler("Initialize", &BannerAdsManager::Initialize)
        .Handler("LoadAdaptiveBannerAd", &BannerAdsManager::LoadAdaptiveBannerAd)
        .Handler("LoadCollapsibleBannerAd", &BannerAdsManager::LoadCollapsibleBannerAd)
        .Handler("ShowCollapsibleBanner", &BannerAdsManager::ShowCollapsibleBanner)
        .Handler("SetRemovedAds", &BannerAdsManager::SetRemovedAds)
        .Handler("SetBannerAdVisibility", &BannerAdsManager::SetBannerAdVisibility);
}

void BannerAdsManager::Initialize() {
    Log::Info("Mobile-ads SDK start: {}", SecondsSinceStart());
    idChainAdaptiveBanner.emplace(std::vector{ad_id_adaptive_banner});
    idChainCollapsibleBanner.emplace(std::vector{ad_id_collapsible_banner});
    Sdk().Initialize(OnMainThread(*this, &BannerAdsManager::OnSdkInitialized));
}

void BannerAdsManager::OnSdkInitialized() {
    isInitialized = true;
    Log::Info("Mobile-ads SDK initialized: {}", SecondsSinceStart());
    adaptive.retryAttempt = collapsible.retryAttempt = 0;
    LoadDelayed(adaptive, kFirstAdaptiveLoadDelay);
    LoadDelayed(collapsible, kFirstCollapsibleLoadDelay);
}

void BannerAdsManager::OnDestroy() {
    adaptive.view.reset();
    collapsible.view.reset();
    isCollapsibleBannerLoaded = false;
}

void BannerAdsManager::Load(Banner& banner) {
    std::exchange(banner.delayedLoad, {}).Stop();
    if (removedAds || !banner.chain) return;

    banner.view = std::make_unique<View>();
    banner.view->sdkView = Sdk().CreateBannerView(banner.chain->GetId(), MakeCallbacks(banner));
    if (&banner == &collapsible) {
        isCollapsibleBannerLoaded = false;
        banner.SetVisible(false);
        banner.view->sdkView->Load(CollapsibleRequest());
    } else {
        banner.view->sdkView->Load({});
    }
    Log::Info("TRY to load {} banner: {}", banner.kind, banner.chain->GetId());
}

void BannerAdsManager::LoadDelayed(Banner& banner, float delay) {
    banner.delayedLoad = StartRoutine(WaitAndLoad(&banner, delay));
}

Routine BannerAdsManager::WaitAndLoad(Banner* banner, float delay) {
    co_await RealSeconds(delay);
    banner->delayedLoad = {};
    Load(*banner);
}

Services::BannerView::Callbacks BannerAdsManager::MakeCallbacks(Banner& banner) {
    View& view = *banner.view;
    const std::string position = std::string("bottom_") + banner.kind;
    Services::BannerView::Callbacks callbacks{
        .loaded = OnMainThread(view, [this, &banner] { OnLoaded(banner); }),
        .loadFailed = OnMainThread(view, [this, &banner] { OnFailedToLoad(banner); }),
        // Revenue counts even when the view that earned it is gone.
        .paid = OnMainThread(*this, [this, position](const auto& value) { AdPaidEvent(value, position); }),
    };
    if (&banner == &collapsible) {
        callbacks.opened = OnMainThread(view, [this] { isCollapsibleBannerLoaded = false; });
        callbacks.closed = OnMainThread(view, [this] { OnCollapsibleBannerAdClosed(); });
    }
    return callbacks;
}

void BannerAdsManager::OnLoaded(Banner& banner) {
    banner.chain->Reset();
    banner.retryAttempt = 0;
    if (&banner == &collapsible) {
        isCollapsibleBannerLoaded = true;
    } else {
        Log::Warning("Banner Ad Loaded");
        UpdateBannerAdVisibility();
    }
}

void BannerAdsManager::OnFailedToLoad(Banner& banner) {
    if (banner.chain->IsDefault()) {
        banner.chain->Reset();
        banner.retryAttempt = std::min(banner.retryAttempt + 1, kMaxBackOffExponent);
        LoadDelayed(banner, static_cast<float>(1 << banner.retryAttempt));
    } else {
        banner.chain->Next();
        LoadDelayed(banner, kNextUnitDelay);
    }
    if (&banner == &collapsible) isCollapsibleBannerLoaded = false;
}

void BannerAdsManager::OnCollapsibleBannerAdClosed() {
    isCollapsibleBannerLoaded = false;
    LoadDelayed(collapsible, kReloadAfterCloseDelay);
    collapsible.SetVisible(false);
    adaptive.SetVisible(true);
}

void BannerAdsManager::AdPaidEvent(const Services::AdValue& value, const std::string& position) const {
    if (!eventPaidResult) return;
    eventPaidResult->Raise({.adUnitId = "banner_ad_unit",
                            .adFormat = "banner",
                            .networkName = position,
                            .revenue = static_cast<float>(static_cast<double>(value.micros) / kMicrosPerUnit),
                            .currency = value.currencyCode});
}

void BannerAdsManager::ShowCollapsibleBanner() {
    if (!collapsible.view || !isCollapsibleBannerLoaded) return;
    isCollapsibleBannerLoaded = false;
    adaptive.SetVisible(false);
    StartRoutine(ShowCollasableWithDelay(kCollapsibleShowDelay));
}

Routine BannerAdsManager::ShowCollasableWithDelay(float delay) {
    co_await Seconds(delay);
    collapsible.SetVisible(true);
}

void BannerAdsManager::UpdateBannerAdVisibility() const {
    adaptive.SetVisible(isShowingBannerAd && !removedAds);
}

void BannerAdsManager::SetRemovedAds(bool flag) {
    if (std::exchange(removedAds, flag) != flag && flag) SetBannerAdVisibility(false);
}

void BannerAdsManager::SetBannerAdVisibility(bool flag) {
    isShowingBannerAd = flag;
    UpdateBannerAdVisibility();
}

float BannerAdsManager::GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const {
    const float height = adaptive.view ? adaptive.view->sdkView->HeightInPixels() : 0;
    bannerSizeReady = height > 0;
    return height;
}

}  // namespace Zamtor::Runtime
