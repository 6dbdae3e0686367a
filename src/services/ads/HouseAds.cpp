/*
 * Keeps the open card and the list of banners, and works out from the time given to `Advance` when
 * rewards fall due and banners fold. The SDKs add cards and banners with callbacks, which run from
 * `Advance` or from the player's taps. Time moves only in `Advance`, so all queries within a frame
 * agree. Banners are held weakly: the owner's pointer decides how long one lives.
 */
#include "services/ads/HouseAds.h"

#include <algorithm>

namespace Services {
namespace {

// Does nothing for a banner that is not expanded, so `onCollapsed` runs once per expansion,
// whether the time or the player ends it.
void Collapse(HouseBanner& banner) {
    if (!banner.expandedAt) return;
    banner.expandedAt.reset();
    banner.onCollapsed();
}

}  // namespace

void HouseAds::Advance(double seconds) {
    now = seconds;
    if (card && card->rewardAt && now >= *card->rewardAt) {
        // Cleared first, so that the reward is given only once.
        card->rewardAt.reset();
        card->onReward();
    }
    std::erase_if(banners, [](const auto& banner) { return banner.expired(); });
    for (const auto& entry : banners) {
        if (const auto banner = entry.lock()) AdvanceBanner(*banner);
    }
}

void HouseAds::AdvanceBanner(HouseBanner& banner) {
    // Read once, as the service thread may raise it meanwhile; a later load is then picked up next
    // frame. Several loads while the banner is hidden give a single impression when it is shown.
    const int loaded = banner.adsLoaded;
    if (banner.wanted && banner.adsSeen != loaded) {
        banner.adsSeen = loaded;
        banner.onImpression();
        if (banner.collapsible) {
            banner.expandedAt = now;
            banner.onExpanded();
        }
    }
    if (banner.expandedAt && now - *banner.expandedAt >= settings.collapseAfter) Collapse(banner);
}

// Replaces any open card without calling its `onClosed`, so the caller checks `CurrentCard` first,
// as `LocalMediationSdk::Show` does.
void HouseAds::OpenCard(AdFormat format, std::function<void()> onReward, std::function<void()> onClosed) {
    card = OpenedCard{format, now + settings.closeDelay, {}, std::move(onReward), std::move(onClosed)};
    if (format == AdFormat::Rewarded) card->rewardAt = now + settings.rewardCountdown;
}

std::shared_ptr<HouseBanner> HouseAds::AddBanner() {
    auto banner = std::make_shared<HouseBanner>();
    banners.push_back(banner);
    return banner;
}

std::optional<HouseAds::Card> HouseAds::CurrentCard() const {
    if (!card) return std::nullopt;
    // A card opened at 10 with the default settings can be closed from 11 and pays at 13. At 12
    // this gives `canClose` and 1 second to the reward; without a pending reward the difference is
    // 0.
    return Card{card->format, now >= card->closableAt, card->rewardAt.value_or(now) - now};
}

void HouseAds::CloseCard() {
    // A rewarded card may be closed before its reward is due; `onReward` then never runs.
    if (!card || now < card->closableAt) return;
    card->onClosed();
    card.reset();
}

HouseAds::BannerShape HouseAds::CurrentBanner() const {
    BannerShape shape = BannerShape::None;
    for (const auto& entry : banners) {
        const auto banner = entry.lock();
        if (!banner || !banner->IsVisible()) continue;
        // Relies on the order of the enum: one expanded banner outweighs any number of strips.
        shape = std::max(shape, banner->expandedAt ? BannerShape::Expanded : BannerShape::Strip);
    }
    return shape;
}

std::array<float, 4> HouseAds::BannerBackground() const {
    std::array<float, 4> background{};
    for (const auto& entry : banners) {
        const auto banner = entry.lock();
        // New banners are appended, so the last visible one in the list is the newest.
        if (banner && banner->IsVisible()) background = banner->background;
    }
    return background;
}

void HouseAds::CollapseBanner() {
    for (const auto& entry : banners) {
        if (const auto banner = entry.lock()) Collapse(*banner);
    }
}

}  // namespace Services
