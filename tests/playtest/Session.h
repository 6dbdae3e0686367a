// The real game on stepped time, with a scripted player and a referee. The same options give the same run.
#pragma once

#include "app/App.h"
#include "playtest/Referee.h"
#include "playtest/ScriptedPlayer.h"

namespace Playtest {

class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    enum class Upset {
        // Advertisements then fill or fail at random.
        Advertisements,
        // To any shape, as a desktop window can take.
        Resize,
        // A trip to the background and back.
        Pause,
    };

    struct Options {
        // Its `dataFolder` must be given. The session keeps its services in lockstep.
        Game::App::Options app;
        // Written to the save before the game starts.
        std::optional<int> level;
        // "skilled", "idle", "monkey", or "none" for a test that has its own finger.
        std::string player = "skilled";
        bool takesHands = false;
        // Throws in failing advertisements, resizes, and trips to the background.
        bool upsets = false;
        // Where to write screenshots; empty for none. It needs a display in `app`.
        std::string shotFolder;
        // In frames.
        int shotInterval = 45;
        int drawInterval = 1;
    };

    explicit Session(const Options& options);

    // Runs one frame. Returns the record of a play that ended in it.
    std::optional<PlayRecord> Step();
    // Goes on to the next level, through whatever screens there are, and plays it.
    PlayRecord Play();
    // Hands the game to another player, named as in the options.
    void SetPlayer(const std::string& name);
    // Before the next frame. The player, who does the resizing and the leaving, first lets go of the screen.
    void ThrowIn(Upset upset);

    Game::App& GetApp() { return app; }

private:
    void UpsetAtRandom();
    void Draw();

    Options options;
    Game::App app;
    Referee referee;
    std::unique_ptr<ScriptedPlayer> player;
    Random upsetRandom{options.app.seed + 1};
    int plays = 0;
    int cutsSeen = 0;
    int cutShotFrame = -1;
};

}  // namespace Playtest
