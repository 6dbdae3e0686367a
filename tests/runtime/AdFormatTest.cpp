/*
 * Drives the mediation manager and its advertisement formats against a scripted SDK, checking both
 * what reaches the SDK and what comes back to the game. Requests pile up as text in `asked`, while
 * the callbacks the manager hands over are kept in `of`, so a test plays the SDK's part by calling
 * them. Answers return by two paths: result events, gathered in `heard`, and the actions given to
 * Show, gathered in `actions`. Whatever shapes the start-up has to be set before Start, which
 * builds the prefab and drains the first requests into `atStart`. Results are delivered in a later
 * frame, so tests step the world before they look.
 */
#include "runtime/RuntimeWorld.h"
#include "runtime/ad/MediationAdsManager.h"

#include <thread>

namespace Zamtor::Runtime {
namespace {

using namespace Engine;
using enum Services::AdFormat;
using Services::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what it is asked, always has an advertisement, and answers only when the test does so for it.
struct ScriptedSdk : Services::MediationSdk {
    void SetSdkKey(const std::string& key) override { asked.push_back("key " + key); }
    void Initialize(std::function<void()> done) override { initialized = std::move(done); }
    bool IsInitialized() const override { return true; }
    void Subscribe(AdFormat format, Callbacks callbacks) override { of[format] = std::move(callbacks); }
    void Load(AdFormat, const std::string& unit) override { asked.push_back("load " + unit); }
    // True for each unit with an id, so when a format is not ready in these tests, the reason lies
    // in its own state, such as a block or the removed flag, and not in a missing advertisement.
    bool IsReady(AdFormat, const std::string& unit) const override { return !unit.empty(); }
    void Show(AdFormat, const std::string& unit) override { asked.push_back("show " + unit); }
    void CreateBanner(const std::string& unit) override { asked.push_back("create " + unit); }
    void SetBannerBackground(const std::string&, float, float, float, float) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void ShowBanner(const std::string& unit) override { asked.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { asked.push_back("hide " + unit); }
    void DestroyBanner(const std::string& unit) override { asked.push_back("destroy " + unit); }
    float AdaptiveBannerHeight(float) const override { return 50; }

    std::vector<std::string> asked;
    std::function<void()> initialized;
    std::map<AdFormat, Callbacks> of;
};

class AdFormats : public Testing::RuntimeWorld<>, public Object {
protected:
    AdFormats() {
        world.Provide<Services::MediationSdk>(sdk);
        world.Provide<Services::SaveStore>(std::make_shared<Services::MemorySaveStore>());
        config.appOpenId = "open";
        config.interstitialId = "inter";
        config.rewardedAdId = "video";
        config.bannerId = "strip";
        config.sdkKey = "s3cret";
        // Five events feed one list, so a single SDK answer can appear in `heard` more than once:
        // a rewarded show that succeeds gives two equal entries.
        for (const char* event :
             {"ad_load_result", "ad_show_result", "rewarded_show_result", "ad_reward", "ad_paid"}) {
            Config<AdResultGameEvent>(std::string("events/") + event).AddListener(*this, &AdFormats::Hear);
        }
    }

    void Start() {
        ads = &Build("base: prefabs/runtime/mediation").Require<MediationAdsManager>();
        Step();
        // Stays empty when the manager never calls Initialize, as when advertisements are
        // disabled, and calling an empty std::function would throw.
        if (sdk->initialized) sdk->initialized();
        Step();
        atStart = Asked();
    }

    void Hear(const AdResult& result) { heard.push_back(result); }

    // The text takes its placement from the result, not from the Show call, which is how a test
    // notices that the two differ: "caller Failed next" answers a Show for "blocked".
    TAd::Action Note(std::string who) {
        return [this, who](const AdResult& result) {
            actions.push_back(who + " " + ToString(result.type) + " " + result.placement);
        };
    }

    // The whole seconds until the SDK is next asked for something.
    int SecondsUntilAsked(int limit = 200) {
        const double start = Time::Now();
        while (sdk->asked.empty() && Time::Now() - start < limit) world.Step(0.125f);
        Asked();
        return static_cast<int>(Time::Now() - start);
    }

    std::vector<std::string> Asked() { return std::exchange(sdk->asked, {}); }

    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    SOAdConfig& config = Config<SOAdConfig>("runtime/ads");
    Quorvane::BoolVariable& removed = Config<Quorvane::BoolVariable>("variables/ads_removed");
    MediationAdsManager* ads = nullptr;
    std::vector<std::string> atStart;
    std::vector<AdResult> heard;
    std::vector<std::string> actions;
};

struct InitWatcher : Quorvane::IGameEventListener {
    void OnEventRaised() override { flags.push_back(MediationAdsManager::Instance().AdInitialized()); }
    std::vector<bool> flags;
};

TEST_F(AdFormats, TheManagerLoadsEachFormatInOrderAndThenAnnouncesIt) {
    InitWatcher watcher;
    Config<Quorvane::GameEvent>("events/ad_initialized").AddListener(watcher);
    Start();
    EXPECT_THAT(atStart, ElementsAre("key s3cret", "load open", "load inter", "create strip", "load video"));
    // The flag is still false while the event is being raised, so a listener cannot rely on
    // AdInitialized inside its handler.
    EXPECT_THAT(watcher.flags, ElementsAre(false));
    EXPECT_TRUE(ads->AdInitialized());
    EXPECT_THAT(log.TakeInfos(), testing::Not(testing::Contains(testing::HasSubstr("s3cret"))));
}

TEST_F(AdFormats, WhenDisabledNothingStartsAndEveryShowIsUnavailable) {
    Config<Quorvane::BoolVariable>("variables/ads_disabled").Assign(true);
    Start();
    // Show still has to answer although nothing was started, or a caller waiting for its result
    // would wait forever. The reward action stays silent, and the result carries no unit id.
    ads->adRewardedVideo->Show("coin", Note("shown"), Note("paid"));
    Step(2);
    EXPECT_THAT(atStart, IsEmpty());
    EXPECT_FALSE(ads->AdInitialized());
    EXPECT_THAT(actions, ElementsAre("shown Unavailable coin"));
    EXPECT_THAT(heard, ElementsAre(AdResult{.adFormat = "rewarded", .placement = "coin"}));
}

TEST_F(AdFormats, WhenRemovedOnlyTheRewardedFormatWorksEvenAfterTheFlagIsCleared) {
    removed.Assign(true);
    Start();
    EXPECT_THAT(atStart, ElementsAre("key s3cret", "load video"));
    EXPECT_TRUE(ads->adRewardedVideo->IsReady());
    EXPECT_FALSE(ads->adBanner->IsReady());
    // Clearing the flag does not revive the formats left out at the start. No load was requested
    // for them, yet the scripted SDK would call them ready, so the formats themselves must refuse.
    removed.Assign(false);
    EXPECT_FALSE(ads->adAppOpen->IsReady());
    EXPECT_FALSE(ads->adInterstitial->IsReady());
}

TEST_F(AdFormats, FailedLoadsRetryEverLaterUntilOneSucceedsOrTheLimitIsReached) {
    config.maxRetryCount = 8;
    Start();
    const auto fail = [&] {
        // No name exists for -77, so the result carries the number as text, whereas a named code
        // arrives as its name.
        sdk->of[Interstitial].loadFailed("inter", {static_cast<Services::AdErrorCode>(-77), "oops"});
        return SecondsUntilAsked();
    };
    // Eight waits use up the eight retries allowed above, doubling from 2 and staying at 64. The
    // ninth failure asks for nothing, so the helper runs to its limit of 200.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64, 64}) EXPECT_EQ(fail(), delay);
    EXPECT_EQ(fail(), 200) << "past the limit";
    // Nine failures were reported but eight results are heard, so the failure past the limit is
    // silent too.
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_EQ(heard[0], (AdResult{.type = AdResultType::Failed,
                                  .adUnitId = "inter",
                                  .adFormat = "inter",
                                  .errorCode = "-77",
                                  .errorMessage = "oops"}));

    // A successful load resets the count, which makes the next wait 2 again instead of none at
    // all.
    sdk->of[Interstitial].loaded("inter", {"net"});
    EXPECT_EQ(fail(), 2);
}

TEST_F(AdFormats, ResultsArriveAFrameAfterTheyAreRecordedInAFixedOrder) {
    Start();
    ads->adRewardedVideo->Show("coin", Note("shown"), Note("paid"));
    // The callbacks run on another thread, joined before the world steps, so the outcome depends
    // on no race. Revenue is reported first and the loads last, yet the load result is heard first
    // and the revenue last. Of the two loads only the later survives, hence "net" and not "stale".
    std::thread([&] {
        sdk->of[Rewarded].revenuePaid("video", {"net", 0.25});
        sdk->of[Rewarded].rewardReceived("video", {"net"});
        sdk->of[Rewarded].hidden("video", {"net"});
        sdk->of[Rewarded].loaded("video", {"stale"});
        sdk->of[Rewarded].loaded("video", {"net"});
    }).join();
    Step();
    EXPECT_THAT(heard, IsEmpty());
    Step();
    const AdResult loaded{AdResultType::Success, "video", "rewarded", "net"};
    const AdResult shown{AdResultType::Success, "video", "rewarded", "net", "coin"};
    // A revenue result keeps the type Unavailable and an empty placement although the show
    // succeeded, so its type says nothing about the outcome.
    const AdResult paid{AdResultType::Unavailable, "video", "rewarded", "net", "", 0.25f};
    EXPECT_THAT(heard, ElementsAre(loaded, shown, shown, paid));
    EXPECT_THAT(actions, ElementsAre("shown Success coin", "paid Success coin"));
}

TEST_F(AdFormats, EveryRevenueRecordIsDeliveredExactlyOnce) {
    Start();
    // Load and show records may replace one another, but revenue must add up: two records fall in
    // one frame, and the third comes while those still wait for delivery.
    sdk->of[Banner].revenuePaid("strip", {"net", 1});
    sdk->of[Banner].revenuePaid("strip", {"net", 2});
    Step();
    sdk->of[Banner].revenuePaid("strip", {"net", 3});
    Step(5);
    std::vector<float> revenues;
    for (const AdResult& result : heard) revenues.push_back(result.revenue);
    EXPECT_THAT(revenues, ElementsAre(1, 2, 3));
}

TEST_F(AdFormats, ALateShowRecordReplacesThePendingOneAndOnlyTheLatestCallerHearsOnce) {
    Start();
    ads->adAppOpen->BlockByOther();
    ads->adAppOpen->Show("first", Note("first"), {});
    Step();
    ads->adAppOpen->Show("second", Note("second"), {});
    Step(5);
    EXPECT_THAT(actions, ElementsAre("second Unavailable second"));
    const auto second = testing::Field(&AdResult::placement, "second");
    // Two results are heard for two shows, but both carry the second placement, because the
    // pending record was overwritten before delivery.
    EXPECT_THAT(heard, ElementsAre(second, second));
}

TEST_F(AdFormats, AShowAskedForFromAnActionIsAnsweredToo) {
    Start();
    TAd& open = *ads->adAppOpen;
    open.BlockByOther();
    // If the stored action were cleared after the call instead of before it, the one set from
    // inside would be wiped and "again" never answered.
    open.Show("first", [&](const AdResult&) { open.Show("again", Note("again"), {}); }, {});
    Step(5);
    EXPECT_THAT(actions, ElementsAre("again Unavailable again"));
}

TEST_F(AdFormats, BlocksOverlapAndLastInGameTime) {
    Start();
    ads->adAppOpen->BlockByOther();
    StepSeconds(10);
    ads->adInterstitial->Show("next");
    EXPECT_TRUE(ads->adRewardedVideo->IsReady());
    Time::SetScale(0.5f);
    // At half speed 59.9 real seconds are 29.95 of game time, and 0.2 more make 30.05, so both
    // formats open again 30 game seconds after the interstitial was shown. The older block on the
    // app open format must not end the newer one early.
    StepSeconds(59.9f);
    EXPECT_FALSE(ads->adAppOpen->IsReady());
    EXPECT_FALSE(ads->adInterstitial->IsReady());
    StepSeconds(0.2f);
    EXPECT_TRUE(ads->adAppOpen->IsReady());
    EXPECT_TRUE(ads->adInterstitial->IsReady());
}

TEST_F(AdFormats, ADisplayFailureReloadsAtOnceAndCarriesThePlacementThatReachedTheSdk) {
    Start();
    ads->adBanner->Show("");
    ads->adInterstitial->Show("next");
    // Blocked by the show before it, this one never reaches the SDK, but it takes over the waiting
    // action. Its caller therefore hears the failure of "next". The banner is hidden for the
    // interstitial and returns once the display fails.
    ads->adInterstitial->Show("blocked", Note("caller"), {});
    sdk->of[Interstitial].displayFailed("inter", {Services::AdErrorCode::DisplayFailed, "oops"});
    Step(2);
    EXPECT_THAT(Asked(), ElementsAre("show strip", "hide strip", "show inter", "load inter", "show strip"));
    EXPECT_THAT(actions, ElementsAre("caller Failed next"));
    EXPECT_EQ(heard.at(0).errorCode, "DisplayFailed");
    EXPECT_THROW(ads->adInterstitial->HideByOther(), std::logic_error);
}

TEST_F(AdFormats, TheBannerReservesItsSpaceStaysHiddenWhenToldAndGoesWhenRemoved) {
    Start();
    const auto& size = Config<Quorvane::Vector2Variable>("variables/banner_size");
    world.GetScreen().dpi = 320;
    sdk->of[Banner].loadFailed("strip", {});
    EXPECT_EQ(SecondsUntilAsked(), 200) << "the SDK retries by itself";
    // The SDK's height of 50 is in density-independent units, so 320 dpi gives 50 * 320 / 160 =
    // 100 pixels.
    EXPECT_EQ(size.Value(), Vec2(0, 100));

    ads->adBanner->Show("");
    ads->adBanner->Hide();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("HIDE"));
    // An explicit Hide outlasts ShowByOther, and OnAdRemoved does nothing while the removed flag
    // is false, so no request follows "hide strip".
    ads->adBanner->ShowByOther();
    ads->adBanner->OnAdRemoved();
    EXPECT_THAT(Asked(), ElementsAre("show strip", "hide strip"));

    removed.Assign(true);
    ads->adBanner->OnAdRemoved();
    ads->adBanner->Show("");
    EXPECT_THAT(Asked(), ElementsAre("destroy strip"));
    EXPECT_EQ(size.Value(), Vec2(0, 0));
}

TEST_F(AdFormats, NoCallbackArrivesAfterItsReceiverIsGone) {
    Start();
    sdk->of[Interstitial].hidden("inter", {});
    // One callback comes just before the destruction and one after it, since the scripted SDK
    // keeps its copies. Neither may lead to a reload or a result, and `ads` must not be used from
    // here on.
    ads->GetNode().DestroyNow();
    Step();
    sdk->of[Interstitial].hidden("inter", {});
    Step(3);
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace Zamtor::Runtime
