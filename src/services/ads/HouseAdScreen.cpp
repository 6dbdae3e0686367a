/*
 * Draws the state of `HouseAds` anew each frame and passes the player's taps back to it.
 * `ShowCard` switches the full-screen card and holds the game while one is open; `ShowBanner`
 * slides the banner and reports its height to the screen. Apart from the banner's slide, its
 * lingering and the hold, the component keeps no state of its own about advertisements.
 */
#include "services/ads/HouseAdScreen.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace Services {
namespace {

using namespace Engine;
using Shape = HouseAds::BannerShape;

// In canvas units.
constexpr float kStripHeight = 140;
constexpr float kExpandedHeight = 250;
constexpr float kSlidePerSecond = 700;
// A banner keeps its place while it is being replaced, so that the controls above it do not bob.
constexpr double kLingerSeconds = 1;

HouseAds& House() {
    return World::Current().Require<HouseAds>();
}

float HeightOf(Shape shape) {
    return shape == Shape::Expanded ? kExpandedHeight : shape == Shape::Strip ? kStripHeight : 0;
}

// Only rewarded cards count down. The seconds are rounded up, so 2.3 left reads "Reward in 3" and
// the text never shows 0 before the reward is earned.
std::string StatusOf(const HouseAds::Card& card) {
    if (card.format != AdFormat::Rewarded) return card.canClose ? "" : "One moment...";
    if (card.secondsToReward <= 0) return "Reward earned!";
    return fmt::format("Reward in {}", static_cast<int>(std::ceil(card.secondsToReward)));
}

}  // namespace

void HouseAdScreen::Describe(Schema<HouseAdScreen>& schema) {
    schema.Required("card", &HouseAdScreen::card)
        .Required("status", &HouseAdScreen::status)
        .Required("closeButton", &HouseAdScreen::closeButton)
        .Required("skipButton", &HouseAdScreen::skipButton)
        .Required("banner", &HouseAdScreen::banner)
        .Required("strip", &HouseAdScreen::strip)
        .Required("expanded", &HouseAdScreen::expanded)
        .Handler("CloseCard", &HouseAdScreen::CloseCard)
        .Handler("CollapseBanner", &HouseAdScreen::CollapseBanner);
}

// Works without an instance, because the SDKs may ask for the height before any screen exists. It
// uses a scaler with default settings in place of the canvas's own.
void HouseAdScreen::MeasureBanner(const Screen& screen, HouseAds& house) {
    static const CanvasScaler standardScaler;
    house.bannerHeightPixels = kStripHeight * standardScaler.ScaleFactor(screen.Size());
    // With an unknown dpi of 0, one point is taken as one pixel, which also avoids a division by
    // zero.
    house.bannerHeightPoints =
        house.bannerHeightPixels * (screen.dpi > 0 ? MediationSdk::kPointsPerInch / screen.dpi : 1);
}

void HouseAdScreen::CloseCard() {
    House().CloseCard();
}

void HouseAdScreen::CollapseBanner() {
    House().CollapseBanner();
}

// Remembered before `ShowBanner` first overwrites it, to be restored for banners that ask for no
// background.
void HouseAdScreen::OnCreate() {
    ownBannerColor = banner->GetNode().Require<Image>().color;
}

// Undoes what reaches beyond this component; otherwise the game would stay held and the safe area
// reduced with nothing on screen.
void HouseAdScreen::OnDisable() {
    HoldGame(false);
    World::Current().GetScreen().bannerHeight = 0;
}

void HouseAdScreen::OnLateUpdate() {
    ShowCard();
    ShowBanner();
}

void HouseAdScreen::ShowCard() {
    const std::optional<HouseAds::Card> current = House().CurrentCard();
    card->SetActive(current.has_value());
    HoldGame(current.has_value());
    if (!current) return;

    status->text = StatusOf(*current);
    // With a close delay of 1 and a countdown of 3 seconds, the skip button appears after 1 second
    // and the close button after 3. On cards without a reward both appear together.
    skipButton->SetActive(current->canClose);
    closeButton->SetActive(current->canClose && current->secondsToReward <= 0);
}

void HouseAdScreen::ShowBanner() {
    if (const Shape shape = House().CurrentBanner(); shape != Shape::None) {
        shownShape = shape;
        bannerSeenAt = Time::RealNow();
        const auto [r, g, b, a] = House().BannerBackground();
        // An alpha of 0 means that no background was asked for.
        banner->GetNode().Require<Image>().color = a > 0 ? Color{r, g, b, a} : ownBannerColor;
    } else if (shownShape != Shape::None) {
        // Once the banner is gone its place is kept at strip height for `kLingerSeconds`, even if
        // it was expanded before. A new banner within that time takes over without the height
        // dropping to 0.
        shownShape = Time::RealNow() - bannerSeenAt < kLingerSeconds ? Shape::Strip : Shape::None;
    }

    const float step = kSlidePerSecond * Time::RealDelta();
    // Moves towards the target by at most one step and stops exactly on it. At 700 units per
    // second a frame of 0.1 seconds allows 70, so a strip of 140 is fully out after two such
    // frames.
    bannerHeight = std::clamp(HeightOf(shownShape), bannerHeight - step, bannerHeight + step);
    banner->size.y = bannerHeight;
    // Follows the height and not the shape, so the banner stays visible while it slides away.
    banner->GetNode().SetActive(bannerHeight > 0);
    strip->SetActive(shownShape != Shape::Expanded);
    expanded->SetActive(shownShape == Shape::Expanded);
    // Converted from canvas units to pixels. It follows the slide, so the safe area changes
    // gradually along with the banner.
    World::Current().GetScreen().bannerHeight = bannerHeight * GetNode().Require<Canvas>().ScaleFactor();
}

// Called every frame, but acts only when the state changes. Each hold of the clock and each
// pointer reservation is thus matched by exactly one release.
void HouseAdScreen::HoldGame(bool hold) {
    if (std::exchange(isHolding, hold) == hold) return;
    Clock& clock = World::Current().GetClock();
    if (hold) {
        clock.Hold();
    } else {
        clock.Release();
    }
    Input::Current().pointerReservations += hold ? 1 : -1;
}

}  // namespace Services
