/*
 * Checks the event centre, the player's saved record and a level's course from loading to a win or
 * a loss. The hub tests append a letter per handler to one string, so its text gives the order of
 * calls. The record and level tests act through shared instances such as UserData and GameManager,
 * then read the outcome from raised events, the save store and the display. Many level tests step
 * until a condition holds before they interfere, because they look for effects that outlive a
 * load.
 */
#include "engine/content/Content.h"
#include "engine/platform/EventPump.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"
#include "game/bullet/Bullet.h"
#include "game/character/SplinePathMove.h"
#include "game/ui/HitTargetFX.h"
#include "services/save/SaveStore.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::HasSubstr;

// A handler whose action can be swapped through call while it stays registered. Registrations are
// bound to the method and the object together, so Join and Leave must both name Caller::Call.
struct Caller : Object {
    explicit Caller(std::function<void()> call) : call(std::move(call)) {}
    void Call() { call(); }
    void Join(EventName eventName = EventName::Dash) {
        EventCenter::RegisterEvent<&Caller::Call>(eventName, *this);
    }
    // Takes the object off Dash alone; a Join to another event is not undone by it.
    void Leave() { EventCenter::UnregisterEvent<&Caller::Call>(EventName::Dash, *this); }

    std::function<void()> call;
};

class EventHub : public Testing::TestWorld {
protected:
    // The handlers that one raise calls, in order.
    std::string Raise() {
        // Cleared before the raise. When a handler throws, the return is skipped, and tests read
        // the letters gathered so far from calls itself.
        calls.clear();
        EventCenter::TriggerEvent(EventName::Dash);
        return calls;
    }

    std::string calls;
    Caller a{[this] { calls += 'a'; }};
    Caller b{[this] { calls += 'b'; }};
};

TEST_F(EventHub, CallsEachRegistrationInOrderUntilItIsRemovedOrItsOwnerGoes) {
    // Leaving without having joined is allowed, and so is a raise with no handlers.
    a.Leave();
    EXPECT_EQ(Raise(), "");
    a.Join();
    b.Join();
    // A second Join of the same object is a registration of its own, so a is called twice.
    a.Join();
    {
        Caller shortLived([this] { calls += 'c'; });
        shortLived.Join();
        EXPECT_EQ(Raise(), "abac");
    }
    // Nothing called Leave for shortLived; its destruction took it off the list.
    EXPECT_EQ(Raise(), "aba");
    // Removes one registration, the earliest: a, b, a becomes b, a.
    a.Leave();
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(EventHub, ARaiseFromAHandlerGoesFirst) {
    Caller again([this] {
        // The condition lets the inner raise happen once. The outer walk has written "a"; the
        // inner one runs a, skips this branch as calls is now "aa", and runs b, giving "aab". The
        // outer walk then ends with b, giving "aabb". A queued raise would give "abab" instead.
        if (calls == "a") EventCenter::TriggerEvent(EventName::Dash);
    });
    a.Join();
    again.Join();
    b.Join();
    EXPECT_EQ(Raise(), "aabb");
}

TEST_F(EventHub, AnErrorEndsTheWalkAndReachesTheRaiser) {
    Caller failing([] { throw std::runtime_error("no"); });
    a.Join();
    failing.Join();
    b.Join();
    EXPECT_THROW(Raise(), std::runtime_error);
    // b stands behind the failing handler and is not reached.
    EXPECT_EQ(calls, "a");
}

TEST_F(EventHub, ChangingTheListBeingWalkedIsAnErrorAndTheChangeStays) {
    Caller meddler([this] { b.Join(EventName::Landing); });
    meddler.Join();
    a.Join();
    EXPECT_EQ(Raise(), "a") << "another event's list may change";

    // The list is meddler, a. Adding b makes Raise throw before a is called, yet b stays listed.
    // The next raise throws as meddler removes itself, and that removal stays too, which leaves a,
    // b for the last raise.
    meddler.call = [this] { b.Join(); };
    EXPECT_THROW(Raise(), std::logic_error);
    meddler.call = [&] { meddler.Leave(); };
    EXPECT_THROW(Raise(), std::logic_error);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(Raise(), "ab");
}

class PlayerRecord : public GameWorld {
protected:
    // Looks the record up anew on each use, so no reference is carried across a Restart.
    static UserData& User() { return UserData::Instance(); }
};

TEST_F(PlayerRecord, ANewPlayerOwnsOnlyTheFirstBlade) {
    EXPECT_EQ(User().level, 1);
    EXPECT_EQ(User().coin, 0);
    EXPECT_GT(User().bladeDatas.size(), 1u);
    for (const auto& [id, blade] : User().bladeDatas) EXPECT_EQ(blade.unlocked, id == 0) << id;
}

TEST_F(PlayerRecord, OutlastsARestart) {
    // Pointers to members let one list drive both the writing and the checking loop. Values follow
    // the list's order, from level 2 and coin 3 up to bladeSuggestPc 7.
    const auto numbers = {&UserData::level,         &UserData::coin,           &UserData::bladeUsingId,
                          &UserData::bladeBuyCount, &UserData::bladeSuggestID, &UserData::bladeSuggestPc};
    int number = 2;
    for (const auto field : numbers) User().*field = number++;
    User().GetBladeSaveData(7).unlocked = true;
    for (const auto flag : {&UserData::rated, &UserData::showSwingTut, &UserData::showTNTTut,
                            &UserData::musicOn, &UserData::soundOn, &UserData::vibrationOn}) {
        // Flips whatever value the flag has, so the check does not depend on defaults. With a
        // restart per flag, the numbers above have to survive six of them.
        const bool changed = User().*flag = !(User().*flag);
        Restart();
        EXPECT_EQ(User().*flag, changed);
    }

    number = 2;
    for (const auto field : numbers) EXPECT_EQ(User().*field, number++);
    EXPECT_TRUE(User().GetBladeSaveData(7).unlocked);
    EXPECT_FALSE(User().GetBladeSaveData(8).unlocked);
    // tempBladeId was not set here; after a restart it must take the value of bladeUsingId, which
    // is 4.
    EXPECT_EQ(User().tempBladeId, User().bladeUsingId);
    EXPECT_EQ(Display().levelText->text, "LEVEL 2");
}

TEST_F(PlayerRecord, ALevelBelowZeroReadsAsTheFirst) {
    // The running session is ended before the file is written, so that it cannot save its own
    // values over it.
    session.reset();
    dataFolder.Write("save.json", R"({"level": -3, "coin": 40})");
    Restart();
    EXPECT_EQ(User().level, 1);
    // Correcting the level must leave the other values of the file as they are.
    EXPECT_EQ(User().coin, 40);
}

TEST_F(PlayerRecord, ACoinChangeIsSavedShownAndAnnounced) {
    // A change of zero raises no event.
    User().UpdateCoin(0, "nothing");
    EXPECT_EQ(Heard(EventName::UpdateResource), 0);
    Display().Hide();
    User().UpdateCoin(700, "win_level");
    User().UpdateCoin(-500, "unlock_random_blade");

    // The event carries the change, -500, whereas the display and the store hold the balance: 0 +
    // 700 - 500 = 200.
    EXPECT_THAT(LastOf(EventName::UpdateResource).At<CurrencyParams>("params"),
                testing::FieldsAre(-500, "coin", "unlock_random_blade"));
    EXPECT_EQ(Display().coinText->text, "200");
    EXPECT_EQ(World::Current().Require<Services::SaveStore>().Get("coin", 0), 200);
}

TEST_F(PlayerRecord, ASuggestionStaysUntilItIsFullOrOwned) {
    // Blade 0 is owned from the start, which leaves 1 and 2 as candidates.
    User().bladeDatas = {{0, {true}}, {1, {false}}, {2, {false}}};
    const auto suggestAfter = [](int percent) {
        User().bladeSuggestID = 2;
        User().bladeSuggestPc = percent;
        User().SetSuggestBlade();
        return std::pair(User().bladeSuggestID, User().bladeSuggestPc);
    };
    EXPECT_EQ(suggestAfter(80), std::pair(2, 80));
    // A full suggestion is replaced by a locked blade at 0 percent. Blade 2 is still locked, so it
    // may be drawn again.
    EXPECT_THAT(suggestAfter(100), testing::Pair(testing::AnyOf(1, 2), 0));
    User().bladeDatas[2].unlocked = true;
    EXPECT_EQ(suggestAfter(40), std::pair(1, 0));
    User().bladeDatas[1].unlocked = true;
    // With no locked blade left, the suggestion falls back to blade 0 at 0 percent.
    EXPECT_EQ(suggestAfter(40), std::pair(0, 0));
}

// Records the keys of each write and of each read.
struct RecordingStore : Services::MemorySaveStore {
    bool SetAll(const Services::Value::Map& entries) override {
        // One list per call, so the number of writes can be checked as well as their keys.
        auto& keys = writes.emplace_back();
        for (const auto& [key, value] : entries) keys.push_back(key);
        return MemorySaveStore::SetAll(entries);
    }
    const Services::Value* Find(std::string_view key) const override {
        reads.emplace_back(key);
        return MemorySaveStore::Find(key);
    }

    std::vector<std::vector<std::string>> writes;
    // Mutable because Find is const and still has to record.
    mutable std::vector<std::string> reads;
};

// The keys are those of records saved by every earlier version of the game.
TEST(PlayerRecordSave, IsOneWriteOfTheFourteenKeysInTheirOrder) {
    World world({});
    const auto store = std::make_shared<RecordingStore>();
    // The store has to be in place before UserData is first used. The test keeps its own pointer
    // to read the records afterwards.
    world.Provide<Services::SaveStore>(store);
    UserData::Instance().SaveData();
    const std::vector<std::string> keys = {
        "level",          "firstOpen",      "coin",         "bladeIdx",   "bladeBuyCount",
        "bladeSuggestID", "bladeSuggestPc", "showSwingTut", "showTNTTut", "musicOn",
        "soundOn",        "vibrationOn",    "rated",        "bladeDatas"};
    // One matcher means exactly one write. The keys are not in alphabetical order, so the map must
    // keep the order of insertion.
    EXPECT_THAT(store->writes, testing::ElementsAre(keys));
    UserData::Instance().LoadData();
    // Reads are counted from the creation of the store, so neither Instance nor SaveData may read
    // a key. LoadData may ask in any order, but once per key.
    EXPECT_THAT(store->reads, testing::UnorderedElementsAreArray(keys));
}

using LevelCycle = GameWorld;

TEST_F(LevelCycle, WaitsForTheFirstTouchThenRunsToAWin) {
    UserData::Instance().coinCollect = 170;
    Load({.route = {Stage::Run(0, 10)}});
    EXPECT_EQ(UserData::Instance().coinCollect, 70);
    StepSeconds(1.8f);
    Tap(World::Current().GetScreen().Size() * 0.5f);
    EXPECT_EQ(State(), GameState::Pause) << "the camera is still on its way";
    StepSeconds(3);
    EXPECT_TRUE(Near(Player().GetNode().Position(), {0, 0, 0}));
    EXPECT_FALSE(Display().tutorial->IsActive()) << "until the first touch the start cue is the instruction";

    StartPlay();
    EXPECT_TRUE(Display().tutorial->IsActive());
    Tap(World::Current().GetScreen().Size() * 0.5f);
    // The further tap must not start the level a second time.
    EXPECT_EQ(Heard(EventName::StartLevel), 1);
    EXPECT_FALSE(Display().uiStart->IsActive());
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Ending; }));
    // WinLevel reports the level just won, 1, and LevelUp the new one, 2, which the store already
    // holds.
    EXPECT_THAT(LastOf(EventName::WinLevel).At<LevelParams>("params"), testing::FieldsAre(1, 2, 1));
    EXPECT_THAT(LastOf(EventName::LevelUp).At<LevelParams>("params"), testing::FieldsAre(2, 0, 1));
    EXPECT_EQ(World::Current().Require<Services::SaveStore>().Get("level", 0), 2);
    EXPECT_EQ(StateOf(*Player().animator), "Idle");

    Player().health->TakeDame(1000);
    // Three seconds is longer than a death takes to be reported as a loss, so a late event would
    // be heard.
    StepSeconds(3);
    EXPECT_EQ(Heard(EventName::MainDeath) + Heard(EventName::LoseLevel), 0) << "a winner cannot die";
    Load({});
    StepSeconds(2.1f);
    EXPECT_FALSE(Display().tutorial->IsActive());
}

TEST_F(LevelCycle, ADeathStopsTheRunAndIsReportedWithItsProgress) {
    Play({.route = {Stage::Run(0, 10)}});
    ASSERT_TRUE(StepUntil([] { return Player().GetNode().Position().z > 4.2f; }));
    Time::SetScale(0.5f);
    Player().health->TakeDame(1000);
    // The second blow lands on a dead player and must not produce a second death or loss.
    Player().health->TakeDame(1000);
    const Vec3 place = Player().GetNode().Position();

    // The loss is due between 2.4 and 2.6 stepped seconds after the blow.
    StepSeconds(2.4f);
    EXPECT_EQ(Heard(EventName::LoseLevel), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(EventName::MainDeath), 1);
    ASSERT_EQ(Heard(EventName::LoseLevel), 1);
    // The player died just past 4.2 on a route of 10, and 0.42 is reported as 0.4.
    EXPECT_THAT(LastOf(EventName::LoseLevel).At<LevelParams>("params"), testing::FieldsAre(1, 3, 0.4));
    EXPECT_TRUE(Near(Player().GetNode().Position(), place));
    EXPECT_EQ(UserData::Instance().level, 1);

    // Both values are exact in binary and lie halfway between tenths. They go to the even tenth:
    // 0.25 to 0.2 and 0.75 to 0.8.
    for (const auto& [shown, reported] : {std::pair(0.25f, 0.2), std::pair(0.75f, 0.8)}) {
        Display().progressBar->SetValue(shown);
        GameManager::Inst->OnLose();
        EXPECT_EQ(LastOf(EventName::LoseLevel).At<LevelParams>("params").progress, reported);
    }
}

TEST_F(LevelCycle, ALoadCancelsThePendingEndAndHealsThePlayer) {
    const float fullHealth = Player().health->value;
    const std::string inLevel = GameManager::Inst->GetActiveLayer();
    // Both endings are tried, since each leaves its own delayed steps behind.
    for (const bool wins : {false, true}) {
        Play({.route = {Stage::Run(0, 2)}});
        if (!wins) Player().health->TakeDame(1000);
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Ending; }));
        // Half a second into the ending its later steps are still pending. The four seconds after
        // the load cover the time at which they would have run.
        StepSeconds(0.5f);
        Load({});
        StepSeconds(4);
        EXPECT_EQ(Heard(EventName::LoseLevel), 0);
        EXPECT_EQ(GameManager::Inst->GetActiveLayer(), inLevel);
        EXPECT_EQ(Player().health->value, fullHealth);
        EXPECT_EQ(StateOf(*Player().animator), "Run");
    }
}

TEST_F(LevelCycle, NothingUnderWayReachesIntoTheNextLevel) {
    // Slow motion can come from the global time scale or from a negative tempSpeed on the path;
    // either counts.
    const auto isSlowed = [] { return Time::Scale() < 1 || Route().splinePathMove->tempSpeed < 0; };
    const auto isPastTheRun = [] { return Route().checkPointIdx == 1; };
    // Puts the tested move between two runs, because a jump, dash or swing needs a further
    // checkpoint behind it.
    const auto leg = [](const char* kind) {
        return Stage{.route = {Stage::Run(0, 1), Stage::To(kind, 9), Stage::Run(9, 12)}};
    };
    const std::tuple<const char*, Stage, std::function<bool()>> cases[] = {
        {"strike",
         {.enemies = {Stage::At(5, "enemies/grumlet_1", "MeleeAttack: {isSlowOnAttack: true}")}},
         isSlowed},
        {"blocker", {.enemies = {Stage::At(5, "enemies/grumlet_4", "SlowAttack: {range: 3}")}}, isSlowed},
        {"shot", {.enemies = {Stage::At(12, "enemies/grumlet_2", "RangeAttack: {range: 20}")}}, isSlowed},
        {"tutorial", {.props = {Stage::At(5, "props/bomb", "TapTutorial: {distance: 3}")}}, isSlowed},
        {"swing", leg("swing"), isSlowed},
        {"jump", leg("jump"), isPastTheRun},
        {"dash", leg("dash"), isPastTheRun},
        {"move", leg("move"), isPastTheRun},
    };
    for (const auto& [name, stage, isUnderWay] : cases) {
        SCOPED_TRACE(name);
        Play(stage);
        // The load must hit the effect while it is running; without this check a case that never
        // starts would pass unnoticed.
        ASSERT_TRUE(StepUntil(isUnderWay));
        Load({});
        // Watches three seconds for a slowdown that arrives late from the unloaded stage.
        EXPECT_FALSE(StepUntil(isSlowed, 3));
        EXPECT_EQ(State(), GameState::Pause);
        EXPECT_TRUE(Near(Player().GetNode().Position(), {0, 0, 0}));
        EXPECT_FALSE(Display().hitTargetFX->GetNode().IsActive());
        StartPlay();
        StepSeconds(1);
        // One second at full speed covers kRunSpeed units, so a leftover slowdown would show as a
        // shorter distance.
        EXPECT_NEAR(Player().GetNode().Position().z, kRunSpeed, 0.2f);
    }
}

TEST_F(LevelCycle, AShotThatLeavesInTheFrameOfALoadGoesWithItsMap) {
    const Stage stage{.enemies = {Stage::At(8, "enemies/grumlet_2", "RangeAttack: {range: 20}")}};
    const auto hasShot = [] { return MapNode().GetInChildren<Bullet>() != nullptr; };
    // A first play measures how many frames pass until the shot appears. The second play repeats
    // it and stops one frame short, so the load meets the frame in which the shot leaves. Both
    // plays must therefore start alike and run frame for frame the same.
    Play(stage, 0);
    const uint64_t start = Time::Frame();
    ASSERT_TRUE(StepUntil(hasShot));
    const auto framesToShot = static_cast<int>(Time::Frame() - start);

    Play(stage, 0);
    Step(framesToShot - 1);
    Load({});
    EXPECT_FALSE(hasShot());
}

TEST_F(LevelCycle, OnlyAScreenTallerThanThreeToTwoIsFittedByItsWidth) {
    // The width is 600, so 900 is exactly three to two and still gives 1, while 901 is just above
    // and gives 0.
    for (const auto& [height, match] : {std::pair(960, 0), {901, 0}, {900, 1}, {400, 1}}) {
        FitScreen(World::Current().GetScreen(), {600, height});
        // The scene is loaded again so that the scaler is set up for the new screen size.
        World::Current().LoadScene("Game");
        Step();
        EXPECT_EQ(GameManager::Inst->canvas->Require<CanvasScaler>().matchWidthOrHeight, match) << height;
    }
}

TEST_F(LevelCycle, LevelsBeyondTheListCycleOverItsLastTwoThirds) {
    struct Case {
        int maps, level, index;
    };
    // Past the end, the last two thirds repeat, their count rounded down. Nine maps repeat indices
    // 3 to 8, so level 14 gives 8 and level 15 gives 3 again. Two maps leave a single index, 1.
    // INT_MAX checks that the arithmetic does not overflow.
    for (const Case& c : {Case{9, 0, 0},
                          {9, 8, 8},
                          {9, 9, 3},
                          {9, 14, 8},
                          {9, 15, 3},
                          {30, 30, 10},
                          {30, 49, 29},
                          {30, 50, 10},
                          {2, 2, 1},
                          {2, INT_MAX, 1}}) {
        // Only the length of the list matters here; the maps themselves are not loaded.
        LevelManager::Inst->mapPrefab.resize(c.maps);
        EXPECT_EQ(LevelManager::Inst->GetMapIdx(c.level), c.index) << c.level << " of " << c.maps;
    }
}

TEST_F(LevelCycle, AMapThatCannotBePlayedIsRefusedWithItsFileAndTheReason) {
    const std::string run = Stage::Run(0, 5);
    // Each stage breaks one rule and is paired with a part of the expected message. Checkpoints
    // are numbered from 0, so the stray node in second place is checkpoint 1.
    const std::pair<Stage, const char*> cases[] = {
        {{.route = {}}, "at least one checkpoint"},
        {{.route = {Stage::To("move", 5)}}, "SplinePath at checkpoint 0"},
        {{.route = {run, "{name: Stray}", run}}, "a CheckPoint at checkpoint 1"},
        {{.route = {run, "{components: {CheckPoint: {type: Spline}}}"}}, "SplinePath at checkpoint 1"},
        {{.route = {run, "{components: {CheckPoint: {type: Swing}}}", run}}, "a SwingCheckPoint"},
        {{.route = {run, Stage::To("jump", 9)}}, "a further checkpoint"},
        {{.route = {run, Stage::To("dash", 9)}}, "a further checkpoint"},
        {{.route = {run, Stage::To("swing", 9)}}, "a further checkpoint"},
        {{.props = {"{components: {OnRoute: {leg: 1}}}"}}, "on a leg"},
        {{.type = MapType::Boss}, "the boss"},
    };
    for (const auto& entry : cases) {
        // The message has to name the file as well as the reason, hence both substrings.
        EXPECT_THAT([&] { Load(entry.first); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                    HasSubstr("Stage.yaml:"), HasSubstr(entry.second))));
    }
}

}  // namespace
}  // namespace Game
