// The whole game from its boot scene on, with a finger for its screens and a view of its data folder.
#pragma once

#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "playtest/Session.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Testing {

class ScreensGame : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    void TearDown() override;

    // Starts the game with `options` and the data folder, after quitting one that is running.
    void Launch();
    // Also waits until the level takes a touch.
    void Boot();

    void Run(float seconds);
    // Throws when the condition does not come to hold. Returns the seconds that it took.
    float RunUntil(const std::function<bool()>& condition, const std::string& what);

    // Paths are below the canvas, as in "EndLayer/**/NextButton".
    Engine::Node& Find(const std::string& path) const;
    bool IsShown(const std::string& path) const { return Find(path).IsActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const;
    void WaitFor(const std::string& path);
    // Waits until a finger can reach the button, and taps it.
    void Tap(const std::string& path);
    // Waits until a tap on the middle of the button would reach it and be taken, and returns that point.
    Engine::Vec2 WaitUntilPressable(const std::string& path);
    void StartLevel();
    // These end the level on the spot, and wait for whichever screen follows.
    void Win();
    void Lose();

    bool IsAdShowing() const;
    // Watches the advertisement that is coming to its end, and closes it.
    void WatchAd();

    nlohmann::json Saved() const;
    // Each logged event that starts with one of the prefixes, as "name value value ...", the values ordered
    // by key.
    Lines Events(const Lines& prefixes) const;

    static Game::GameManager& Manager() { return *Game::GameManager::Inst; }
    static Game::UserData& User() { return Game::UserData::Instance(); }
    Services::LocalSettings& Outside() { return session->GetApp().GetServices().settings; }

    LogCapture log;
    TempFolder data;
    Game::App::Options options{.seed = 1};
    std::optional<Playtest::Session> session;

private:
    void TapAt(const Engine::Vec2& point);
    Engine::Vec2 WaitUntilReachable(const std::string& path);
};

}  // namespace Testing
