/*
 * Steps a game session frame by frame and acts on it the way a player would. The waiting helpers
 * all come down to RunUntil, which steps until a condition holds and throws when it runs out of
 * patience. A tap first waits until its target is still, uncovered and ready, then goes through
 * the input layer. Saved and Events read the files in the data folder instead of the running game,
 * so they show what was really written.
 */
#include "app/ScreensGame.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/level/PlayZone.h"
#include "runtime/ui/UIBtn.h"

#include <sstream>

namespace Testing {

using namespace Engine;

namespace {

constexpr int kFramesPerSecond = Playtest::Session::kFramesPerSecond;
constexpr int kPatienceSeconds = 30;
constexpr float kLethalDamage = 1e6f;

Node* FindInScene(const std::string& path) {
    return World::Current().Root().Find(path);
}

}  // namespace

// The session ends before the log is read, so errors logged while quitting fail the test too.
void ScreensGame::TearDown() {
    session.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void ScreensGame::Launch() {
    session.reset();
    // The folder belongs to the fixture, so a second Launch finds what the first one saved.
    options.dataFolder = data.Path();
    // Tests that want a picture draw it themselves.
    constexpr int kNever = std::numeric_limits<int>::max();
    session.emplace(Playtest::Session::Options{
        .app = options, .player = "none", .shotInterval = kNever, .drawInterval = kNever});
}

void ScreensGame::Boot() {
    Launch();
    RunUntil([] { return Game::GameManager::Inst != nullptr; }, "the game scene");
    Run(0.2f);
    if (IsAdShowing()) WatchAd();
    WaitFor("GameLayer/BladePanel");
}

void ScreensGame::Run(float seconds) {
    // A part of a frame counts as a whole one, and zero seconds make no frame.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) session->Step();
}

float ScreensGame::RunUntil(const std::function<bool()>& condition, const std::string& what) {
    for (int frame = 0; frame < kPatienceSeconds * kFramesPerSecond; ++frame) {
        // Tested before the first step, so a condition that already holds returns 0 and costs no
        // frame.
        if (condition()) return static_cast<float>(frame) / kFramesPerSecond;
        session->Step();
    }
    throw std::runtime_error("waited in vain for " + what);
}

Node& ScreensGame::Find(const std::string& path) const {
    Node* node = FindInScene("Canvas/" + path);
    if (!node) throw std::runtime_error("there is no " + path);
    return *node;
}

std::string ScreensGame::TextOf(const std::string& path) const {
    return Find(path).Require<Text>().text;
}

void ScreensGame::WaitFor(const std::string& path) {
    // Find throws for a missing node, so this waits for a node to be shown, not for it to be
    // created. Tap does wait for creation.
    RunUntil([&] { return IsShown(path); }, path);
}

void ScreensGame::Tap(const std::string& path) {
    TapAt(WaitUntilPressable(path));
}

Vec2 ScreensGame::WaitUntilPressable(const std::string& path) {
    return WaitUntilReachable("Canvas/" + path);
}

Vec2 ScreensGame::WaitUntilReachable(const std::string& path) {
    Vec2 point{};
    RunUntil(
        [&] {
            const Node* node = FindInScene(path);
            if (!node || !node->IsActiveInHierarchy()) return false;
            // A popup that is still coming in would slip from under the finger, and its buttons refuse it.
            const Vec2 before = std::exchange(point, ScreenRectOf(*node).Center());
            const auto* button = node->Get<Zamtor::Runtime::UIBtn>();
            return point == before && Interface::Current().PressTargetAt(point) == node &&
                   (!button || button->HasAppeared());
        },
        path);
    return point;
}

void ScreensGame::TapAt(const Vec2& point) {
    Input::Current().Tap(point);
    session->Step();
    session->Step();
}

void ScreensGame::StartLevel() {
    Tap("GameLayer/BladePanel");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Manager().state, Game::GameState::Playing);
}

void ScreensGame::Win() {
    // The level need not have been started: OnWin is called as soon as the panel shows.
    WaitFor("GameLayer/BladePanel");
    Manager().OnWin();
    RunUntil([&] { return IsShown("EndLayer") || IsShown("RateLayer") || IsShown("NewSkinLayer"); },
             "the win screen");
}

void ScreensGame::Lose() {
    StartLevel();
    Game::Player().health->TakeDame(kLethalDamage);
    WaitFor("EndLayer");
}

bool ScreensGame::IsAdShowing() const {
    const Node* card = FindInScene("HouseAds/AdCard");
    return card && card->IsActiveInHierarchy();
}

void ScreensGame::WatchAd() {
    TapAt(WaitUntilReachable("HouseAds/AdCard/**/AdClose"));
    // Callers check the reward right after this, so the game gets a moment to hand it out.
    Run(0.2f);
}

nlohmann::json ScreensGame::Saved() const {
    return nlohmann::json::parse(data.Read("save.json"));
}

ScreensGame::Lines ScreensGame::Events(const Lines& prefixes) const {
    Lines events;
    std::istringstream file(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        std::string event = entry["event"];
        for (const auto& [key, value] : entry["params"].items()) {
            if (key == "duration" || key == "ad_unit_id" || (key == "reason" && event.starts_with("ad_")))
                continue;
            event += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        const auto starts = [&](const std::string& prefix) { return event.starts_with(prefix); };
        // Matched against the finished line, so a prefix may include values, as in "screen_show
        // game".
        if (std::ranges::any_of(prefixes, starts)) events.push_back(event);
    }
    return events;
}

}  // namespace Testing
