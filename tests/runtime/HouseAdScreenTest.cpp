/*
 * Plays the house advertisements through the real interface, with taps at screen positions and
 * drawn screenshots. The fixture puts a button behind the cards as the game, starts the managers
 * and waits two seconds for the first loads. Tests then find nodes under "HouseAds" by name and
 * check what the player can touch, whether game time runs and how much space the banners take.
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "runtime/RuntimeWorld.h"
#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/MediationAdsManager.h"
#include "support/DrawingWorld.h"

namespace Zamtor::Runtime {
namespace {

using namespace Engine;

// Stands for game code that reads the finger directly.
struct TapCounter : Component {
    void OnUpdate() override {
        const Input& input = Input::Current();
        // A complete tap counts as 2, one for the press and one for the release.
        taps += input.WasPointerPressed() + input.WasPointerReleased();
    }
    int taps = 0;
};

class HouseAdsOnScreen : public Testing::RuntimeWorld<Testing::DrawingWorld> {
protected:
    HouseAdsOnScreen() {
        graphics.overlay = [this] { return canvases.Draw(world); };
        game = &Build("components: {Canvas: {}, Image: {color: '#9bd'}, Button: {}}");
        StartManagers();
        StepSeconds(2);
    }

    // Null while it is not on screen.
    Node* Visible(const std::string& name) {
        Node* node = world.Root().Find("HouseAds/**/" + name);
        return node && node->IsActiveInHierarchy() ? node : nullptr;
    }

    void Tap(const std::string& name) {
        // A failed assertion leaves only this function, so the null node is not used, but the
        // calling test goes on.
        ASSERT_TRUE(Visible(name)) << name;
        Input::Current().Tap(ScreenRectOf(*Visible(name)).Center());
        Step(5);
    }

    CanvasRenderer canvases;
    Node* game = nullptr;
};

TEST_F(HouseAdsOnScreen, ACardHoldsTheGameAndTakesEveryTapUntilItIsClosed) {
    const auto& counter = game->Add<TapCounter>();
    Time::SetScale(0.35f);
    const double shownAt = Time::Now();
    int closed = 0;
    MediationAdsManager::Instance().adInterstitial->Show("next", [&](const AdResult&) { ++closed; }, {});
    Step();
    EXPECT_FALSE(Visible("AdClose"));
    EXPECT_EQ(Interface::Current().PressTargetAt({10, 10}), nullptr);
    Tap("Poster");
    StepSeconds(5);
    // Five seconds of frames move the game clock by at most one frame, and the tap on the poster
    // has not closed the card.
    EXPECT_NEAR(Time::Now(), shownAt, Testing::kFrame);
    Screenshot("ad_interstitial");

    Tap("AdClose");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(counter.taps, 0);
    EXPECT_EQ(Interface::Current().PressTargetAt({10, 10}), game);
    // The scale set before the card is back, rather than a plain 1.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.35f * Testing::kFrame);
    Input::Current().Tap({10, 10});
    Step(2);
    EXPECT_EQ(counter.taps, 2);
}

TEST_F(HouseAdsOnScreen, ARewardedCardPaysOnlyThoseWhoWait) {
    int rewards = 0;
    const auto watch = [&](float seconds) {
        MediationAdsManager::Instance().adRewardedVideo->Show("coin", {},
                                                              [&](const AdResult&) { ++rewards; });
        StepSeconds(seconds);
    };
    // The reward is earned somewhere between 1.5 and 3.1 seconds; before that the card offers
    // AdSkip in place of AdClose.
    watch(1.5f);
    Screenshot("ad_rewarded_waiting");
    EXPECT_FALSE(Visible("AdClose"));
    Tap("AdSkip");
    StepSeconds(5);
    EXPECT_EQ(rewards, 0);

    watch(3.1f);
    Screenshot("ad_rewarded_earned");
    Tap("AdClose");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Visible("AdCard"));
}

TEST_F(HouseAdsOnScreen, BannersStayOutsideTheSafeAreaAndKeepTheirPlaceWhileReplaced) {
    auto& banners = BannerAdsManager::Instance();
    const Screen& screen = world.GetScreen();
    banners.Initialize();
    // Covers the first loads, which come 7 and 10 seconds after Initialize.
    StepSeconds(12);
    const float strip = screen.SafeArea().min.y;
    EXPECT_GT(strip, 0);
    EXPECT_LE(strip, screen.height * 150 / 1920);
    Screenshot("ad_banner");

    banners.ShowCollapsibleBanner();
    banners.LoadAdaptiveBannerAd();
    // Checked in each frame because a gap between the old view and the new one could last a single
    // frame, and the game's layout would jump. The banner's top edge must meet the bottom of the
    // safe area throughout.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_GE(screen.SafeArea().min.y, strip);
        ASSERT_NEAR(ScreenRectOf(*Visible("AdBanner")).max.y, screen.SafeArea().min.y, 0.01f);
    }
    EXPECT_GT(screen.SafeArea().min.y, strip);
    Screenshot("ad_banner_expanded");

    Tap("AdCollapse");
    StepSeconds(0.5f);
    EXPECT_EQ(screen.SafeArea().min.y, strip);
    banners.SetRemovedAds(true);
    StepSeconds(2);
    EXPECT_EQ(screen.SafeArea().min.y, 0);
}

}  // namespace
}  // namespace Zamtor::Runtime
