/*
 * Tests how the screens of the game lead to one another and what they pay, save and report, from
 * the loading bar to the shop, the settings and the screens after a level. Most tests write a save
 * file, boot with it, bring on a win or a loss directly, and then tap through what follows.
 * Results are read from the live user data, the save file and the analytics log. Presses come in
 * two kinds: taps that wait for a button to be ready and cost frames, and direct clicks that skip
 * both, for testing several presses at one moment.
 */
#include "app/ScreensGame.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "game/character/Character.h"
#include "game/character/HandAttack.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/flow/EventCenter.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/ui/EndLayer.h"
#include "game/ui/PowerUpLayer.h"
#include "game/ui/SettingLayer.h"
#include "game/ui/ShopLayer.h"
#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/MediationAdsManager.h"
#include "runtime/ui/UIBtn.h"
#include "support/Finger.h"

#include <set>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Zamtor::Runtime::BannerAdsManager;

using BootScene = ScreensGame;

// Loading takes at least 6 seconds and at most 15; between these, the game opens when the
// advertisements report. So delays of 2, 10 and 1000 give 6, 10 and 15, and a save with
// advertisements disabled gives 6 whatever the delay.
TEST_F(BootScene, WaitsForAdvertisementsOnlyWhileTheyMayStillCome) {
    const struct {
        const char* save;
        double initDelay;
        float seconds;
    } cases[] = {{"{}", 2, 6}, {"{}", 10, 10}, {"{}", 1000, 15}, {R"({"adsDisabled": true})", 1000, 6}};
    for (const auto& [save, initDelay, seconds] : cases) {
        // Quits the old game before its save is replaced, so nothing that it writes while quitting
        // can land on top of the new one.
        session.reset();
        data.Write("save.json", save);
        options.services.ads.initDelay = initDelay;
        Launch();
        Run(3);
        // Three of the six seconds are over, so the bar stands at half, also in the cases that
        // will have to wait longer.
        EXPECT_NEAR(World::Current().Root().Find("Title/**/Bar")->Require<Slider>().Value(), 0.5f, 0.01f);
        EXPECT_NEAR(3 + RunUntil([] { return Game::GameManager::Inst != nullptr; }, "the game"), seconds,
                    0.15f)
            << save << initDelay;
    }
}

TEST_F(BootScene, BannersStartWhenTheAdvertisementsReportAfterTheGameHasOpened) {
    // Beyond the 15 seconds that loading waits at most, so the game opens first and the report
    // comes about 5 seconds later.
    options.services.ads.initDelay = 20;
    Launch();
    EXPECT_NEAR(RunUntil([] { return Game::GameManager::Inst != nullptr; }, "the game"), 15, 0.15f);
    EXPECT_FALSE(BannerAdsManager::Instance().Initialized());
    RunUntil([] { return BannerAdsManager::Instance().Initialized(); }, "the banners");
}

TEST_F(BootScene, AppOpenShowsOnEveryReturnButNotAtTheFirstLaunch) {
    Boot();
    EXPECT_THAT(Events({"ad_show"}), IsEmpty());
    // Pausing and resuming the world stands for a trip to the background and back.
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    WatchAd();
    // A second launch on the same data folder. Boot closes the advertisement that greets it, and
    // the log still holds the earlier one, hence two entries.
    Boot();
    EXPECT_THAT(Events({"ad_show"}),
                ElementsAre("ad_show app_open GameLayer Success", "ad_show app_open GameLayer Success"));
}

class Screens : public ScreensGame {
protected:
    void BootWith(const std::string& save) {
        data.Write("save.json", save);
        Boot();
    }

    // Invokes the click handler directly. It does not ask whether the button is visible, reachable
    // or has come in, and time stands still, so several calls in a row fall within the same frame.
    void PressWithoutAFrame(const std::string& button) {
        Find(button).Require<Zamtor::Runtime::UIBtn>().onClick.Invoke();
    }

    void WatchEveryAd() {
        // Looks again after each advertisement, since closing one may lead to another, and stops
        // once 0.3 seconds pass without one.
        for (Run(0.3f); IsAdShowing(); Run(0.3f)) WatchAd();
    }

    // As a finger does it, through the input layer, with so many frames between the press and the lift.
    void PressAndLift(const Vec2& point, int heldFrames) {
        Input::Current().Press(point);
        session->Step();
        // One step has already followed the press, so 5 held frames make six steps before the
        // lift.
        for (int frame = 0; frame < heldFrames; ++frame) session->Step();
        Input::Current().Release(point);
        session->Step();
    }

    // The segment of the reward spinner under its needle.
    int NeedleSegment() const {
        const auto x = [&](const std::string& name) { return Find("EndLayer/**/" + name).Position().x; };
        // Border0 and Border7 are the outer ends of seven equal segments. With borders at 0 and
        // 700, a needle at 350 gives 3.5, cut to segment 3, the middle one.
        return static_cast<int>(7 * (x("Needle") - x("Border0")) / (x("Border7") - x("Border0")));
    }
};

TEST_F(Screens, EveryButtonReportsItsClickFirst) {
    Boot();
    for (auto* button : Manager().canvas->GetAllInChildren<Zamtor::Runtime::UIBtn>()) {
        // The click before may have opened a screen or left the level, so each button starts from
        // a clean state.
        Manager().CloseScreens();
        Manager().LoadLevel();
        // Climbs to the direct child of the canvas, whose name the event must carry.
        Node* layer = &button->GetNode();
        while (layer->Parent() != Manager().canvas) layer = layer->Parent();
        // Comes before the button's own layer is activated, so a button within NotifyLayer would
        // still find its layer shown.
        Find("NotifyLayer").SetActive(false);
        layer->SetActive(true);
        button->onClick.Invoke();
        const Lines clicks = Events({"btn_click"});
        ASSERT_FALSE(clicks.empty());
        // The log grows with every button, so the last click is the one that counts, for example
        // "btn_click ShopButton GameLayer click".
        EXPECT_EQ(clicks.back(), "btn_click " + button->GetNode().name + " " + layer->name + " click");
    }
}

TEST_F(Screens, TheSpinnerShowsWhatAClickWouldPayOnEveryWin) {
    BootWith(R"({"rated": true})");
    for (const int reward : {70, 170}) {
        // Must be set before the win. With 70 coins, the segments show 140, 210, 280, 350, 280,
        // 210 and 140.
        User().coinCollect = reward;
        Win();
        Tap("EndLayer/**/NextButton");
        std::set<std::string> seen;
        for (int frame = 0; frame < 100; ++frame, session->Step()) {
            constexpr int kMultipliers[] = {2, 3, 4, 5, 4, 3, 2};
            const auto x = [&](const std::string& name) { return Find("EndLayer/**/" + name).Position().x; };
            const auto segment =
                static_cast<int>(7 * (x("Needle") - x("Border0")) / (x("Border7") - x("Border0")));
            const std::string shown = TextOf("EndLayer/**/MultiplyButton/Label");
            // Needle and label are read without a step between them, so they belong to the same
            // frame.
            ASSERT_EQ(shown, std::to_string(reward * kMultipliers[segment])) << frame;
            seen.insert(shown);
        }
        // Seven segments but four different multipliers. Seeing all four also shows that the
        // needle really moved across them.
        EXPECT_EQ(seen.size(), 4);

        const int expected = User().coin + std::stoi(TextOf("EndLayer/**/MultiplyButton/Label"));
        // A tap would take frames and let the needle move on, so the amount read above would no
        // longer be the one paid.
        PressWithoutAFrame("EndLayer/**/MultiplyButton");
        WatchAd();
        EXPECT_EQ(User().coin, expected);
    }
}

TEST_F(Screens, APressOfTheSpinnerPaysWhatItShowedInTheFrameOfThePress) {
    BootWith(R"({"rated": true})");
    for (int segment = 0; segment < 7; ++segment) {
        SCOPED_TRACE(segment);
        // No blade offer on the way.
        User().bladeSuggestPc = 0;
        Win();
        Tap("EndLayer/**/NextButton");
        // Waiting for the button takes frames, so it comes before the wait for the segment; the
        // press then follows at once, with the needle still there.
        const Vec2 point = WaitUntilPressable("EndLayer/**/MultiplyButton");
        RunUntil([&] { return NeedleSegment() == segment; }, "the segment");
        const int coins = User().coin;

        Input::Current().Press(point);
        session->Step();
        const std::string shown = TextOf("EndLayer/**/MultiplyButton/Label");
        // A finger that rests on the button while the needle would cross a segment or two.
        Run(0.25f);
        EXPECT_EQ(TextOf("EndLayer/**/MultiplyButton/Label"), shown);
        Input::Current().Release(point);
        session->Step();
        WatchAd();
        // What counts is the label at the press, not where the needle would have been at the lift.
        EXPECT_EQ(User().coin - coins, std::stoi(shown));
    }
}

TEST_F(Screens, AButtonTakesNoPressUntilItsScreenHasComeIn) {
    const struct {
        const char* moment;
        const char* save;
        int foundBlade;
        std::string first;
        // Where the first button is pressed, from its bottom to its top.
        float height;
    } cases[] = {
        {"win", R"({"rated": true})", 0, "EndLayer/**/NextButton", 0.97f},
        {"found blade and full suggestion", R"({"rated": true, "bladeSuggestID": 5, "bladeSuggestPc": 80})",
         7, "NewSkinLayer/**/DeclineButton", 0.5f},
    };
    for (const auto& [moment, save, foundBlade, first, height] : cases) {
        SCOPED_TRACE(moment);
        session.reset();
        BootWith(save);
        // Zero stands for a level in which no blade was found.
        if (foundBlade) Game::Player().SetSword(foundBlade);
        Win();
        // The place is measured only after the button has stopped moving; taken earlier, the point
        // could miss it.
        WaitUntilPressable(first);
        const Rect place = ScreenRectOf(Find(first));
        const Vec2 point{place.Center().x, place.min.y + height * place.Size().y};
        const size_t clicks = Events({"btn_click"}).size();

        // A quick double press: the second comes 60 ms after the first has lifted.
        PressAndLift(point, 5);
        Run(0.05f);
        // Whatever button the next screen brings under the finger, as it comes in.
        Node* next = nullptr;
        // Stops at the first frame in which some button lies under the point, which is while the
        // new screen is still moving in.
        RunUntil(
            [&] {
                next = Interface::Current().PressTargetAt(point);
                return next && next->Get<Zamtor::Runtime::UIBtn>();
            },
            "a button under the finger");
        PressAndLift(point, 5);
        // Gives a wrongly accepted press time to show itself as an advertisement. One click more
        // than before means that the first press counted and the second did not.
        Run(1);
        EXPECT_FALSE(IsAdShowing());
        EXPECT_EQ(Events({"btn_click"}).size(), clicks + 1);

        // Once it has come in, the same press works.
        PressAndLift(point, 5);
        Run(0.1f);
        EXPECT_EQ(Events({"btn_click"}).size(), clicks + 2);
        // The space after the name keeps a button whose name merely begins the same from matching.
        EXPECT_THAT(Events({"btn_click"}).back(), testing::StartsWith("btn_click " + next->name + " "));
        WatchEveryAd();
    }
}

// The presses of a case all fall within one frame, before an advertisement or a new level can
// intervene, and the first one decides. After a loss on level 1, skip, retry, skip leads to level
// 2; on level 3, retry then skip stays on 3.
TEST_F(Screens, ALevelIsSettledOnceHoweverTheButtonsArePressed) {
    const struct {
        int level;
        bool wins;
        Lines presses;
        int levelAfter;
    } cases[] = {
        {1, true, {"MultiplyButton", "CollectButton"}, 2},
        {1, true, {"CollectButton", "MultiplyButton", "CollectButton"}, 2},
        {3, true, {"CollectButton", "MultiplyButton", "CollectButton"}, 4},
        {3, true, {"MultiplyButton", "MultiplyButton", "CollectButton"}, 4},
        {1, false, {"SkipButton", "RetryButton", "SkipButton"}, 2},
        {3, false, {"RetryButton", "SkipButton"}, 3},
    };
    for (const auto& [level, wins, presses, levelAfter] : cases) {
        SCOPED_TRACE(testing::PrintToString(presses) + std::to_string(level));
        session.reset();
        // The save does not say "rated", so a case at level 2 would meet the rating popup before
        // the end screen.
        BootWith(nlohmann::json{{"level", level}}.dump());
        if (wins) {
            Win();
            Tap("EndLayer/**/NextButton");
        } else {
            Lose();
        }
        // Booting and the end of the level may have logged such events already, so only the
        // difference counts.
        const size_t paidBefore = Events({"currency_gain"}).size();
        const size_t loadsBefore = Events({"screen_show game"}).size();
        for (const std::string& button : presses) PressWithoutAFrame("EndLayer/**/" + button);
        WatchEveryAd();
        // However many buttons are pressed, a win pays once and a loss pays nothing.
        EXPECT_EQ(Events({"currency_gain"}).size() - paidBefore, wins ? 1 : 0);
        EXPECT_EQ(Events({"screen_show game"}).size() - loadsBefore, 1);
        EXPECT_EQ(User().level, levelAfter);
    }
}

TEST_F(Screens, AnAdvertisementClosedEarlyPaysNothingAndMayBeTriedAgain) {
    Boot();
    Lose();
    Tap("EndLayer/**/SkipButton");
    // The skip button has to be there before the finger goes for it; nothing here waits for it.
    Run(1.5f);
    // The advertisement lies outside the canvas, where the path of Tap begins, so the node is
    // looked up from the root.
    Finger::Tap(*World::Current().Root().Find("HouseAds/**/AdSkip"));
    Run(1);
    EXPECT_EQ(User().level, 1);
    Tap("EndLayer/**/SkipButton");
    WatchAd();
    EXPECT_EQ(User().level, 2);
}

TEST_F(Screens, AFoundBladeIsKeptOnlyForAnAdvertisement) {
    BootWith(R"({"rated": true})");
    // Declining comes first, as both rounds share one session and the second leaves blade 7
    // unlocked for good.
    for (const bool watches : {false, true}) {
        // Puts the blade in the player's hand, as if it had been found in the level.
        Game::Player().SetSword(7);
        Win();
        EXPECT_EQ(TextOf("NewSkinLayer/**/Name"), "Thunderclap");
        Tap(watches ? "NewSkinLayer/**/KeepButton" : "NewSkinLayer/**/DeclineButton");
        if (watches) {
            WatchAd();
            Tap("NewSkinLayer/**/ClaimButton");
        }
        // After a blade offer the end screen goes straight to its reward, so there is no
        // NextButton to tap.
        Tap("EndLayer/**/CollectButton");
        WatchEveryAd();
        EXPECT_EQ(User().GetBladeSaveData(7).unlocked, watches);
        EXPECT_EQ(User().tempBladeId, watches ? 7 : 0);
    }
}

// A win adds 20 percent to the suggested blade: 80 becomes 100 and brings a second offer, while 60
// becomes 80 and does not. There is no second offer either when the blade just kept is the
// suggested one.
TEST_F(Screens, AFullSuggestedBladeIsOfferedAlsoAfterAFoundOne) {
    const struct {
        const char* what;
        int suggested, percent;
        bool keepsFound;
        const char* offeredThen;
    } cases[] = {
        {"found blade declined", 5, 80, false, "Sweet Tooth"},
        {"found blade kept", 5, 80, true, "Sweet Tooth"},
        {"found blade kept, and it was the suggested one", 7, 80, true, nullptr},
        {"suggested blade not yet full", 5, 60, false, nullptr},
    };
    for (const auto& [what, suggested, percent, keepsFound, offeredThen] : cases) {
        SCOPED_TRACE(what);
        session.reset();
        BootWith(nlohmann::json{{"rated", true}, {"bladeSuggestID", suggested}, {"bladeSuggestPc", percent}}
                     .dump());
        Game::Player().SetSword(7);
        Win();
        EXPECT_EQ(TextOf("NewSkinLayer/**/Name"), "Thunderclap");
        if (keepsFound) {
            Tap("NewSkinLayer/**/KeepButton");
            WatchAd();
            Tap("NewSkinLayer/**/ClaimButton");
        } else {
            Tap("NewSkinLayer/**/DeclineButton");
        }
        if (offeredThen) {
            // Checked with no wait: the second offer has to take the place of the first at once.
            ASSERT_TRUE(IsShown("NewSkinLayer"));
            EXPECT_EQ(TextOf("NewSkinLayer/**/Name"), offeredThen);
            EXPECT_TRUE(IsShown("NewSkinLayer/**/KeepButton"));
            Tap("NewSkinLayer/**/DeclineButton");
        }
        EXPECT_FALSE(IsShown("NewSkinLayer"));
        WaitFor("EndLayer/**/CollectButton");
        // The blade offers replace the progress step of the end screen.
        EXPECT_FALSE(IsShown("EndLayer/**/Progress"));
    }
}

TEST_F(Screens, OnlyACompletedReviewCountsAsRated) {
    // The star tapped last decides, so Star4 followed by Star2 ends unrated. A failed request
    // keeps the popup open for another try; a failed launch closes it but does not count. The
    // successful case comes last, because the rating is saved and the cases share one session.
    const struct {
        Lines stars;
        Services::LocalReviewSettings review;
        bool staysOpen, rated;
    } cases[] = {
        {{}, {}, false, false},
        {{"Star4", "Star2"}, {}, false, false},
        {{"Star4"}, {.failRequest = true}, true, false},
        {{"Star4"}, {.failLaunch = true}, false, false},
        {{"Star4"}, {}, false, true},
    };
    Boot();
    for (const auto& [stars, review, staysOpen, rated] : cases) {
        // The failed request leaves its popup open, which must be gone before the next case.
        Manager().CloseScreens();
        // The rating popup comes after a win on level 2.
        User().level = 2;
        Manager().LoadLevel();
        Outside().review = review;
        Win();
        for (const std::string& star : stars) Tap("RateLayer/**/" + star);
        // With no star chosen the button puts the rating off; the first star turns it into a
        // submit button.
        EXPECT_EQ(TextOf("RateLayer/**/RateButton/Label"), stars.empty() ? "LATER" : "SUBMIT");
        Tap("RateLayer/**/RateButton");
        Run(0.2f);
        EXPECT_EQ(IsShown("RateLayer"), staysOpen);
        EXPECT_EQ(IsShown("EndLayer"), !staysOpen);
        EXPECT_EQ(Saved()["rated"], rated);
    }
}

TEST_F(Screens, TheShopSellsWhatTheLevelAllowsAtARisingPrice) {
    // One coin short of the first price, so neither the random unlock nor the tap on a locked
    // blade may change anything.
    BootWith(R"({"coin": 499})");
    Tap("GameLayer/**/ShopButton");
    Tap("ShopLayer/**/UnlockButton");
    Tap("ShopLayer/**/Blade1");
    EXPECT_EQ(User().coin, 499);
    EXPECT_EQ(User().bladeUsingId, 0);
    EXPECT_EQ(TextOf("ShopLayer/**/Blade3/Requirement/Label"), "RANDOM");
    EXPECT_EQ(TextOf("ShopLayer/**/Blade4/Requirement/Label"), "LEVEL 5");

    // Three blades are for sale at the first level, and the last takes the last coin.
    User().UpdateCoin(1 + 700 + 900, "test");
    for (const char* price : {"-500", "-700", "-900"}) {
        EXPECT_EQ(TextOf("ShopLayer/**/UnlockButton/Label"), price);
        Tap("ShopLayer/**/UnlockButton");
        Tap("NewSkinLayer/**/ClaimButton");
    }
    EXPECT_EQ(TextOf("ShopLayer/**/Coins/Amount"), "0");
    // Plenty of coins, but level 1 has no blade left to sell, so the tap must not take any.
    User().UpdateCoin(5000, "test");
    Tap("ShopLayer/**/UnlockButton");
    EXPECT_EQ(User().coin, 5000);
    // Blade 0 is owned from the start, and 1 to 3 were just bought.
    for (const auto& [id, blade] : User().bladeDatas) EXPECT_EQ(blade.unlocked, id <= 3) << id;

    Tap("ShopLayer/**/Blade0");
    EXPECT_EQ(User().tempBladeId, 0);
    EXPECT_TRUE(IsShown("ShopLayer/**/Blade0/Equipped"));
    Tap("ShopLayer/**/BackButton");
    Run(0.2f);
    // With the default configuration, leaving the shop at level 1 shows no advertisement; the
    // remote configuration test lowers that limit.
    EXPECT_THAT(Events({"ad_show"}), IsEmpty());
}

TEST_F(Screens, TheShopSaysHowEachLockedBladeIsGot) {
    struct Case {
        const char* tile;
        const char* label;
        const char* answer;
    };
    // At level 5, with the last blade two fifths forged and too few coins for the random unlock.
    const Case cases[] = {
        {"Blade11", "3 WINS", "WIN 3 MORE LEVELS TO FORGE IT"},
        {"Blade4", "RANDOM", "RANDOM BLADE CAN GIVE IT NOW"},
        {"Blade5", "LEVEL 8", "IN RANDOM BLADE FROM LEVEL 8\nOR FIND IT ON LEVEL 16"},
        {"Blade6", "LEVEL 12", "FIND IT ON LEVEL 12\nOR RANDOM BLADE FROM LEVEL 12"},
        {"Blade8", "LEVEL 19", "FIND IT ON LEVEL 19\nOR RANDOM BLADE FROM LEVEL 20"},
        {"Blade10", "LEVEL 30", "IN RANDOM BLADE FROM LEVEL 30"},
    };
    BootWith(R"({"level": 5, "coin": 320, "bladeSuggestID": 11, "bladeSuggestPc": 40})");
    Tap("GameLayer/**/ShopButton");
    for (const auto& [tile, label, answer] : cases) {
        SCOPED_TRACE(tile);
        const std::string path = std::string("ShopLayer/**/") + tile;
        EXPECT_TRUE(IsShown(path + "/Requirement"));
        EXPECT_EQ(TextOf(path + "/Requirement/Label"), label);
        Tap(path);
        EXPECT_TRUE(IsShown("NotifyLayer"));
        EXPECT_EQ(TextOf("NotifyLayer/**/Label"), answer);
        // A tap on a locked blade explains it but does not equip it.
        EXPECT_EQ(User().bladeUsingId, 0);
    }

    // The random unlock looks out of reach while it is, and says what is missing.
    const auto looksAvailable = [&] {
        return Find("ShopLayer/**/UnlockButton").Require<AlphaGroup>().alpha == 1;
    };
    EXPECT_FALSE(looksAvailable());
    Tap("ShopLayer/**/UnlockButton");
    // The price is 500 and the save holds 320.
    EXPECT_EQ(TextOf("NotifyLayer/**/Label"), "180 MORE COINS NEEDED");
    EXPECT_EQ(User().coin, 320);
    User().UpdateCoin(180, "test");
    // The button has to follow the balance at once, without the shop being opened again.
    EXPECT_TRUE(looksAvailable());

    // With every blade that the level allows owned, coins do not help.
    for (const int id : {1, 2, 3, 4}) User().GetBladeSaveData(id).unlocked = true;
    // The flags were set directly in the data, so the shop has to be told to redraw itself.
    Manager().shopLayer->UpdateUI();
    EXPECT_FALSE(looksAvailable());
    Tap("ShopLayer/**/UnlockButton");
    // Level 8 is where Blade5, the next one, enters the random draw.
    EXPECT_EQ(TextOf("NotifyLayer/**/Label"), "RANDOM BLADE HAS NO NEW BLADE\nUNTIL LEVEL 8");
    EXPECT_EQ(User().coin, 500);
}

TEST_F(Screens, AnEquippedBladeIsSavedAtOnce) {
    BootWith(R"({"coin": 500})");
    Tap("GameLayer/**/ShopButton");
    Tap("ShopLayer/**/UnlockButton");
    Tap("NewSkinLayer/**/ClaimButton");
    // The draw is random, so the id is read back instead of assumed. It also shows that a claimed
    // blade is put to use.
    const int bought = User().bladeUsingId;
    ASSERT_NE(bought, 0);
    // What the save file holds is what the next start loads, also after the game was ended without warning.
    for (const int id : {0, bought}) {
        Tap("ShopLayer/**/Blade" + std::to_string(id));
        EXPECT_EQ(Saved()["bladeIdx"], id);
    }
}

TEST_F(Screens, TheRemoteConfigurationDecidesFromWhichLevelsAdvertisementsShow) {
    data.Write("remote_config.json", R"({"start_level_show_inter": 1, "start_level_show_collap_banner": 3})");
    Boot();
    // Gives the banner time to come up before its expanded form is looked for.
    Run(10);
    for (const int level : {2, 3}) {
        User().level = level;
        Manager().LoadLevel();
        Run(1.5f);
        EXPECT_EQ(World::Current().Root().Find("HouseAds/AdBanner/Expanded")->IsActiveInHierarchy(),
                  level == 3);
    }
    // No level is loaded after this: the check on leaving the shop goes by the user's current
    // level, and the configuration allows it from level 1.
    User().level = 1;
    Tap("GameLayer/**/ShopButton");
    Tap("ShopLayer/**/BackButton");
    WatchAd();
    EXPECT_THAT(Events({"ad_show"}), ElementsAre("ad_show inter exit_shop Success"));
}

struct TapCounter : Object {
    void Count() { ++taps; }
    int taps = 0;
};

TEST_F(Screens, TheSettingsFreezeALevelAndKeepTapsFromIt) {
    Lines opened;
    // Has to be set before Boot, which hands the options to the new session. The lambda notes the
    // address and reports success.
    options.services.browser = [&](const std::string& url) { return opened.emplace_back(url), true; };
    Boot();
    StartLevel();
    // So that a tap anywhere on the screen would hit something.
    Node& wall = Node::Create("Wall");
    wall.SetPosition(Game::Player().GetNode().Position() + Vec3(0, 0, 20));
    wall.Add<BoxCollider>([](BoxCollider& box) { box.size = {200, 200, 1}; });
    TapCounter counter;
    Game::EventCenter::RegisterEvent<&TapCounter::Count>(Game::EventName::HitClick, counter);

    Tap("GameLayer/**/SettingsButton");
    // Started with the popup already open, so the slow motion has to be held back and not lost.
    Game::Slave::Inst->SlowMotion(0.5f, 0.1f, 2);
    Run(1);
    const double frozenAt = Time::Now();
    Tap("SettingLayer/**/SoundButton");
    Tap("SettingLayer/**/PrivacyButton");
    Run(2);
    // Game time must match exactly after two more seconds of frames, not just roughly.
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(Saved()["soundOn"], false);
    EXPECT_THAT(opened, ElementsAre(testing::StartsWith("https://")));
    Tap("SettingLayer/**/CloseButton");
    // The slow motion goes on where the popup stopped it.
    EXPECT_NEAR(Time::Scale(), 0.5f, 1e-6f);
    Run(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    // None of the taps on the popup may have reached the wall. The tap on the panel below shows
    // that the counter does work.
    EXPECT_EQ(counter.taps, 0);
    Tap("GameLayer/BladePanel");
    EXPECT_EQ(counter.taps, 1);

    // Closed again before it has popped in.
    PressWithoutAFrame("GameLayer/**/SettingsButton");
    PressWithoutAFrame("SettingLayer/**/CloseButton");
    Run(1);
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(Screens, ClosingTheSettingsGivesBackTheTimeScaleThatWasInForce) {
    const auto slowMotion = [](float smoothTime) {
        // Returns a function, so the slow motion begins when the case calls it and not while the
        // table is built.
        return [=] { Game::Slave::Inst->SlowMotion(0.5f, 1, smoothTime); };
    };
    const struct {
        const char* moment;
        int level;
        std::function<void()> before;
        float scale;
    } cases[] = {
        {"full speed", 1, [] {}, 1},
        {"slow motion", 1, slowMotion(0), 0.5f},
        {"slow motion that eases in behind the popup", 1, slowMotion(0.5f), 0.5f},
        {"rope catch", 4, [this] { RunUntil([] { return Time::Scale() < 1; }, "the rope"); }, 0.35f},
    };
    for (const auto& [moment, level, before, scale] : cases) {
        SCOPED_TRACE(moment);
        session.reset();
        BootWith(nlohmann::json{{"level", level}, {"showSwingTut", true}}.dump());
        // Nothing may end the run before the rope.
        Game::LevelManager::Inst->currentMap->listEnemy->SetActive(false);
        StartLevel();
        before();
        Tap("GameLayer/**/SettingsButton");
        Run(2);
        // The popup has to hold time at zero even against a slow motion that is still easing in.
        EXPECT_EQ(Time::Scale(), 0);
        Tap("SettingLayer/**/CloseButton");
        // Easing in, the slow motion stops a step short of its end.
        EXPECT_NEAR(Time::Scale(), scale, 0.02f);
        // Restoring the scale is not enough; whatever slowed the game must still be able to end.
        RunUntil([] { return Time::Scale() == 1; }, "full speed");
    }
}

TEST_F(Screens, TheSettingsAndAReturnFromTheBackgroundNeverStopTheWayToTheNextLevel) {
    // Deals the blow directly, since Lose would wait for the end screen before the settings could
    // be opened.
    const auto die = [] { Game::Player().health->TakeDame(1e6f); };
    const auto win = [] { Manager().OnWin(); };
    const auto nothing = [] {};
    const struct {
        const char* moment;
        std::function<void()> before, whileItPopsIn;
        std::string awaited;
    } cases[] = {
        {"introduction", nothing, nothing, "GameLayer/BladePanel"},
        {"win", [&] { StartLevel(); }, win, "EndLayer/**/NextButton"},
        {"death", [&] { StartLevel(); }, die, "EndLayer/**/RetryButton"},
        {"lose screen", [&] { StartLevel(), die(), Run(2.3f); }, nothing, "EndLayer/**/RetryButton"},
    };
    BootWith(R"({"rated": true})");
    for (const auto& [moment, before, whileItPopsIn, awaited] : cases) {
        SCOPED_TRACE(moment);
        Manager().CloseScreens();
        Manager().LoadLevel();
        before();
        Tap("GameLayer/**/SettingsButton");
        // The win or the death happens right after the tap, while the popup is still coming in.
        whileItPopsIn();
        World::Current().SetPaused(true);
        World::Current().SetPaused(false);
        WatchEveryAd();
        Run(3);
        // Closing the advertisement of the return must not set time going under the open popup.
        EXPECT_EQ(Time::Scale(), 0);
        Tap("SettingLayer/**/CloseButton");
        WaitFor(awaited);
        RunUntil([] { return Time::Scale() == 1; }, "full speed");
        // Exactly one of the two layers may be showing.
        EXPECT_NE(IsShown("GameLayer"), IsShown("EndLayer"));
    }
}

TEST_F(Screens, APlayerWhoHasEverythingPlaysOnAndLosesNothing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // One below the largest int, so a single step reaches the limit and a further one would
    // overflow.
    BootWith(nlohmann::json{{"coin", kMost - 1}, {"level", kMost - 1}, {"bladeSuggestPc", 80}}.dump());
    Manager().CloseScreens();
    for (auto& [id, blade] : User().bladeDatas) blade.unlocked = true;
    Tap("GameLayer/**/ShopButton");
    Tap("ShopLayer/**/UnlockButton");
    // There is no blade left to unlock, so nothing may be charged.
    EXPECT_EQ(User().coin, kMost - 1);
    PressWithoutAFrame("ShopLayer/**/CoinsButton");
    PressWithoutAFrame("ShopLayer/**/CoinsButton");
    WatchEveryAd();
    // Two clicks in one frame lead to one payment.
    EXPECT_EQ(Events({"currency_gain"}).size(), 1);
    Tap("ShopLayer/**/BackButton");
    // The first win brings the level to the limit and the second has to stay there. The suggested
    // blade fills up as well, but with all blades owned no offer may come before the end screen.
    for (int win = 0; win < 2; ++win) {
        Win();
        Tap("EndLayer/**/NextButton");
        Tap("EndLayer/**/CollectButton");
        WatchEveryAd();
        Manager().powerUpLayer->Hide();
    }
    EXPECT_EQ(Saved()["coin"], kMost);
    EXPECT_EQ(Saved()["level"], kMost);
}

TEST_F(Screens, ThePowerUpOfferHoldsTheLevelBackAndGivesTheHandsForOneLevel) {
    Boot();
    auto& maps = Game::LevelManager::Inst->mapPrefab;
    // The shared pointer is copied first, because assign must not be given a reference to an
    // element of the vector that it overwrites.
    maps.assign(9, std::shared_ptr(maps[1]));
    // With nine maps, level 13 plays map 7 again.
    for (const auto& [level, offers] : {std::pair{6, false}, {8, false}, {7, true}, {13, true}}) {
        Manager().CloseScreens();
        User().level = level;
        Manager().LoadLevel();
        ASSERT_EQ(IsShown("PowerUpLayer"), offers) << level;
    }
    WaitFor("GameLayer/BladePanel");
    // A touch beside the offer must neither start the level nor reach it.
    Finger::Tap(Vec2(10, 400));
    EXPECT_EQ(Manager().state, Game::GameState::Pause);
    EXPECT_FALSE(IsShown("GameLayer/Hud/Start"));

    Tap("PowerUpLayer/**/GetItButton");
    WatchAd();
    Tap("PowerUpLayer/**/ClaimButton");
    // This reference is used again after the next LoadLevel, so the test counts on the player's
    // hands outliving a level.
    const Node& hands = Game::Player().handAttack->GetNode();
    EXPECT_TRUE(hands.IsActive() && IsShown("GameLayer/Hud/Start"));
    // Until the first touch the start cue is the one instruction; then the hint tells how the fists are used.
    EXPECT_FALSE(IsShown("GameLayer/Hud/TapHint"));
    StartLevel();
    EXPECT_TRUE(IsShown("GameLayer/Hud/TapHint"));

    // Level 13 again, so the offer returns. Declining it shows that the hands from before were not
    // carried over, and that the level can still start.
    Manager().LoadLevel();
    Tap("PowerUpLayer/**/NoThanksButton");
    EXPECT_FALSE(hands.IsActive());
    StartLevel();
}

}  // namespace
}  // namespace Testing
