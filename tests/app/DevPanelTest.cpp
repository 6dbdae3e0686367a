/*
 * Drives the developer panel through the running game: taps, keys and passing time go in, and the
 * level, the save, the log and the scene are checked. Fill only writes the two fields, while Enter
 * also presses Return, which submits both, and several tests depend on that difference. Most tests
 * use the fixture's simulated input; the last one opens a window of its own and is typed into from
 * another thread.
 */
#include "app/ScreensGame.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "game/character/Character.h"
#include "game/character/HandAttack.h"
#include "game/character/Health.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "support/VirtualDisplay.h"

#include <signal.h>

#include <future>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DevPanel : public ScreensGame {
protected:
    // Set in the constructor so that a test can still turn it off before Boot, as the first one
    // does.
    DevPanel() { options.dev = true; }

    void Fill(const std::string& level, const std::string& color) {
        Find("DevPanel/**/LevelField").Require<TextField>().SetText(level);
        Find("DevPanel/**/ColorField").Require<TextField>().SetText(color);
    }

    void Enter(const std::string& level, const std::string& color) {
        Fill(level, color);
        Input::Current().PressKey(Key::Return);
        // Time has to pass for the key press to be handled before the caller checks its effect.
        Run(0.1f);
    }
};

TEST_F(DevPanel, DoesNotExistForPlayers) {
    options.dev = false;
    Boot();
    EXPECT_EQ(Manager().canvas->Find("DevPanel"), nullptr);
}

TEST_F(DevPanel, RefusesBadLevelsAndColours) {
    Boot();
    // Level 4 and red are the state that every refusal below must leave untouched. They also show
    // that surrounding spaces are accepted.
    Enter(" 4 ", " red ");
    EXPECT_EQ(TextOf("GameLayer/Hud/Level"), "LEVEL 4");
    for (const char* level : {"", "-1", "4x", "2.5", "2147483647", "99999999999999"}) {
        // Drops what earlier steps logged, so that the count below covers this round alone.
        log.TakeWarnings();
        Enter(level, "#12");
        Tap("DevPanel/**/GoButton");
        Tap("DevPanel/**/TintButton");
        // Return and GoButton each refuse the level, which makes two warnings. Return and
        // TintButton each refuse "#12", which makes two errors.
        EXPECT_EQ(std::ranges::count(log.TakeWarnings(), "Giá trị không hợp lệ!"), 2) << level;
        EXPECT_THAT(log.TakeErrors(), ElementsAre("Mã màu không hợp lệ: #12", "Mã màu không hợp lệ: #12"));
        EXPECT_EQ(User().level, 4) << level;
        EXPECT_EQ(Saved()["level"], 4) << level;
        EXPECT_EQ(Camera::Main()->backgroundColor, (Color{1, 0, 0, 1}));
    }
}

TEST_F(DevPanel, SwitchesTheSceneryAndTheDisplayAndHidesItsFieldsDuringPlay) {
    Boot();
    const Node& scenery = *Game::LevelManager::Inst->currentMap->GetNode().Find("**/Scenery");
    for (const char* button : {"BackgroundButton", "MapButton", "HudButton"}) {
        // The std::string makes this compare text; two plain character pointers would compare
        // addresses. The other two buttons switch the same scenery node.
        const Node& switched = button == std::string("HudButton") ? Find("GameLayer/Hud") : scenery;
        // The first tap hides and the second shows again, so the next button starts from a visible
        // node.
        for (const bool shown : {false, true}) {
            Tap(std::string("DevPanel/**/") + button);
            EXPECT_EQ(switched.IsActiveInHierarchy(), shown) << button;
        }
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TRRIGGER", "TRRIGGER"));

    StartLevel();
    EXPECT_FALSE(IsShown("DevPanel/**/LevelField"));
    Win();
    EXPECT_TRUE(IsShown("DevPanel/**/LevelField"));
    // Entered while the end screen is still up, which the new level must dismiss.
    Enter("3", "blue");
    EXPECT_FALSE(IsShown("EndLayer"));
}

TEST_F(DevPanel, GoesBackToTheBootSceneAgainAndAgain) {
    Boot();
    for (int visit = 1; visit <= 3; ++visit) {
        // This way of choosing a level does not save it, and the settings leave time standing still.
        Fill("9", "");
        Tap("DevPanel/**/GoButton");
        // The 9 is held in memory only, which the check for level 1 after the trip through Boot
        // relies on.
        EXPECT_EQ(User().level, 9);
        Tap("GameLayer/**/SettingsButton");
        Run(1);
        Tap("DevPanel/**/HomeButton");
        Run(1);
        ASSERT_EQ(World::Current().SceneName(), "Boot");
        Run(5.3f);
        ASSERT_EQ(World::Current().SceneName(), "Game");
        if (IsAdShowing()) WatchAd();
        EXPECT_EQ(User().level, 1);
        StartLevel();
        // Events add up over the visits: the second expects two lines, the third three.
        EXPECT_EQ(Events({"level_start"}), Lines(visit, "level_start 1"));
    }
}

TEST_F(DevPanel, APressMeantForAFieldThatTheBannerMovesDoesNotStartTheRun) {
    Launch();
    RunUntil([] { return Game::GameManager::Inst != nullptr; }, "the game scene");
    const Node& field = Find("DevPanel/**/LevelField");
    WaitFor("GameLayer/BladePanel");
    // The field's position has to be noted before the banner shifts the panel, or there would be
    // no move to test.
    ASSERT_EQ(World::Current().GetScreen().bannerHeight, 0) << "the banner came before the level was ready";
    const Vec2 seen = ScreenRectOf(field).Center();
    // Stops as soon as the old spot no longer belongs to the field. The tap that follows can reach
    // the field only if presses are still judged by where things were a moment ago.
    RunUntil([&] { return Interface::Current().PressTargetAt(seen) != &field; },
             "the banner to move the panel");

    // Sooner than a player sees the move and aims again.
    Input::Current().Tap(seen);
    Run(0.1f);
    // Still paused, so the tap was not taken as the one that starts the run.
    EXPECT_EQ(Manager().state, Game::GameState::Pause);
    EXPECT_EQ(Input::Current().textReaders, 1) << "the field has the keyboard";
    Input::Current().Type("6");
    Input::Current().PressKey(Key::Return);
    Run(0.1f);
    EXPECT_EQ(User().level, 6);
    // Return also applies the empty colour field.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Mã màu không hợp lệ: "));

    // A press that comes later goes where things are now.
    Run(1);
    Input::Current().Tap(seen);
    Run(0.1f);
    EXPECT_EQ(Input::Current().textReaders, 0);
}

TEST_F(DevPanel, APressOnAnyButtonOverThePlayIsNoPunch) {
    Boot();
    Game::Player().ActiveHand();
    // Ample health, so that the character outlasts the seconds of play below.
    Game::Player().health->SetValue(1e6f);
    StartLevel();
    const Game::HandAttack& hands = *Game::Player().handAttack;
    // The first touch has punched.
    Run(1);
    // canAttack turns false while a punch is under way, so it must be true again before a button
    // press can prove anything.
    ASSERT_TRUE(hands.canAttack);
    // Each pair of presses leaves things as they were.
    for (const char* button :
         {"DevPanel/**/MapButton", "DevPanel/**/HudButton", "DevPanel/**/BackgroundButton",
          "GameLayer/**/SettingsButton", "SettingLayer/**/CloseButton"}) {
        // The second press undoes a toggle. A button that its own first press hides gets only one.
        // The order matters, since CloseButton needs the settings that SettingsButton opens.
        for (int press = 0; press < 2 && IsShown(button); ++press) {
            Tap(button);
            EXPECT_TRUE(hands.canAttack) << button << " sent a fist";
            Run(1);
        }
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TRRIGGER", "TRRIGGER"));

    // The play itself still takes a tap.
    Tap("GameLayer/BladePanel");
    // Shows that canAttack does react to a tap, without which the checks above would prove
    // nothing.
    EXPECT_FALSE(hands.canAttack);
}

// Ends the main loop once the level has changed, or time is up.
struct QuitOnNewLevel : System {
    static constexpr double kPatienceSeconds = 60;

    void Run(Phase) override {
        // A changed level means that the typed Return has arrived. If it never does, the time
        // limit ends the loop and the expectations fail instead of the test hanging.
        if (Game::UserData::Instance().level != 1 || Time::RealNow() > kPatienceSeconds) raise(SIGTERM);
    }
};

TEST_F(DevPanel, TakesARealKeyboard) {
    VirtualDisplay display;
    Game::App app({.dataFolder = data.Path(),
                   .size = {180, 320},
                   .display = Game::App::Display::Window,
                   .dev = true,
                   .firstScene = "Game"});
    // One step first, so that the fields exist and have positions for click to read.
    app.Step(0);
    const auto click = [&](const std::string& field) {
        const glm::ivec2 point = ScreenRectOf(Find("DevPanel/**/" + field)).Center();
        // Screen rectangles count y from the bottom and the pointer from the top: in this window,
        // 320 high, y 300 is sent as 20.
        return " mousemove --window %1 " + std::to_string(point.x) + " " + std::to_string(320 - point.y) +
               " click 1 sleep 1";
    };
    // The keys spell "#0f0", pure green, and 13 corrected to 12. The level comes last because its
    // Return submits both fields.
    const std::string commands = "sleep 1" + click("ColorField") + " key numbersign 0 f 0 sleep 1" +
                                 click("LevelField") + " key 1 3 BackSpace 2 Return";
    // Typing happens on another thread because Run keeps this one busy until QuitOnNewLevel ends
    // it.
    auto developer = std::async([&] { return display.Drive("Bladeway", commands); });
    app.GetWorld().Get<QuitOnNewLevel>();
    app.Run();

    EXPECT_TRUE(developer.get());
    EXPECT_EQ(Saved()["level"], 12);
    EXPECT_EQ(Camera::Main()->backgroundColor, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace Testing
