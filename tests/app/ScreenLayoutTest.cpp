/*
 * Plays through the game's screens at three window sizes and measures the controls of the screens
 * it stops at. Some screens are reached by tapping as a player would, others are opened directly
 * through the manager. At most stops Check lets the screen settle, saves a picture and then tests
 * the active buttons and texts of one layer. It is all one long session, so each step relies on
 * the screen that the step before it left open.
 */
#include "app/ScreensGame.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/ui/BossAlert.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/NotifyLayer.h"
#include "game/ui/PowerUpLayer.h"
#include "game/ui/TutorialOverlay.h"
#include "runtime/ui/UIBtn.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Engine;

// Shares of the screen's width, on a phone.
constexpr float kSmallestTarget = 56.0f / 540;
constexpr float kSmallestText = 14.0f / 540;
constexpr float kNotch = 30;

// Visits every screen, checks it, and leaves its picture in build/shots.
class ScreenLayout : public ScreensGame, public testing::WithParamInterface<glm::ivec2> {
protected:
    // Draws by hand first, because Launch sets the draw interval so high that the session does not
    // draw by itself. The file name holds only the width, so two sizes of equal width would
    // overwrite each other's pictures.
    void Photograph(const std::string& name) {
        const auto folder = std::filesystem::path(ContentFolder()).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        Graphics& graphics = session->GetApp().GetGraphics();
        graphics.Draw();
        graphics.SavePng(folder / ("screen_" + std::to_string(GetParam().x) + "_" + name + ".png"));
    }

    void Check(const std::string& layer, const std::string& name, float settleSeconds = 0.6f) {
        SCOPED_TRACE(name);
        Run(settleSeconds);
        Photograph(name);
        const Screen& screen = World::Current().GetScreen();
        // On a screen wider than 9:16 the limits follow a 9:16 phone of the same height. At 768 by
        // 1024 that is 576, so a button needs about 59.7 on its shorter side; at 432 by 960 the
        // real width counts and 44.8 will do.
        const float phoneWidth = std::min(screen.Size().x, screen.Size().y * 540 / 960);
        for (const auto* button : Find(layer).GetAllInChildren<Zamtor::Runtime::UIBtn>()) {
            const Node& node = button->GetNode();
            if (!node.IsActiveInHierarchy()) continue;
            const Rect rect = ScreenRectOf(node);
            EXPECT_TRUE(screen.SafeArea().Contains(rect.min) && screen.SafeArea().Contains(rect.max))
                << node.name;
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), kSmallestTarget * phoneWidth) << node.name;
            // Fails when something lies over the button, as the press then lands on another node.
            EXPECT_EQ(Interface::Current().PressTargetAt(rect.Center()), &node) << node.name;
        }
        for (Text* text : Find(layer).GetAllInChildren<Text>()) {
            const Node& node = text->GetNode();
            if (!node.IsActiveInHierarchy()) continue;
            // The fitted size is in the node's own units; the ratio of its height on screen to its
            // local height turns it into pixels.
            const float pixelsPerUnit = ScreenRectOf(node).Size().y / LocalRectOf(node).Size().y;
            EXPECT_GE(text->FittedSize() * pixelsPerUnit, kSmallestText * phoneWidth) << text->text;
        }
    }

    void ExpectTheBladeGetsPresses() {
        const Vec2 screen = World::Current().GetScreen().Size();
        for (float y = 0.15f; y < 0.8f; y += 0.05f) {
            for (const float x : {0.1f, 0.5f, 0.9f}) {
                EXPECT_EQ(Interface::Current().PressTargetAt(screen * Vec2(x, y)),
                          &Find("GameLayer/BladePanel"));
            }
        }
    }
};

TEST_P(ScreenLayout, EveryControlIsLargeEnoughAndClearOfTheNotchAndTheBanner) {
    options.size = GetParam();
    options.display = Game::App::Display::Hidden;
    data.Write("save.json", R"({"coin": 1250, "bladeSuggestID": 9, "bladeSuggestPc": 40})");
    // Boot would run on past the loading screen that is photographed below.
    Launch();
    World::Current().GetScreen().insetTop = kNotch;
    Run(4.5f);
    Photograph("boot");
    Run(14);
    // Without a banner on screen, the checks below would prove nothing about keeping clear of it.
    ASSERT_GT(World::Current().GetScreen().bannerHeight, 0);
    Check("GameLayer", "start");

    Tap("GameLayer/**/ShopButton");
    Check("ShopLayer", "shop");
    // The 1250 coins of the save cover this, as the first random blade costs 500.
    Tap("ShopLayer/**/UnlockButton");
    Check("NewSkinLayer", "blade_owned");
    Tap("NewSkinLayer/**/ClaimButton");
    Tap("ShopLayer/**/BackButton");
    Manager().newSkinLayer->Show(11, Game::NewSkinShowType::Watch);
    Check("NewSkinLayer", "blade_offer");
    Tap("NewSkinLayer/**/DeclineButton");

    Tap("GameLayer/**/SettingsButton");
    Tap("SettingLayer/**/VibrationButton");
    Check("SettingLayer", "settings");
    Tap("SettingLayer/**/CloseButton");

    Node& enemy = Game::LevelManager::Inst->currentMap->listEnemy->Child(0);
    Manager().gameLayer->tutorialOverlay->Show(enemy, true);
    Check("GameLayer", "slash_tutorial", 1.5f);
    ExpectTheBladeGetsPresses();
    Run(1);
    Manager().gameLayer->hitTargetFX->ShowCustom(enemy, {}, "TAP THE BOMB!");
    Run(0.3f);
    Photograph("tap_prompt");
    Manager().gameLayer->hitTargetFX->Hide();

    Manager().powerUpLayer->Show();
    Check("PowerUpLayer", "power_offer", 2.2f);
    Tap("PowerUpLayer/**/GetItButton");
    WatchAd();
    Check("PowerUpLayer", "power_capsule", 0.2f);
    Check("PowerUpLayer", "power_prize", 1.2f);
    Tap("PowerUpLayer/**/ClaimButton");
    StartLevel();
    // Full, as there is no boss for it to follow.
    Node& bossBar = Find("GameLayer/**/BossAlert");
    bossBar.Require<Game::BossAlert>().SetEnabled(false);
    bossBar.SetActive(true);
    Check("GameLayer", "playing");
    ExpectTheBladeGetsPresses();

    // Lose starts a level itself, so the one in play must first give way to a fresh one.
    Manager().LoadLevel();
    Lose();
    Check("EndLayer", "lose", 2.2f);
    Manager().notifyLayer->Show("ADS STILL NOT READY YET");
    Check("NotifyLayer", "toast");
    // Set before the retry loads the level: a win on level 2 brings the rating popup used below.
    User().level = 2;
    Tap("EndLayer/**/RetryButton");

    Win();
    Tap("RateLayer/**/Star4");
    Check("RateLayer", "rate");
    Tap("RateLayer/**/RateButton");
    Check("EndLayer", "win_progress", 1.6f);
    Tap("EndLayer/**/NextButton");
    Check("EndLayer", "win_reward", 2.7f);
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablet, ScreenLayout,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(432, 960), glm::ivec2(768, 1024)));

}  // namespace
}  // namespace Testing
