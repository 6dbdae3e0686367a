/*
 * Taps through a new player's first session twice, once with advertisements and once without any,
 * and checks the screens, the saved record and the event log against each other. Both tests boot
 * the game, let the scripted player finish level 1, then pass the layers in the order the game
 * raises them. The record carries on through a whole test, even over the restart at its end, so
 * the closing totals depend on every win, loss and purchase before them. A step added in the
 * middle changes those totals.
 */
#include "app/ScreensGame.h"
#include "support/Finger.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A new player's first session. The first level is played by the scripted player; the others end on the spot.
class Journey : public ScreensGame {
protected:
    void PlayTheFirstLevel() {
        session->SetPlayer("skilled");
        RunUntil([] { return Manager().state == Game::GameState::Ending; }, "the end of the level");
        // The scripted player is put away and its finger lifted before the end layer is used,
        // since a touch left over from its last stroke would mix with the test's own taps.
        session->SetPlayer("none");
        Finger::Release();
        WaitFor("EndLayer");
    }

    void Collect() {
        Tap("EndLayer/**/CollectButton");
        // Time for an interstitial to come up. One may or may not be due, so both outcomes are
        // accepted.
        Run(0.5f);
        if (IsAdShowing()) WatchAd();
        ASSERT_FALSE(IsShown("EndLayer"));
    }

    void WinAndCollect() {
        Win();
        if (IsShown("RateLayer")) Tap("RateLayer/**/RateButton");
        Tap("EndLayer/**/NextButton");
        Collect();
    }

    void ExpectToastAfter(const std::string& button) {
        // A toast left from an earlier tap would satisfy the check below without this button
        // having done anything.
        RunUntil([&] { return !IsShown("NotifyLayer"); }, "the last toast to go");
        Tap(button);
        Run(0.2f);
        EXPECT_TRUE(IsShown("NotifyLayer")) << button;
        EXPECT_EQ(TextOf("NotifyLayer/**/Label"), "ADS STILL NOT READY YET");
    }

    void TurnTheMusicOffAndRestart() {
        Tap("GameLayer/**/SettingsButton");
        Tap("SettingLayer/**/MusicButton");
        Tap("SettingLayer/**/CloseButton");
        // The second boot reads the record back, so the setting must have been saved by now.
        Boot();
        EXPECT_FALSE(User().musicOn);
    }
};

TEST_F(Journey, WithAdvertisements) {
    Boot();
    PlayTheFirstLevel();
    Tap("EndLayer/**/NextButton");
    Collect();
    EXPECT_THAT(Events({"screen_show", "btn_click"}),
                ElementsAre("screen_show game auto_show", "screen_show End auto_show",
                            "btn_click NextButton EndLayer click", "btn_click CollectButton EndLayer click",
                            "screen_show game auto_show"));

    Win();
    Tap("RateLayer/**/Star5");
    Tap("RateLayer/**/RateButton");
    Tap("EndLayer/**/NextButton");
    // The label changes while the layer is up, so the tap has to follow at once. 350 is five times
    // the plain reward of 70.
    RunUntil([&] { return TextOf("EndLayer/**/MultiplyButton/Label") == "350"; }, "the highest multiplier");
    Tap("EndLayer/**/MultiplyButton");
    WatchAd();
    // 70 from the first level and 350 from this one.
    EXPECT_EQ(TextOf("GameLayer/**/Coins/Amount"), "420");

    // By then the pause between advertisements is over.
    Run(30);
    Lose();
    Tap("EndLayer/**/RetryButton");
    WatchAd();
    Lose();
    Tap("EndLayer/**/SkipButton");
    WatchAd();
    EXPECT_EQ(TextOf("GameLayer/Hud/Level"), "LEVEL 4");

    WinAndCollect();
    WinAndCollect();
    // The fifth win fills the suggested blade.
    Win();
    // Noted while the offer is open, for the checks on the save here and on the unlocked blades at
    // the end.
    const int offered = User().bladeSuggestID;
    Tap("NewSkinLayer/**/KeepButton");
    WatchAd();
    // The blade is in the save as soon as the advertisement has been watched, before the claim is
    // tapped.
    EXPECT_EQ(Saved()["bladeIdx"], offered);
    Tap("NewSkinLayer/**/ClaimButton");
    Collect();
    if (IsShown("PowerUpLayer")) Tap("PowerUpLayer/**/NoThanksButton");

    Tap("GameLayer/**/ShopButton");
    Tap("ShopLayer/**/CoinsButton");
    WatchAd();
    Tap("ShopLayer/**/UnlockButton");
    Tap("NewSkinLayer/**/ClaimButton");
    const int bought = User().bladeUsingId;
    Tap("ShopLayer/**/BackButton");
    TurnTheMusicOffAndRestart();

    const nlohmann::json saved = Saved();
    // Levels 1, 4, 5 and 6 paid the plain 70, level 2 paid 350, the shop gave 200 and the blade
    // cost 500, which leaves 330. The skipped level 3 paid nothing.
    EXPECT_EQ(saved["coin"], 4 * 70 + 350 + 200 - 500);
    EXPECT_EQ(saved["level"], 7);
    EXPECT_EQ(saved["rated"], true);
    EXPECT_EQ(saved["bladeBuyCount"], 1);
    EXPECT_EQ(User().bladeUsingId, bought);
    // Besides blade 0, exactly the offered and the bought one may be unlocked.
    for (const auto& [id, blade] : User().bladeDatas)
        EXPECT_EQ(blade.unlocked, id == 0 || id == offered || id == bought) << id;
    const Lines story{// A plain win, below the first level with interstitials.
                      "level_start 1", "win_level 1 1.0", "level_up 2", "currency_gain 70 coin win_level",
                      // A multiplied reward.
                      "win_level 2 1.0", "level_up 3", "currency_gain 350 coin reward_coin_ads",
                      "ad_show rewarded reward_coin_ads Success",
                      // A retry.
                      "level_start 3", "lose_level 3 0.0", "ad_show inter end_game_retry Success",
                      // A skip.
                      "level_start 3", "lose_level 3 0.0", "level_up 4",
                      "ad_show rewarded end_game_skip Success",
                      // Interstitials keep their distance from the last advertisement.
                      "win_level 4 1.0", "level_up 5", "ad_show inter end_game_next Unavailable",
                      "currency_gain 70 coin win_level", "win_level 5 1.0", "level_up 6",
                      "ad_show inter end_game_next Unavailable", "currency_gain 70 coin win_level",
                      // The suggested blade.
                      "win_level 6 1.0", "level_up 7", "ad_show rewarded Sword claim Success",
                      "ad_show inter end_game_next Unavailable", "currency_gain 70 coin win_level",
                      // The shop.
                      "currency_gain 200 coin watch_ads_shop", "ad_show rewarded Get coin Success",
                      "currency_lose 500 coin unlock_random_blade", "ad_show inter exit_shop Unavailable",
                      // The second launch.
                      "ad_show app_open GameLayer Success"};
    EXPECT_THAT(Events({"level_", "win_", "lose_", "currency_", "ad_show"}), ElementsAreArray(story));
}

TEST_F(Journey, WithoutAnyAdvertisement) {
    // Set before the boot, so that no advertisement is ever filled, not even at launch.
    options.services.ads.fills = false;
    Boot();
    PlayTheFirstLevel();
    Tap("EndLayer/**/NextButton");
    Collect();

    Win();
    Tap("RateLayer/**/Star5");
    Tap("RateLayer/**/RateButton");
    Tap("EndLayer/**/NextButton");
    // Without an advertisement the multiplier only raises the toast. The end layer stays open, and
    // the plain reward can still be collected.
    ExpectToastAfter("EndLayer/**/MultiplyButton");
    Collect();

    Lose();
    ExpectToastAfter("EndLayer/**/SkipButton");
    Tap("EndLayer/**/RetryButton");

    WinAndCollect();
    WinAndCollect();
    Win();
    ExpectToastAfter("NewSkinLayer/**/KeepButton");
    Tap("NewSkinLayer/**/DeclineButton");
    Collect();
    EXPECT_EQ(Saved()["bladeIdx"], 0);

    // Five wins have brought 350 coins. Three more make 560, enough for the blade at 500.
    for (int level = 6; level <= 8; ++level) {
        if (IsShown("PowerUpLayer")) Tap("PowerUpLayer/**/NoThanksButton");
        WinAndCollect();
    }
    Tap("GameLayer/**/ShopButton");
    ExpectToastAfter("ShopLayer/**/CoinsButton");
    Tap("ShopLayer/**/UnlockButton");
    Tap("NewSkinLayer/**/ClaimButton");
    Tap("ShopLayer/**/BackButton");
    TurnTheMusicOffAndRestart();

    // Eight wins less the blade leave 60 coins.
    EXPECT_EQ(Saved()["coin"], 8 * 70 - 500);
    EXPECT_EQ(Saved()["level"], 9);
    // The shop unlocks a random blade, so all that is known is that it is not the first one.
    EXPECT_NE(Saved()["bladeIdx"], 0);
    Lines coins(8, "currency_gain 70 coin win_level");
    coins.push_back("currency_lose 500 coin unlock_random_blade");
    EXPECT_EQ(Events({"currency_"}), coins);
    EXPECT_THAT(Events({"ad_show"}), testing::Each(testing::EndsWith("Unavailable")));
    EXPECT_THAT(Events({"ad_paid"}), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
