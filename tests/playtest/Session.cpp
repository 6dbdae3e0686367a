/*
 * Runs the game one fixed step at a time and ties the player, the game and the referee together.
 * Each step goes in a set order: a possible upset, the player's move, the game's frame, drawing,
 * and last the referee, whose record tells whether a play has ended. Randomness for the player and
 * for the upsets comes from separate sequences, both derived from the game's seed, so neither
 * disturbs the other.
 */
#include "playtest/Session.h"

#include "engine/platform/EventPump.h"
#include "engine/render/Graphics.h"
#include "game/flow/UserData.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "playtest/MonkeyPlayer.h"
#include "playtest/NovicePlayer.h"
#include "playtest/SkilledPlayer.h"
#include "services/save/SaveStore.h"

#include <ctime>
#include <filesystem>

namespace Playtest {

namespace {

// A play that has not ended by then never will. The monkey needs long to find each button.
constexpr int kPatienceSeconds = 240;
constexpr int kPatienceWithMonkeySeconds = 3600;
// By then the pieces have come apart.
constexpr int kFramesFromCutToShot = 9;
// On average.
constexpr int kFramesPerUpset = 200;

Game::App::Options InLockstep(Game::App::Options options) {
    options.services.lockstep = true;
    return options;
}

// Time spent waiting for other threads, or for a busy machine, does not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Session::Session(const Options& options) : options(options), app(InLockstep(options.app)) {
    World& world = app.GetWorld();
    world.Get<Kerfline::CutterSettings>().waitForWorkers = true;
    // Written before `LoadData` is called below, so that the loaded data can reflect it.
    if (options.level) world.Require<Services::SaveStore>().Set("level", *options.level);
    if (!options.shotFolder.empty()) std::filesystem::create_directories(options.shotFolder);
    // The boot scene would do this.
    if (options.app.firstScene != "Boot") Game::UserData::Instance().LoadData();
    SetPlayer(options.player);
}

void Session::SetPlayer(const std::string& name) {
    // Kept up to date because `Play` chooses its patience by this name.
    options.player = name;
    // Not the world's own sequence, which the player must not be able to foresee.
    const uint64_t seed = ~options.app.seed;
    if (name == "skilled") {
        player = std::make_unique<SkilledPlayer>(seed, options.takesHands);
    } else if (name == "novice") {
        player = std::make_unique<NovicePlayer>(seed, options.takesHands);
    } else if (name == "idle") {
        player = std::make_unique<PatientPlayer>(seed, options.takesHands);
    } else if (name == "monkey") {
        player = std::make_unique<MonkeyPlayer>(seed);
    } else {
        // Any other name, such as "none", leaves no player, and `Step` then runs the game without
        // one.
        player = nullptr;
    }
}

std::optional<PlayRecord> Session::Step() {
    if (options.upsets) UpsetAtRandom();
    if (player) player->Act();
    // Waits before the clock is read, so that the wait is not part of the frame's time.
    app.GetWorld().WaitForSceneLoad();
    const double start = ThreadMilliseconds();
    app.Step(1.0f / kFramesPerSecond);
    const auto frameMs = static_cast<float>(ThreadMilliseconds() - start);
    if (options.app.display != Game::App::Display::None) Draw();

    std::optional<PlayRecord> ended = referee.Watch(frameMs);
    if (ended) ++plays;
    return ended;
}

// Patience is counted in stepped frames, not real time: 240 seconds are 14400 frames, including
// those spent on the screens before the level.
PlayRecord Session::Play() {
    const int patience = options.player == "monkey" ? kPatienceWithMonkeySeconds : kPatienceSeconds;
    for (int frame = 0; frame < patience * kFramesPerSecond; ++frame) {
        if (std::optional<PlayRecord> record = Step()) return *record;
    }
    // `Step` counts only plays that end by themselves, so one given up on is counted here.
    ++plays;
    return referee.Close();
}

void Session::UpsetAtRandom() {
    if (upsetRandom.Range(0, kFramesPerUpset) != 0) return;
    // The cast relies on the values of `Upset` running from 0 without gaps.
    ThrowIn(static_cast<Upset>(upsetRandom.Range(0, 3)));
}

void Session::ThrowIn(Upset upset) {
    World& world = app.GetWorld();
    switch (upset) {
        case Upset::Advertisements: {
            Services::LocalAdSettings& ads = app.GetServices().settings.ads;
            ads.fills = upsetRandom.Value() < 0.6f;
            ads.failsToDisplay = upsetRandom.Value() < 0.3f;
            break;
        }
        case Upset::Resize:
            if (player) player->StepAway();
            FitScreen(world.GetScreen(), {upsetRandom.Range(200, 1300), upsetRandom.Range(400, 1400)});
            break;
        case Upset::Pause:
            if (player) player->StepAway();
            // No frame runs between the two calls, so the game never steps while paused here.
            world.SetPaused(true);
            world.SetPaused(false);
    }
}

void Session::Draw() {
    const PlayRecord& record = referee.Record();
    const auto worldFrame = static_cast<int>(app.GetWorld().GetClock().Frame());
    // A further cut before the shot is due puts it off: cuts seen at frames 100 and 105 give one
    // shot, at 114. When a new record starts at no cuts, `cutsSeen` drops with it.
    if (record.cuts > std::exchange(cutsSeen, record.cuts)) cutShotFrame = worldFrame + kFramesFromCutToShot;

    const bool isCut = worldFrame == cutShotFrame;
    // During a play the interval counts from the level's start, so shots fall at the same points
    // of each level.
    const int frame = referee.IsPlayUnderWay() ? record.frames : worldFrame;
    const bool isShot = !options.shotFolder.empty() && (isCut || frame % options.shotInterval == 0);
    // Outside a play, a frame is drawn only when it is to be saved.
    if (!isShot && (!referee.IsPlayUnderWay() || frame % options.drawInterval != 0)) return;

    Graphics& graphics = app.GetGraphics();
    graphics.Draw();
    referee.NoteDrawing(graphics.Stats().drawCalls, graphics.Stats().triangles);
    if (!isShot) return;
    const std::string scene = isCut ? "cut" : referee.IsPlayUnderWay() ? "level" : "screen";
    // The referee has not yet seen this frame, so even a play's last frame still carries that
    // play's number, counted from 1.
    graphics.SavePng(fmt::format("{}/{:02}-{:06}-{}.png", options.shotFolder, plays + 1, worldFrame, scene));
}

}  // namespace Playtest
