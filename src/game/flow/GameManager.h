// Runs the cycle of a level (load, play, win or lose), and holds the references through which the screens
// reach each other.
#pragma once

#include "game/Prelude.h"
#include "game/flow/Payload.h"
#include "quorvane/Reference.h"

namespace Zamtor::Runtime {
struct AdResult;
}

namespace Game {

class EndLayer;
class GameLayer;
class LevelManager;
class NewSkinLayer;
class NotifyLayer;
class PlayZone;
class PowerUpLayer;
class RateLayer;
class SettingLayer;
class ShopLayer;

// `Pause` is a loaded level that waits for the first touch; `Ending` lasts from a win or a death to the next
// load.
enum class GameState { Pause, Playing, Ending };

class GameManager : public Component {
public:
    static void Describe(Schema<GameManager>& schema);

    void LoadLevel();
    void StartPlay();
    void OnWin();
    void OnLose();
    void LevelUp();
    // Calls `OnLose` after so much game time, unless another level is loaded first.
    void LoseAfter(float seconds);
    // The name of the topmost screen that is showing; empty when none is.
    std::string GetActiveLayer() const;
    // Takes away whatever stands over the in-level display, for a level load that no screen has asked for.
    void CloseScreens();

    // Whether the player has reached the level from which screens are followed by interstitials.
    bool ShowsInterstitials() const;
    // The response to the results of rewarded shows: tells the player when none was ready.
    void OnRewardShowFailed(const Zamtor::Runtime::AdResult& adResult);

    static inline Ref<GameManager> Inst;

    Ref<LevelManager> levelManager;
    Ref<PlayZone> playZone;
    Ref<Node> canvas;
    Ref<GameLayer> gameLayer;
    Ref<PowerUpLayer> powerUpLayer;
    Ref<SettingLayer> settingLayer;
    Ref<ShopLayer> shopLayer;
    Ref<EndLayer> endLayer;
    Ref<NewSkinLayer> newSkinLayer;
    Ref<RateLayer> rateLayer;
    Ref<NotifyLayer> notifyLayer;

    // The levels from which these advertisements show. The remote configuration fills both.
    Quorvane::IntReference levelStartShowInter;
    Quorvane::IntReference levelShowCollapsibleBanner;

    GameState state = GameState::Pause;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    // A window can change its shape at any moment, and the canvas's scaling follows.
    void OnLateUpdate() override;

    void FitCanvas();
    void ShowAppOpen();
    void ShowCollapsibleBanner();
    Routine ShowWinScreen();
    int SecondsPlayed() const;

    // When play started, on the real-time clock.
    double playTime = 0;
    // The screen's size when the canvas was last fitted to it.
    Vec2 fittedTo{};
    // The wait for the win or the lose screen.
    RoutineHandle pendingEnd;
};

}  // namespace Game
