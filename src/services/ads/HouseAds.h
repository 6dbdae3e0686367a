// What the two local advertisement SDKs have on screen: at most one full-screen card, and the banners.
// The SDKs put things up here; `HouseAdScreen` draws them and reports the player's taps. Main thread only.
#pragma once

#include "services/ads/MediationSdk.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace Services {

// How the local SDKs behave. A change applies to the requests that follow it. Times are in real seconds.
struct LocalAdSettings {
    bool answers = true;  // When clear, the SDKs report neither their initialisation nor any load.
    bool fills = true;    // When clear, every load fails.
    bool failsToDisplay = false;
    double initDelay = 0.5;
    double loadDelay = 0.4;
    double closeDelay = 1;  // Until a card can be closed.
    double rewardCountdown = 3;
    double bannerRefresh = 30;
    double collapseAfter = 6;  // A collapsible banner that the player leaves alone folds away by itself.
};

// One banner, shared between the SDK that owns it and the screen.
struct HouseBanner {
    bool wanted = false;
    bool collapsible = false;
    std::array<float, 4> background{0, 0, 0, 0};
    std::function<void()> onImpression;
    std::function<void()> onExpanded;
    std::function<void()> onCollapsed;

    // Counted up on the service thread.
    std::atomic<int> adsLoaded = 0;
    int adsSeen = 0;
    std::optional<double> expandedAt;

    bool IsVisible() const { return wanted && adsLoaded > 0; }
};

class HouseAds {
public:
    struct Card {
        AdFormat format{};
        bool canClose = false;
        double secondsToReward = 0;  // Zero once it is earned, and on cards that pay nothing.
    };

    enum class BannerShape { None, Strip, Expanded };

    explicit HouseAds(const LocalAdSettings& settings) : settings(settings) {}

    void Advance(double seconds);

    // For the SDKs. A banner is taken down when its owner lets go of it.
    void OpenCard(AdFormat format, std::function<void()> onReward, std::function<void()> onClosed);
    std::shared_ptr<HouseBanner> AddBanner();

    // For the screen.
    std::optional<Card> CurrentCard() const;
    // Does nothing while the card cannot be closed yet.
    void CloseCard();
    BannerShape CurrentBanner() const;
    // The colour asked for behind the newest visible banner; transparent when none was.
    std::array<float, 4> BannerBackground() const;
    void CollapseBanner();

    // The size of the plain banner, which the screen keeps up to date.
    float bannerHeightPixels = 0;
    float bannerHeightPoints = 0;

private:
    struct OpenedCard {
        AdFormat format{};
        double closableAt = 0;
        std::optional<double> rewardAt;
        std::function<void()> onReward;
        std::function<void()> onClosed;
    };

    void AdvanceBanner(HouseBanner& banner);

    const LocalAdSettings& settings;
    double now = 0;
    std::optional<OpenedCard> card;
    std::vector<std::weak_ptr<HouseBanner>> banners;
};

}  // namespace Services
