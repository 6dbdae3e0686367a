/*
 * Runs a load loop for each of the two banners. A waiting routine calls the load, the load
 * replaces the view, and the SDK's answer comes back on the main thread, where it either resets
 * the chain of units and the failure count or schedules the next attempt. The loops start by
 * themselves once `Initialize` has built the chains and the SDK has reported ready. They share no
 * load state and meet only in what is visible: showing the collapsible banner hides the adaptive
 * one, and closing it brings that one back.
 */
#include "runtime/ad/BannerAdsManager.h"

#include "engine/content/Schema.h"
#include "engine/scene/Time.h"
#include "runtime/ad/BackOff.h"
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

// Once the last unit of a chain has failed: 2 to the power of the failures in a row, up to 2 to the power
// of 7.
constexpr BackOff kBackOff{2, 128};
// The SDK reports revenue in millionths of a currency unit, so 2500 micros become 0.0025.
constexpr double kMicrosPerUnit = 1e6;
constexpr const char* kPaidUnit = "banner_ad_unit";
constexpr const char* kPaidFormat = "banner";

Services::MobileAdsSdk& Sdk() {
    return World::Current().Require<Services::MobileAdsSdk>();
}

float SecondsSinceStart() {
    return static_cast<float>(Time::RealNow());
}

// The request id is the time since start in milliseconds, so requests made at different times
// differ: 12.5 seconds give "12500". The step through 64 bits matters, as converting a float too
// large for 32 bits directly is undefined, while narrowing the integer just wraps.
Services::BannerRequest CollapsibleRequest() {
    const auto milliseconds =
        static_cast<std::int32_t>(static_cast<std::int64_t>(SecondsSinceStart() * 1000));
    return {{{"collapsible", "bottom"}, {"collapsible_request_id", std::to_string(milliseconds)}}};
}

// Moves the chain on after a failed load, and returns the seconds to wait before the next.
float PrepareRetry(BannerIdChain& chain, int& retryAttempt) {
    // With three units the chain starts at index 2; failures move it to 1 and then 0, a second
    // apart. Only the failure at 0 goes on to the back-off below. A chain of one unit is at its
    // default from the start, so each failure backs off.
    if (!chain.IsDefault()) {
        chain.Next();
        return kNextUnitDelay;
    }
    chain.Reset();
    // Counted up before the wait is worked out: the first exhausted chain waits 2 seconds, the
    // second 4, the seventh and later ones 128.
    return kBackOff.Seconds(++retryAttempt);
}

}  // namespace

BannerIdChain::BannerIdChain(std::vector<std::string> identifiers) : ids(std::move(identifiers)) {
    // Looks at `ids`, since `identifiers` has been moved from by now. Without the refusal, `Reset`
    // would set the index to -1.
    if (ids.empty()) throw std::invalid_argument("a chain of ad units needs at least one");
    Reset();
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
    // The chains have to exist before the SDK reports ready, because a load without its chain
    // returns at once and schedules nothing further.
    idChainAdaptiveBanner.emplace(std::vector{ad_id_adaptive_banner});
    idChainCollapsibleBanner.emplace(std::vector{ad_id_collapsible_banner});
    Sdk().Initialize(OnMainThread(*this, &BannerAdsManager::OnSdkInitialized));
}

void BannerAdsManager::OnSdkInitialized() {
    isInitialized = true;
    Log::Info("Mobile-ads SDK initialized: {}", SecondsSinceStart());
    adaptiveBannerRetryAttemp = collapsibleBannerRetryAttemp = 0;
    // The two first loads are staggered: the adaptive banner after 7 seconds, the collapsible one
    // 3 seconds later.
    LoadAdaptiveBannerAdDelayed(kFirstAdaptiveLoadDelay);
    LoadCollapsibleBannerAdDelayed(kFirstCollapsibleLoadDelay);
}

void BannerAdsManager::OnDestroy() {
    DestroyAdaptiveBannerAd();
    DestroyCollapsibleBannerAd();
}

void BannerAdsManager::LoadAdaptiveBannerAd() {
    // Stops a delayed load that is still waiting, so that a direct call is not followed by a
    // second load that throws the new banner away.
    std::exchange(pendingAdaptiveLoad, {}).Stop();
    if (removedAds || !idChainAdaptiveBanner) return;

    DestroyAdaptiveBannerAd();
    adaptiveBannerView = std::make_unique<View>();
    View& view = *adaptiveBannerView;
    // The load outcomes are bound to the view, and so belong to this load alone. Revenue is bound
    // to the manager, since a payment counts whichever view earned it.
    view.sdkView = Sdk().CreateBannerView(
        idChainAdaptiveBanner->GetId(),
        {.loaded = OnMainThread(view, [this] { OnAdaptiveBannerAdLoaded(); }),
         .loadFailed = OnMainThread(view, [this] { OnAdaptiveBannerAdFailedToLoad(); }),
         .paid = OnMainThread(*this, &BannerAdsManager::OnAdaptiveBannerPaid)});
    view.sdkView->Load({});
    Log::Info("TRY to load adaptive banner: {}", idChainAdaptiveBanner->GetId());
}

void BannerAdsManager::LoadCollapsibleBannerAd() {
    std::exchange(pendingCollapsibleLoad, {}).Stop();
    if (removedAds || !idChainCollapsibleBanner) return;

    // Also clears the loaded flag, so `ShowCollapsibleBanner` does nothing until the new view has
    // loaded.
    DestroyCollapsibleBannerAd();
    collapsibleBannerView = std::make_unique<View>();
    View& view = *collapsibleBannerView;
    view.sdkView = Sdk().CreateBannerView(
        idChainCollapsibleBanner->GetId(),
        {.loaded = OnMainThread(view, [this] { OnCollapsibleBannerAdLoaded(); }),
         .loadFailed = OnMainThread(view, [this] { OnCollapsibleBannerAdFailedToLoad(); }),
         .opened = OnMainThread(*this, &BannerAdsManager::OnCollapsibleBannerAdOpened),
         .closed = OnMainThread(*this, &BannerAdsManager::OnCollapsibleBannerAdClosed),
         .paid = OnMainThread(*this, &BannerAdsManager::OnCollapsibleBannerPaid)});
    // Hidden before the load starts, so that the banner does not appear on arrival. The adaptive
    // banner has its visibility settled in `OnAdaptiveBannerAdLoaded` instead.
    view.sdkView->Hide();
    view.sdkView->Load(CollapsibleRequest());
    Log::Info("TRY to load collapsible banner: {}", idChainCollapsibleBanner->GetId());
}

void BannerAdsManager::LoadAdaptiveBannerAdDelayed(float delay) {
    pendingAdaptiveLoad =
        StartRoutine(WaitAndLoad(delay, &pendingAdaptiveLoad, &BannerAdsManager::LoadAdaptiveBannerAd));
}

void BannerAdsManager::LoadCollapsibleBannerAdDelayed(float delay) {
    pendingCollapsibleLoad =
        StartRoutine(WaitAndLoad(delay, &pendingCollapsibleLoad, &BannerAdsManager::LoadCollapsibleBannerAd));
}

// Empties the handle before it calls the load. The load stops whatever that handle holds, which
// would otherwise be this very routine. `pending` points at a member of the manager, so it must
// not outlive the manager. The wait is in real time and does not depend on the game's time scale.
Routine BannerAdsManager::WaitAndLoad(float delay, RoutineHandle* pending, void (BannerAdsManager::*load)()) {
    co_await RealSeconds(delay);
    *pending = {};
    (this->*load)();
}

void BannerAdsManager::DestroyAdaptiveBannerAd() {
    adaptiveBannerView.reset();
}

void BannerAdsManager::DestroyCollapsibleBannerAd() {
    collapsibleBannerView.reset();
    // Cleared together with the view, so that a replacement is not taken for loaded before its own
    // load has ended.
    isCollapsibleBannerLoaded = false;
}

void BannerAdsManager::OnAdaptiveBannerAdLoaded() {
    Log::Warning("Banner Ad Loaded");
    // The next load starts from the last unit of the chain again, and the next back-off from 2
    // seconds.
    idChainAdaptiveBanner->Reset();
    adaptiveBannerRetryAttemp = 0;
    // Applies the current wish to the new view: a banner switched off while it was loading is
    // hidden here.
    UpdateBannerAdVisibility();
}

void BannerAdsManager::OnAdaptiveBannerAdFailedToLoad() {
    // `PrepareRetry` changes the chain and the count through references, so the delayed load
    // already finds the next unit in `GetId`.
    LoadAdaptiveBannerAdDelayed(PrepareRetry(*idChainAdaptiveBanner, adaptiveBannerRetryAttemp));
}

void BannerAdsManager::OnAdaptiveBannerPaid(const Services::AdValue& adValue) {
    AdPaidEvent(adValue, "bottom_adaptive", kPaidUnit, kPaidFormat);
}

void BannerAdsManager::OnCollapsibleBannerAdLoaded() {
    idChainCollapsibleBanner->Reset();
    collapsibleBannerRetryAttemp = 0;
    isCollapsibleBannerLoaded = true;
}

void BannerAdsManager::OnCollapsibleBannerAdFailedToLoad() {
    // The handler belongs to the view that the delayed load will destroy, so the reload is only
    // scheduled here and not run inside the handler.
    LoadCollapsibleBannerAdDelayed(PrepareRetry(*idChainCollapsibleBanner, collapsibleBannerRetryAttemp));
    isCollapsibleBannerLoaded = false;
}

void BannerAdsManager::OnCollapsibleBannerAdOpened() {
    isCollapsibleBannerLoaded = false;
}

// A closed banner is used up. Its view is only hidden here; the load that follows after 2 seconds
// destroys and replaces it.
void BannerAdsManager::OnCollapsibleBannerAdClosed() {
    isCollapsibleBannerLoaded = false;
    LoadCollapsibleBannerAdDelayed(kReloadAfterCloseDelay);
    SetVisible(collapsibleBannerView, false);
    SetVisible(adaptiveBannerView, true);
}

void BannerAdsManager::OnCollapsibleBannerPaid(const Services::AdValue& adValue) {
    AdPaidEvent(adValue, "bottom_collapsible", kPaidUnit, kPaidFormat);
}

void BannerAdsManager::AdPaidEvent(const Services::AdValue& adValue, const std::string& position,
                                   const std::string& ad_unit, const std::string& ad_format) const {
    if (!eventPaidResult) return;
    // The banner's position travels as `networkName`, which lets receivers tell the two banners
    // apart, as both report the same unit and format. `type` keeps its default, as in other
    // revenue records.
    eventPaidResult->Raise(
        {.adUnitId = ad_unit,
         .adFormat = ad_format,
         .networkName = position,
         .revenue = static_cast<float>(static_cast<double>(adValue.micros) / kMicrosPerUnit),
         .currency = adValue.currencyCode});
}

void BannerAdsManager::ShowCollapsibleBanner() {
    if (!collapsibleBannerView || !isCollapsibleBannerLoaded) return;
    // Cleared before the delay, so a second call within those 0.3 seconds returns above and does
    // not start another routine.
    isCollapsibleBannerLoaded = false;
    SetVisible(adaptiveBannerView, false);
    StartRoutine(ShowCollasableWithDelay(kCollapsibleShowDelay));
}

Routine BannerAdsManager::ShowCollasableWithDelay(float delay) {
    co_await Seconds(delay);
    // The view is looked up after the wait, not captured before it, so one destroyed meanwhile is
    // not touched.
    SetVisible(collapsibleBannerView, true);
}

void BannerAdsManager::UpdateBannerAdVisibility() const {
    // Removal outweighs the wish: `SetBannerAdVisibility(true)` keeps the banner hidden while
    // advertisements are removed.
    SetVisible(adaptiveBannerView, isShowingBannerAd && !removedAds);
}

void BannerAdsManager::SetVisible(const std::unique_ptr<View>& view, bool visible) {
    if (!view) return;
    if (visible) {
        view->sdkView->Show();
    } else {
        view->sdkView->Hide();
    }
}

void BannerAdsManager::SetRemovedAds(bool flag) {
    // Acts only on the change from false to true. A load still waiting is not stopped, but returns
    // when it sees `removedAds`. Going back to false lets loads through again and leaves the
    // banner switched off until `SetBannerAdVisibility(true)`.
    if (std::exchange(removedAds, flag) != flag && flag) SetBannerAdVisibility(false);
}

void BannerAdsManager::SetBannerAdVisibility(bool flag) {
    isShowingBannerAd = flag;
    UpdateBannerAdVisibility();
}

float BannerAdsManager::GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const {
    const float height = adaptiveBannerView ? adaptiveBannerView->sdkView->HeightInPixels() : 0;
    // A height of 0 stands for both no view and a view without a size yet, so callers should go by
    // the flag before they lay anything out.
    bannerSizeReady = height > 0;
    return height;
}

}  // namespace Zamtor::Runtime
