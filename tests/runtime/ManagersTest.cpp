/*
 * Runs the managers together on local services and checks what crosses between them: saved flags,
 * remote values, advertisement results and analytics. Launch builds a complete world on a data
 * folder, so creating several in turn on one folder imitates restarts of the game. The Managers
 * tests use the shared fixture instead and replace single services with scripted ones where a
 * failure is needed. Most results are read from the captured log or from analytics.jsonl, after
 * enough frames for the services to answer.
 */
#include "engine/Register.h"
#include "runtime/RuntimeWorld.h"
#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/MediationAdsManager.h"
#include "runtime/remoteconfig/RemoteConfigManager.h"
#include "runtime/saveload/SaveLoadManager.h"
#include "runtime/tracking/TrackingAd.h"
#include "runtime/tracking/TrackingManager.h"

namespace Zamtor::Runtime {
namespace {

using namespace Engine;
using namespace Quorvane;
using Services::FetchInfo;
using Services::TaskOutcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Counter : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};

// One run of the game's managers on a data folder, for tests that need several.
struct Launch {
    // The services and registrations come before the prefab is instantiated, because its managers
    // rely on both.
    explicit Launch(const Testing::TempFolder& data, Services::LocalSettings settings = {.lockstep = true})
        : services(Services::ProvideLocalServices(world, data.Path(), std::move(settings))) {
        RegisterEngine(world.GetRegistry());
        Testing::RegisterRuntimeLibrary(world);
        Instantiate(world.GetContent().Load<Prefab>("prefabs/runtime/managers"));
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(Testing::kFrame);
    }

    template <class T>
    Variable<T>& Var(const std::string& name) {
        return *world.GetContent().Load<Variable<T>>("config/variables/" + name);
    }

    // Has to stay above `services`, whose initializer already uses it, since members are built in
    // the order of their declaration.
    World world{{.contentFolders = {Testing::ContentFolder()}}};
    Services::LocalServices& services;
};

TEST(Restart, ASavedFlagIsBackBeforeTheAdvertisementsStart) {
    const Testing::TempFolder data;
    const Testing::LogCapture quiet;
    // The folder outlives both launches. The first finds no saved flag and starts the
    // advertisements, then sets the flag; the second must have it loaded before it decides.
    for (const bool isFirst : {true, false}) {
        Launch launch(data);
        launch.Run(120);
        EXPECT_EQ(MediationAdsManager::Instance().AdInitialized(), isFirst);
        launch.Var<bool>("ads_disabled").Assign(true);
    }
}

TEST(Restart, ServicesThatRunFreelyCanBeShutDownAtAnyFrame) {
    const Testing::TempFolder data;
    Testing::LogCapture log;
    // Gives 23 launches of 1, 10, 19 and so on up to 199 frames, so the shutdown at the end of
    // each falls on a different moment of the work in progress. With all delays at zero, answers
    // come as fast as they can.
    for (int frames = 1; frames < 200; frames += 9) {
        Launch launch(data, {.ads = {.initDelay = 0, .loadDelay = 0, .closeDelay = 0, .rewardCountdown = 0}});
        BannerAdsManager::Instance().Initialize();
        for (int frame = 0; frame < frames; ++frame) {
            launch.Run(1);
            // Gives other threads a chance to run between frames, which varies how their answers
            // interleave with the calls below.
            std::this_thread::yield();
            launch.services.houseAds.CloseCard();
            MediationAdsManager::Instance().adRewardedVideo->Show("stress");
            BannerAdsManager::Instance().ShowCollapsibleBanner();
            if (frame % 3 == 0) BannerAdsManager::Instance().LoadAdaptiveBannerAd();
            if (frame % 7 == 0) BannerAdsManager::Instance().LoadCollapsibleBannerAd();
        }
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST(RemoteFile, GivesWholeNumbersInRangeAndOtherwiseTheDefaults) {
    // Differs from the defaults 3 and 2 and from the values in the files, so finding it afterwards
    // proves that nothing was assigned.
    constexpr int kUntouched = 40;
    // A whole number is accepted even when written as 5.0, while fractions, text and booleans give
    // the default. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, whereas
    // 2147483647 is the largest int and passes. A missing file counts as a successful fetch of
    // nothing, but broken JSON or a list fails the fetch and leaves both variables alone.
    const struct {
        const char* file;
        int inter, banner;
    } cases[] = {
        {nullptr, 3, 2},
        {"{}", 3, 2},
        {R"({"start_level_show_inter": 9, "start_level_show_collap_banner": 5.0})", 9, 5},
        {R"({"start_level_show_inter": 4.5, "start_level_show_collap_banner": "7"})", 3, 2},
        {R"({"start_level_show_inter": 4294967297, "start_level_show_collap_banner": 1e30})", 3, 2},
        {R"({"start_level_show_inter": true, "start_level_show_collap_banner": 2147483647})", 3, 2147483647},
        {R"({"start_level_show_inter": 9)", kUntouched, kUntouched},
        {"[9]", kUntouched, kUntouched},
    };
    for (const auto& [file, inter, banner] : cases) {
        SCOPED_TRACE(file ? file : "no file");
        const Testing::TempFolder data;
        Testing::LogCapture log;
        if (file) data.Write("remote_config.json", file);
        Launch launch(data);
        // Assigned before the first frame, so the fetch that follows has something to overwrite.
        launch.Var<int>("level_start_show_inter").Assign(kUntouched);
        launch.Var<int>("level_show_collapsible_banner").Assign(kUntouched);
        launch.Run(10);
        EXPECT_EQ(launch.Var<int>("level_start_show_inter").Value(), inter);
        EXPECT_EQ(launch.Var<int>("level_show_collapsible_banner").Value(), banner);
        const bool failed = inter == kUntouched;
        EXPECT_THAT(log.TakeInfos(),
                    ElementsAre("RemoteConfig configured and ready!",
                                failed ? "Fetch encountered an error." : "Fetch completed successfully!",
                                StartsWith(failed ? "Fetch failed for unknown reason"
                                                  : "Remote data loaded and ready (last fetch time ")));
    }
}

using Managers = Testing::RuntimeWorld<>;

TEST_F(Managers, AFetchThatDoesNotSucceedOnlyLogs) {
    struct Server : Services::RemoteConfig {
        // Even failed defaults must not stop the fetch, as the logs expected below come after it.
        void SetDefaults(Services::Value::Map, Done done) override { done(TaskOutcome::Failed); }
        void Fetch(double, Done done) override { done(outcome); }
        void Activate(Done) override { ADD_FAILURE() << "activated"; }
        FetchInfo LastFetch() const override { return info; }
        std::int64_t GetInteger(std::string_view) const override { return 99; }
        TaskOutcome outcome{};
        FetchInfo info;
    };
    const auto server = std::make_shared<Server>();
    world.Provide<Services::RemoteConfig>(server);
    const auto fetch = [&](TaskOutcome outcome, FetchInfo info) {
        server->outcome = outcome;
        server->info = info;
        Node::Create("Remote").Add<RemoteConfigManager>().Init();
        Step();
        // Drops what the first frame logs, so only the lines about the fetch are returned.
        log.TakeInfos();
        Step(2);
        return log.TakeInfos();
    };
    using enum FetchInfo::Status;
    using enum FetchInfo::FailureReason;
    EXPECT_THAT(fetch(TaskOutcome::Cancelled, {Pending}),
                ElementsAre("Fetch canceled.", "Latest Fetch call still pending."));
    // The task can complete although the fetch itself was throttled. The status from LastFetch
    // decides, so Activate must not be called despite the cheerful first line.
    EXPECT_THAT(fetch(TaskOutcome::Completed, {Failure, Throttled}),
                ElementsAre("Fetch completed successfully!", StartsWith("Fetch throttled until ")));
    EXPECT_THAT(fetch(TaskOutcome::Failed, {Failure, Invalid}), ElementsAre("Fetch encountered an error."));
}

TEST_F(Managers, AValueThatFailsToLoadStopsNeitherTheOthersNorTheEvent) {
    struct FlakyStore : Services::MemorySaveStore {
        const Services::Value* Find(std::string_view key) const override {
            // Noted before the throw, so the key that fails is listed as well.
            asked.emplace_back(key);
            if (key == "broken") throw std::runtime_error("no answer");
            return MemorySaveStore::Find(key);
        }
        mutable std::vector<std::string> asked;
    };
    const auto store = std::make_shared<FlakyStore>();
    store->SetAll({{"mistyped", "text"}, {"good", 7}, {"off", 7}, {"list", Services::Value::List{4}}});
    world.Provide<Services::SaveStore>(store);
    // The value 1 and the default 2 differ, so the final text shows whether a variable was left
    // alone or given its default. The file must exist before Build, which uses it as a base.
    extraContent.Write(
        "config/int.yaml",
        "{type: IntVariable, value: 1, saveLoadDefaultValue: 2, saveLoadAllow: true, saveLoadKey: k}");
    // The key "off" is quoted because YAML 1.1 reads the bare word as a boolean.
    const auto& manager = Build(R"(
components:
  SaveLoadManager:
    eventDataLoaded: config/events/data_loaded
    collectionsSettings: {Collections: [{type: IntCollection, saveLoadAllow: true, saveLoadKey: list}]}
    variablesSettings:
      Variables:
        - {base: config/int, saveLoadKey: broken}
        - {base: config/int, saveLoadKey: mistyped}
        - {base: config/int, saveLoadKey: good}
        - {base: config/int, saveLoadKey: "off", saveLoadAllow: false}
)")
                              .Require<SaveLoadManager>();
    Counter raised;
    manager.eventDataLoaded->AddListener(raised);
    // One counter listens to the event and to each variable, so a total of 1 means that loading
    // raises the event once and the variables not at all.
    for (const auto& variable : manager.variablesSettings->Variables) variable->AddListener(raised);
    Step(3);

    std::string values;
    for (const auto& variable : manager.variablesSettings->Variables) values += variable->ToString();
    // Digit by digit: "broken" and "mistyped" fall back to the default 2, "good" loads 7, and
    // "off" may not load, so it keeps 1 although the store holds 7 for it.
    EXPECT_EQ(values, "2271");
    EXPECT_THAT(store->asked, ElementsAre("broken", "mistyped", "good", "list"));
    EXPECT_EQ(raised.count, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("mistyped")));
}

TEST_F(Managers, AdvertisementResultsReachTheAnalyticsLog) {
    StartManagers();
    StepSeconds(2);
    MediationAdsManager::Instance().adRewardedVideo->Show("Get coin");
    StepSeconds(4);
    services->houseAds.CloseCard();
    // Changed in the same frame as the close, so the load that follows the card already finds no
    // advertisement and gives the last line expected.
    services->settings.ads.fills = false;
    StepSeconds(1);
    const std::string events = data.Read("analytics.jsonl");
    const std::string video = R"(","params":{"ad_type":"rewarded","ad_unit_id":"house-rewarded",)";
    size_t at = 0;
    // The long value is what 0.015 as a float becomes when widened to a double. Each search starts
    // where the previous line was found, so the order of the lines is checked too, while other
    // lines may stand between them.
    for (const std::string& line : {
             "ad_load" + video + R"("position":"","result":"Success","reason":" "}})",
             "ad_paid" + video + R"("ad_network":"house","value":0.014999999664723873,"currency":"USD"}})",
             "ad_show" + video + R"("position":"Get coin","result":"Success","reason":" "}})",
             "ad_load" + video + R"("position":"","result":"Failed","reason":"NoFill No advertisement)",
         }) {
        at = events.find(line, at);
        ASSERT_NE(at, events.npos) << line << "\nis not next in\n" << events;
    }
}

TEST_F(Managers, OnlyTrackersActiveBelowTheManagerAreArmedAndNothingIsQueued) {
    StartManagers({.answers = false});
    Node& tracking = *world.Root().Find("Analytics/Tracking");
    auto& early = tracking.AddChild("Early").Add<TrackingAd>();
    auto& asleep = tracking.AddChild("Asleep").Add<TrackingAd>();
    auto& outside = Node::Create("Outside").Add<TrackingAd>();
    asleep.GetNode().SetActive(false);
    // Too early, as the tracker is not armed yet. The empty file further down shows that this call
    // was dropped and not kept for later.
    early.LogAdPaid({});
    StepSeconds(20);
    asleep.GetNode().SetActive(true);
    // Calling Init again does not arm the tracker that was asleep the first time.
    tracking.Require<TrackingManager>().Init();
    asleep.LogAdPaid({});
    outside.LogAdPaid({});
    EXPECT_EQ(data.Read("analytics.jsonl"), "");
    early.LogAdPaid({});
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr("ad_paid"));
    EXPECT_FALSE(MediationAdsManager::Instance().AdInitialized());
}

TEST_F(Managers, WithoutAnalyticsTheRemoteConfigurationIsNeverFetched) {
    // A folder in the place of the log file makes it impossible to open for writing, which is how
    // analytics is made to fail.
    std::filesystem::create_directory(data.Path() / "analytics.jsonl");
    data.Write("remote_config.json", R"({"start_level_show_inter": 9})");
    StartManagers();
    StepSeconds(2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Could not resolve all analytics dependencies: LogNotWritable"));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    EXPECT_EQ(Config<IntVariable>("variables/level_start_show_inter").Value(), 3);
}

TEST_F(Managers, ACardSetToFailIsReportedAndHoldsNothing) {
    StartManagers({.failsToDisplay = true});
    StepSeconds(2);
    std::vector<AdResultType> results;
    const auto note = [&](const AdResult& result) { results.push_back(result.type); };
    // The same function serves both actions, so a single entry shows that the reward action was
    // not called.
    MediationAdsManager::Instance().adRewardedVideo->Show("coin", note, note);
    StepSeconds(5);
    EXPECT_THAT(results, ElementsAre(AdResultType::Failed));
    EXPECT_FALSE(world.GetClock().IsHeld());
}

TEST_F(Managers, ACollapsibleBannerLeftAloneFoldsAwayAndComesBackNextTime) {
    using Shape = Services::HouseAds::BannerShape;
    StartManagers();
    BannerAdsManager::Instance().Initialize();
    StepSeconds(12);
    // The second round proves that a new collapsible view was loaded after the first folded away.
    // Each stays expanded at 6 seconds and is a strip again by 10, without a tap.
    for (int level = 0; level < 2; ++level) {
        BannerAdsManager::Instance().ShowCollapsibleBanner();
        StepSeconds(6);
        EXPECT_EQ(services->houseAds.CurrentBanner(), Shape::Expanded);
        StepSeconds(4);
        EXPECT_EQ(services->houseAds.CurrentBanner(), Shape::Strip);
    }
    EXPECT_THAT(data.Read("analytics.jsonl"), HasSubstr(R"("ad_network":"bottom_collapsible")"));
}

}  // namespace
}  // namespace Zamtor::Runtime
