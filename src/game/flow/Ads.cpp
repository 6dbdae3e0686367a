/*
 * Passes the game's requests for advertisements to the mediation and banner managers, and copes
 * with their absence. Interstitial and rewarded shows share one helper, which ties each callback
 * to the life of its owner; the other calls do nothing without a mediation manager.
 */
#include "game/flow/Ads.h"

#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/MediationAdsManager.h"

namespace Game::Ads {

using namespace Zamtor::Runtime;

namespace {

TAd::Action WhileAlive(Object& owner, Callback callback) {
    // An empty callback must stay an empty action, because calling an empty std::function throws.
    if (!callback) return {};
    return [owner = Ref<Object>(&owner), callback = std::move(callback)](const AdResult&) {
        if (owner) callback();
    };
}

// The pointer to member picks which of the manager's advertisement formats is shown.
void Show(Ref<TAd> MediationAdsManager::*format, const std::string& placement, Object& owner,
          Callback onShowed, Callback onReward) {
    if (MediationAdsManager* manager = MediationAdsManager::TryGetInstance()) {
        (manager->*format)
            ->Show(placement, WhileAlive(owner, std::move(onShowed)), WhileAlive(owner, std::move(onReward)));
    } else if (onShowed) {
        // Without a manager the caller still gets its continuation, at once and before this call
        // returns, but no reward.
        onShowed();
    }
}

}  // namespace

void ShowInterstitial(const std::string& placement, Object& owner, Callback onShowed) {
    Show(&MediationAdsManager::adInterstitial, placement, owner, std::move(onShowed), {});
}

void ShowRewarded(const std::string& placement, Object& owner, Callback onReward, Callback onShowed) {
    Show(&MediationAdsManager::adRewardedVideo, placement, owner, std::move(onShowed), std::move(onReward));
}

void ShowAppOpen(const std::string& placement) {
    if (MediationAdsManager* manager = MediationAdsManager::TryGetInstance())
        manager->adAppOpen->Show(placement);
}

void BlockAppOpen() {
    if (MediationAdsManager* manager = MediationAdsManager::TryGetInstance())
        manager->adAppOpen->BlockByOther();
}

void ShowCollapsibleBanner() {
    if (!MediationAdsManager::HasInstance()) return;
    BannerAdsManager::Instance().ShowCollapsibleBanner();
    BannerAdsManager::Instance().LoadAdaptiveBannerAd();
}

}  // namespace Game::Ads
