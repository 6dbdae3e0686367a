/*
 * Exercises LocalServices on a clock that the tests move by hand. A test asks a service for
 * something, uses Run to move time so that the service thread does what has fallen due, and
 * compares the callbacks noted in `heard` with the expected order. Files go through the fixture's
 * temporary folder, and warnings and errors through its LogCapture. The review and link tests get
 * their answers at once and move no time.
 */
#include "services/LocalServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Services {
namespace {

using testing::ElementsAre;

class Local : public testing::Test {
protected:
    void Run(double seconds) {
        constexpr double kStep = 0.125;
        // Advance takes the time reached, not the time passed. Steps of 0.125 add up without
        // rounding in binary, so Run(0.875) from 0 takes exactly seven steps and ends at 0.875.
        for (const double end = now + seconds; now < end;) services.Advance(now += kStep);
    }

    // Notes every callback of the format, each of which must come from the service thread.
    void Listen(AdFormat format) {
        const auto note = [this](std::string what) {
            // Listen runs on the test's own thread, so `main` is that thread's id. The generic
            // second parameter lets one lambda serve callbacks that carry different details.
            return [this, what, main = std::this_thread::get_id()](const std::string&, const auto&) {
                EXPECT_NE(std::this_thread::get_id(), main);
                // There is no lock here: the tests read `heard` after Advance returns, and count
                // on lockstep to have finished the thread's work by then.
                heard.push_back(what);
            };
        };
        services.mediation.Subscribe(format, {note("loaded"), note("load failed"), note("paid"),
                                              note("hidden"), note("display failed"), note("reward")});
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Testing::TempFolder folder;
    Testing::LogCapture log;
    std::vector<std::string> heard;
    // Declared after the folder, log and list, so that it starts with a folder that exists and is
    // destroyed before the things its callbacks use.
    LocalServices services{folder.Path(), {.lockstep = true}};
    double now = 0;
};

TEST_F(Local, JobsRunByDueTimeThenInOrderAndSurviveAFailure) {
    services.thread.Post([&] { heard.push_back("late"); }, 2);
    services.thread.Post([] { throw std::runtime_error("broken"); }, 1);
    services.thread.Post([&] { heard.push_back("first"); }, 1);
    services.thread.Post([&] { heard.push_back("second"); }, 1);
    Run(0.875);
    EXPECT_TRUE(heard.empty());
    // One jump to 5 makes all four jobs due together, so only due time and then posting order can
    // sort them. The job that throws costs one logged error and does not stop those behind it.
    services.Advance(5);
    EXPECT_THAT(heard, ElementsAre("first", "second", "late"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Local, AnalyticsWritesALinePerEventAndRotatesAFullLog) {
    // One byte below the limit, so "last" still goes into the old file and takes it past the
    // limit. "win" then finds the file full, which moves it to analytics.jsonl.1 and starts a new
    // one.
    const std::string full(LocalAnalytics::kRotateAtBytes - 1, '\n');
    folder.Write("analytics.jsonl", full);
    services.analytics.LogEvent("last", {});
    services.analytics.LogEvent("win", {{"level", 4}, {"progress", 1.0}, {"name", "a\n\"b\""}});
    EXPECT_EQ(folder.Read("analytics.jsonl.1").substr(full.size()), "{\"event\":\"last\",\"params\":{}}\n");
    EXPECT_EQ(folder.Read("analytics.jsonl"),
              R"({"event":"win","params":{"level":4,"progress":1.0,"name":"a\n\"b\""}})"
              "\n");
}

TEST_F(Local, AnUnwritableAnalyticsLogWarnsOnce) {
    // A folder by the log's name cannot be opened for writing, so both events fail.
    std::filesystem::create_directory(folder.Path() / "analytics.jsonl");
    services.analytics.LogEvent("one", {});
    services.analytics.LogEvent("two", {});
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

TEST_F(Local, RemoteValuesCountOnlyOnceActivatedAndAreCachedUntilTheyExpire) {
    RemoteConfig& config = services.remoteConfig;
    const auto ignore = [](TaskOutcome) {};
    const auto refresh = [&](double expiry) {
        config.Fetch(expiry, ignore);
        config.Activate(ignore);
        Run(1);
        return config.GetInteger("level");
    };
    folder.Write("remote_config.json", R"({"level": 8})");
    config.SetDefaults({{"level", 3}}, ignore);
    // Fetched but not activated: the 8 from the file is held back, and the default 3 still counts.
    config.Fetch(0, ignore);
    Run(1);
    EXPECT_EQ(config.GetInteger("level"), 3);
    folder.Write("remote_config.json", R"({"level": 9})");
    // The last fetch is about a second old, within the 60 allowed, so the file's new 9 is not read
    // and activating brings out the 8 fetched before. An expiry of 0 then forces a fresh read.
    EXPECT_EQ(refresh(60), 8);
    EXPECT_EQ(refresh(0), 9);
}

TEST_F(Local, ARewardedCardPaysAfterItsCountdownAndNotWhenClosedEarly) {
    Listen(AdFormat::Rewarded);
    const auto watch = [&](double seconds) {
        services.mediation.Load(AdFormat::Rewarded, "unit");
        Run(1);
        services.mediation.Show(AdFormat::Rewarded, "unit");
        services.houseAds.CloseCard();
        EXPECT_TRUE(services.houseAds.CurrentCard()) << "a stray tap must not close it at once";
        Run(seconds);
        services.houseAds.CloseCard();
        Run(10);
        return Heard();
    };
    // The card needs three seconds. 2.875 is one step short and earns no reward; at 3 the reward
    // arrives, and before "hidden".
    EXPECT_THAT(watch(2.875), ElementsAre("loaded", "paid", "hidden"));
    EXPECT_THAT(watch(3), ElementsAre("loaded", "paid", "reward", "hidden"));
}

TEST_F(Local, ASecondCardFailsToDisplayAndStaysLoaded) {
    Listen(AdFormat::AppOpen);
    services.mediation.Load(AdFormat::AppOpen, "open");
    services.mediation.Load(AdFormat::Interstitial, "inter");
    Run(1);
    services.mediation.Show(AdFormat::Interstitial, "inter");
    // The interstitial already fills the screen. Only app-open callbacks are noted, so the
    // interstitial's own loading and payment do not show in the list.
    services.mediation.Show(AdFormat::AppOpen, "open");
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("loaded", "display failed"));
    EXPECT_EQ(services.houseAds.CurrentCard()->format, AdFormat::Interstitial);
    EXPECT_TRUE(services.mediation.IsReady(AdFormat::AppOpen, "open"));
}

TEST_F(Local, ABannerRefreshesItselfAndPaysOnlyWhileShown) {
    Listen(AdFormat::Banner);
    services.settings.ads.fills = false;
    services.mediation.CreateBanner("strip");
    services.mediation.StartBannerAutoRefresh("strip");
    // The first load was decided while `fills` was off, so it fails even though no time has passed
    // yet, and the retry succeeds. Nothing is paid in these 100 seconds, as the banner is not
    // shown.
    services.settings.ads.fills = true;
    Run(100);
    EXPECT_THAT(Heard(), ElementsAre("load failed", "loaded"));
    services.mediation.ShowBanner("strip");
    Run(30);
    EXPECT_THAT(Heard(), ElementsAre("paid", "loaded", "paid"));
}

TEST_F(Local, ADestroyedBannerViewReportsNothing) {
    auto view = services.mobileAds.CreateBannerView("unit", {.loaded = [&] { heard.push_back("loaded"); }});
    view->Load({});
    // The load is still waiting for its time when the view goes. A second is enough for a load in
    // the other tests, so silence means that the callback was dropped.
    view.reset();
    Run(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(services.houseAds.CurrentBanner(), HouseAds::BannerShape::None);
}

TEST_F(Local, TheReviewCompletesAtOnceAndCanBeSetToFail) {
    StoreReview& review = services.review;
    const auto request = review.RequestReviewFlow();
    EXPECT_TRUE(request->done && !request->failed);
    EXPECT_FALSE(review.LaunchReviewFlow(request->ticket)->failed);
    EXPECT_TRUE(review.LaunchReviewFlow(request->ticket)->failed) << "a ticket is good once";

    services.settings.review.failLaunch = true;
    // Takes a fresh ticket, so that the failure comes from the setting and not from a used ticket.
    EXPECT_TRUE(review.LaunchReviewFlow(review.RequestReviewFlow()->ticket)->failed);
    services.settings.review.failRequest = true;
    EXPECT_TRUE(review.RequestReviewFlow()->failed);
}

TEST_F(Local, OnlyWebAddressesReachTheBrowser) {
    const Links links([&](const std::string& url) {
        heard.push_back(url);
        return url.find("broken") == url.npos;
    });
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help", "http:/a",
                            " https://a.example", "https:///a", "https://a.example/ b", "https://a\n.example",
                            "https://a.example/`id`", "httpsx://a.example"}) {
        EXPECT_FALSE(links.Open(url)) << url;
    }
    // The length of 19 keeps the zero byte and the "x" after it. Without it the string would end
    // at the zero, leaving a valid address of 17 characters.
    EXPECT_FALSE(links.Open(std::string("https://a.example\0x", 19)));
    EXPECT_TRUE(heard.empty());

    EXPECT_TRUE(links.Open("https://a.example/privacy?x=1&y=%20#top"));
    EXPECT_TRUE(links.Open("HTTP://A.example"));
    EXPECT_FALSE(links.Open("http://broken.example"));
    // The broken address counts too: it reached the browser function, whose false became the
    // result of Open.
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace Services
