// Runs the cycle of a level (load, play, win or lose), and holds the references through which the screens
// reach each other.
#pragma once

#include "game/Prelude.h"
#include "game/flow/Payload.h"

namespace Game {

class GameLayer;
class LevelManager;
class PlayZone;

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

    static inline Ref<GameManager> Inst;

    Ref<LevelManager> levelManager;
    Ref<PlayZone> playZone;
    Ref<Node> canvas;
    Ref<GameLayer> gameLayer;

    GameState state = GameState::Pause;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    void FitCanvas();
    int SecondsPlayed() const;

    // When play started, on the real-time clock.
    double playTime = 0;
    // The wait for the win or the lose screen.
    RoutineHandle pendingEnd;
};

}  // namespace Game
