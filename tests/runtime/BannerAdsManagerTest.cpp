/*
 * Checks when the banner manager creates, shows, hides and replaces its adaptive and collapsible
 * views. Each view writes its state into a ViewRecord that outlives it, so a test can still
 * examine a destroyed view or send late news through its callbacks. Indexes into `views` follow
 * the order of creation, and a reload appends a new record instead of reusing the old one. The
 * manager handles most news in a later frame, so a Step or Run usually stands between a report and
 * its check.
 */
#include "runtime/ad/BannerAdsManager.h"

#include "runtime/RuntimeWorld.h"

namespace Zamtor::Runtime {
namespace {

using namespace Engine;
using Services::BannerView;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct ViewRecord {
    std::string unit;
    BannerView::Callbacks report;
    // Taken from the real clock, so delays can be measured even while game time stands still.
    double createdAt = 0;
    Services::BannerRequest request;
    // Starts as true, so a hidden view proves that the manager hid it.
    bool visible = true;
    bool destroyed = false;
};

// Keeps a record of every view, and answers only when the test does so for it.
struct ScriptedBanners : Services::MobileAdsSdk {
    struct View : BannerView {
        explicit View(ViewRecord& record) : record(record) {}
        ~View() override { record.destroyed = true; }
        void Load(const Services::BannerRequest& request) override { record.request = request; }
        void Show() override { record.visible = true; }
        void Hide() override { record.visible = false; }
        float HeightInPixels() const override { return 70; }
        ViewRecord& record;
    };

    void Initialize(std::function<void()> initialized) override { initialized(); }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unit,
                                                 BannerView::Callbacks report) override {
        // The view keeps a reference to its record, which holds because a deque does not move its
        // elements when one is added at the end.
        return std::make_unique<View>(
            views.emplace_back(ViewRecord{unit, std::move(report), Time::RealNow()}));
    }

    std::deque<ViewRecord> views;
};

class Banners : public Testing::RuntimeWorld<>, public Object {
protected:
    Banners() {
        world.Provide<Services::MobileAdsSdk>(sdk);
        Config<AdResultGameEvent>("events/ad_paid").AddListener(*this, &Banners::Hear);
    }

    // Leaves the adaptive view at index 0 and the collapsible one at index 1, neither loaded.
    void Start() {
        manager.Initialize();
        Run(11);
    }

    void Run(float seconds) {
        for (int i = 0; i < seconds * 8; ++i) world.Step(0.125f);
    }

    // The whole seconds from the failure of the newest view to the next attempt.
    int SecondsAfterFailure() {
        const size_t count = views.size();
        const double failedAt = Time::RealNow();
        views.back().report.loadFailed();
        // If no attempt follows, the last view is still the old one, created no later than the
        // failure, so the result is zero or less and matches no expected delay.
        for (int i = 0; i < 200 && views.size() == count; ++i) Run(1);
        return static_cast<int>(views.back().createdAt - failedAt);
    }

    void Hear(const AdResult& result) { paid.push_back(result); }

    std::shared_ptr<ScriptedBanners> sdk = std::make_shared<ScriptedBanners>();
    std::deque<ViewRecord>& views = sdk->views;
    BannerAdsManager& manager = Build("base: prefabs/runtime/banners").Require<BannerAdsManager>();
    std::vector<AdResult> paid;
};

TEST_F(Banners, TheFirstLoadsComeAfterSevenAndTenRealSeconds) {
    manager.LoadAdaptiveBannerAd();
    manager.ShowCollapsibleBanner();
    EXPECT_THAT(views, IsEmpty()) << "nothing before Initialize";

    // With game time stopped, only delays in real time can pass. Each load comes one step of 0.125
    // after its delay, and the request id is that moment in milliseconds: 10.125 seconds gives
    // "10125".
    Time::SetScale(0);
    Start();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].createdAt, 7.125);
    EXPECT_THAT(views[0].request.extras, IsEmpty());
    EXPECT_FALSE(views[1].visible);
    EXPECT_THAT(views[1].request.extras,
                ElementsAre(Pair("collapsible", "bottom"), Pair("collapsible_request_id", "10125")));
}

TEST_F(Banners, FailuresBackOffUntilALoadSucceeds) {
    Start();
    // The newest view after Start is the collapsible one, so it is the one failing here.
    for (const int delay : {2, 4, 8, 16, 32, 64, 128, 128}) EXPECT_EQ(SecondsAfterFailure(), delay);
    EXPECT_TRUE(views[1].destroyed);
    views.back().report.loaded();
    EXPECT_EQ(SecondsAfterFailure(), 2);
}

TEST_F(Banners, AChainIsTriedFromItsLastUnitBeforeBackingOff) {
    Start();
    manager.idChainAdaptiveBanner = BannerIdChain({"default", "second", "third"});
    manager.LoadAdaptiveBannerAd();
    // Moving on to the next unit takes 1 second; only when "default", the last one tried, has
    // failed does the back-off of 2 seconds apply, and the chain starts over.
    for (const auto& [unit, delay] : {std::pair{"third", 1}, {"second", 1}, {"default", 2}, {"third", 1}}) {
        EXPECT_EQ(views.back().unit, unit);
        EXPECT_EQ(SecondsAfterFailure(), delay);
    }
}

TEST_F(Banners, ADirectLoadCancelsTheDelayedOneAndLateNewsOfTheOldViewCountsOnlyAsRevenue) {
    Start();
    views[0].report.loadFailed();
    Step();
    // Reported but not yet handled when the direct load replaces the view. Neither this failure
    // nor the retry already waiting may create a fourth view.
    views[0].report.loadFailed();
    views[0].report.paid({2500000, "EUR"});
    manager.LoadAdaptiveBannerAd();
    Run(20);
    EXPECT_EQ(views.size(), 3u);
    // Revenue arrives in millionths of the currency, so 2500000 becomes 2.5.
    EXPECT_THAT(paid, ElementsAre(AdResult{AdResultType::Unavailable, "banner_ad_unit", "banner",
                                           "bottom_adaptive", "", 2.5f, "EUR"}));
}

TEST_F(Banners, TheCollapsibleOneTakesTheOthersPlaceOnceLoadedAndUntilClosed) {
    Start();
    manager.ShowCollapsibleBanner();
    Run(1);
    EXPECT_TRUE(views[0].visible && !views[1].visible) << "not loaded yet";

    views[1].report.loaded();
    Step();
    manager.ShowCollapsibleBanner();
    // The adaptive view goes at once and the collapsible one appears between 0.25 and 0.35 seconds
    // later, leaving a moment with neither.
    StepSeconds(0.25f);
    EXPECT_TRUE(!views[0].visible && !views[1].visible);
    StepSeconds(0.1f);
    EXPECT_TRUE(views[1].visible);

    // The close brings the adaptive view back even after this call.
    manager.SetBannerAdVisibility(false);
    views[1].report.closed();
    Run(2);
    EXPECT_TRUE(views[0].visible && !views[1].visible);
    EXPECT_EQ(views.size(), 2u);
    Run(0.25f);
    EXPECT_EQ(views.size(), 3u);
}

TEST_F(Banners, ACloseBringsTheAdaptiveOneBackEvenIfItsViewHasJustBeenReplaced) {
    Start();
    views[1].report.loaded();
    Step();
    manager.ShowCollapsibleBanner();
    Run(1);
    views[1].report.closed();
    manager.LoadCollapsibleBannerAd();
    Step();
    EXPECT_TRUE(views[0].visible);
}

TEST_F(Banners, TheCollapsibleOneWorksWithoutAnAdaptiveView) {
    manager.Initialize();
    manager.LoadCollapsibleBannerAd();
    views[0].report.loaded();
    Step();
    manager.ShowCollapsibleBanner();
    Run(1);
    EXPECT_TRUE(views[0].visible);
    views[0].report.closed();
    Step();
    EXPECT_FALSE(views[0].visible);
    // Starts as true to prove that the call writes it. The height is 0 and not the 70 of the
    // collapsible view, which must not stand in for the adaptive one.
    bool ready = true;
    EXPECT_EQ(manager.GetAdaptiveBannerHeightInPixels(ready), 0);
    EXPECT_FALSE(ready);
}

TEST_F(Banners, RemovingAdsHidesTheBannerAndStopsLoads) {
    Start();
    manager.SetRemovedAds(true);
    manager.LoadAdaptiveBannerAd();
    EXPECT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0].visible);

    manager.SetRemovedAds(false);
    manager.LoadAdaptiveBannerAd();
    views.at(2).report.loaded();
    Step();
    EXPECT_FALSE(views[2].visible) << "it stays hidden until asked for";
    manager.GetNode().DestroyNow();
    EXPECT_TRUE(views[1].destroyed && views[2].destroyed);
}

}  // namespace
}  // namespace Zamtor::Runtime
