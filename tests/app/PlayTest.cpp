// Whole levels of the real game, from the boot scene on, played by the scripted players.
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "kerfline/utility/MeshTarget.h"
#include "playtest/Session.h"
#include "playtest/ViewWatch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Playtest::PlayRecord;
using Playtest::Session;

constexpr int kMapCount = 30;
// Only the straw men of the first map wait for the blade for ever.
constexpr int kFirstDangerousMap = 1;
// A newcomer who strokes as the hint shows wins each of these on at least two seeds of three.
constexpr int kMapsForNewcomers = 12;

class Playing : public testing::Test {
protected:
    Session::Options Options(std::optional<int> level, uint64_t seed = 1) const {
        return {.app = {.dataFolder = data.Path(), .seed = seed}, .level = level};
    }

    static void ExpectResult(const PlayRecord& play, const std::string& result) {
        EXPECT_EQ(play.result, result) << "level " << play.level << ", at distance " << play.distance;
        EXPECT_EQ(play.errors, 0);
    }

    Testing::TempFolder data;
};

// No less than the share below: the share of the screen that the world box of what a node draws covers.
float BoxShareOf(Engine::Node& piece, const Engine::Camera& camera) {
    Engine::Bounds box;
    for (const Engine::Renderer* renderer : piece.GetAllInChildren<Engine::Renderer>())
        box.Add(renderer->WorldBounds());
    return box.IsEmpty() ? 0 : Playtest::ViewWatch::RectShareOf(box, camera);
}

// The share of the screen that the rectangle round what a node draws covers, as the camera sees it. What lies
// behind the camera is left out.
float ScreenShareOf(Engine::Node& piece, const Engine::Camera& camera) {
    const Engine::Node& eye = camera.GetNode();
    const Engine::Quat toView = Engine::Inverse(eye.Rotation());
    const Engine::Vec2 halfView = camera.HalfViewSize();
    Engine::Vec2 low(1), high(-1);
    const auto add = [&](const Engine::Vec3& point) {
        const Engine::Vec3 seen = toView * (point - eye.Position());
        if (seen.z < camera.nearClip) return;
        const Engine::Vec2 onScreen = glm::clamp(Engine::Vec2(seen) / (halfView * seen.z), -1.0f, 1.0f);
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    };
    for (const auto* plain : piece.GetAllInChildren<Engine::MeshRenderer>()) {
        if (!plain->mesh) continue;
        const Engine::Mat4 toWorld = plain->GetNode().LocalToWorld();
        for (const Engine::Vec3& vertex : plain->mesh->positions)
            add(Engine::TransformPoint(toWorld, vertex));
    }
    for (const auto* skin : piece.GetAllInChildren<Engine::SkinnedMeshRenderer>()) {
        const Engine::Node& node = skin->GetNode();
        for (const Engine::Vec3& vertex : skin->Bake().positions)
            add(node.Position() + node.Rotation() * vertex);
    }
    const Engine::Vec2 size = high - low;
    return size.x > 0 && size.y > 0 ? size.x * size.y / 4 : 0;
}

class EveryMap : public Playing, public testing::WithParamInterface<int> {};

TEST_P(EveryMap, IsWonWithSkillWithinTheDrawingBudget) {
    Session::Options options = Options(GetParam());
    // The phone's shape, and so its view, at a size that is quick to draw.
    options.app.size = {135, 240};
    options.app.display = Game::App::Display::Hidden;
    options.drawInterval = 20;
    const PlayRecord play = Session(options).Play();
    ExpectResult(play, "win");
    EXPECT_EQ(play.map, GetParam());
    EXPECT_GT(play.cuts, 0);
    EXPECT_GT(play.trianglesMax, 10'000);
    EXPECT_LE(play.trianglesMax, 60'000);
    EXPECT_LE(play.drawCallsMax, 150);
}

INSTANTIATE_TEST_SUITE_P(, EveryMap, testing::Range(0, kMapCount));

class EarlyMap : public Playing, public testing::WithParamInterface<int> {};

TEST_P(EarlyMap, IsWonByANoviceTwiceInThree) {
    int wins = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Session::Options options = Options(GetParam(), seed);
        options.player = "novice";
        const PlayRecord play = Session(options).Play();
        EXPECT_EQ(play.errors, 0);
        wins += play.result == "win";
    }
    EXPECT_GE(wins, 2);
}

INSTANTIATE_TEST_SUITE_P(, EarlyMap, testing::Range(1, kMapsForNewcomers + 1));

TEST_F(Playing, DoingNothingLosesEveryMapButTheStrawMen) {
    for (int level = kFirstDangerousMap; level < kMapCount; ++level) {
        Session::Options options = Options(level);
        options.player = "idle";
        ExpectResult(Session(options).Play(), "lose");
    }
}

TEST_F(Playing, TheHandsWinTheMapsThatOfferThem) {
    for (const int level : Game::Constant::levelShowPower) {
        Session::Options options = Options(level);
        options.takesHands = true;
        const PlayRecord play = Session(options).Play();
        ExpectResult(play, "win");
        EXPECT_EQ(play.cuts, 0) << "level " << level << " was played with the blade";
    }
}

TEST_F(Playing, AFreshRecordGoesThroughEveryLevelAndThenCycles) {
    Session session(Options({}, 2));
    for (int level = 1; level <= 35; ++level) {
        const PlayRecord play = session.Play();
        ExpectResult(play, "win");
        ASSERT_EQ(play.level, level);
        EXPECT_EQ(play.map, level < kMapCount ? level : level - 20);
    }
}

// Boss kills, barrels, and enemies that fall apart as the runner comes on.
TEST_F(Playing, NoPieceFillsTheViewAsTheRunnerPasses) {
    constexpr float kMostOfTheView = 0.6f;
    for (const int level : {7, 10, 29}) {
        Session session(Options(level));
        float most = 0;
        std::string worst;
        std::optional<PlayRecord> play;
        for (int frame = 0; !(play = session.Step()); ++frame) {
            if (!Game::PlayZone::Inst || !Game::Player().camera) continue;
            const Engine::Camera& camera = *Game::Player().camera;
            for (Engine::Node* piece : Game::PlayZone::Inst->meshPool->Children()) {
                // Effects are kept there too. A box that covers less needs no closer look.
                if (!piece->GetInChildren<Kerfline::MeshTarget>() || BoxShareOf(*piece, camera) <= most)
                    continue;
                if (const float share = ScreenShareOf(*piece, camera); share > most) {
                    most = share;
                    worst = piece->name + " at frame " + std::to_string(frame);
                }
            }
        }
        ExpectResult(*play, "win");
        EXPECT_LT(most, kMostOfTheView) << "level " << level << ": " << worst;
    }
}

TEST_F(Playing, AMonkeyInAnUnreliableWorldBreaksNothing) {
    Session::Options options = Options(6);
    options.player = "monkey";
    options.upsets = true;
    Session session(options);
    for (int i = 0; i < 10; ++i) {
        const PlayRecord play = session.Play();
        EXPECT_NE(play.result, "stuck");
        EXPECT_EQ(play.errors, 0);
    }
}

bool IsAdCardUp() {
    const Engine::Node* card = Engine::World::Current().Root().Find("HouseAds/AdCard");
    return card && card->IsActiveInHierarchy();
}

struct UpsetCase {
    const char* name;
    Session::Upset upset;
    bool adsFill;
    bool failsToDisplay = false;
    // The app-open advertisement that greets a return from the background, when one has loaded and shows.
    bool isCardShown = false;
};

class AnUpset : public Playing, public testing::WithParamInterface<UpsetCase> {};

// Eight seconds into a level of shots and walkers, with the finger in the middle of its work. A pause cancels
// the touch, and the app-open advertisement greets the return when one has loaded; a resize moves everything
// that the player had taken in.
TEST_P(AnUpset, InTheMiddleOfALevelIsGotOverAsAPersonWould) {
    constexpr int kUpsetFrame = 8 * Session::kFramesPerSecond;
    constexpr int kPatienceFrames = 120 * Session::kFramesPerSecond;
    Session session(Options(8));
    session.GetApp().GetServices().settings.ads.fills = GetParam().adsFill;
    session.GetApp().GetServices().settings.ads.failsToDisplay = GetParam().failsToDisplay;
    std::optional<PlayRecord> play;
    int framesPlaying = 0;
    bool hasCardBeenUp = false;
    for (int frame = 0; !play && frame < kPatienceFrames; ++frame) {
        const Game::GameManager* game = Game::GameManager::Inst;
        if (game && game->state == Game::GameState::Playing && ++framesPlaying == kUpsetFrame)
            session.ThrowIn(GetParam().upset);
        play = session.Step();
        hasCardBeenUp = hasCardBeenUp || IsAdCardUp();
    }
    ASSERT_TRUE(play) << "stuck, with the advertisement card " << (IsAdCardUp() ? "up" : "down");
    ExpectResult(*play, "win");
    EXPECT_EQ(hasCardBeenUp, GetParam().isCardShown);
}

INSTANTIATE_TEST_SUITE_P(
    , AnUpset,
    testing::Values(UpsetCase{.name = "PauseWithAnAdvertisement",
                              .upset = Session::Upset::Pause,
                              .adsFill = true,
                              .isCardShown = true},
                    UpsetCase{.name = "PauseWithoutOne", .upset = Session::Upset::Pause, .adsFill = false},
                    UpsetCase{.name = "PauseWithOneThatFailsToShow",
                              .upset = Session::Upset::Pause,
                              .adsFill = true,
                              .failsToDisplay = true},
                    UpsetCase{.name = "Resize", .upset = Session::Upset::Resize, .adsFill = true}),
    [](const testing::TestParamInfo<UpsetCase>& info) { return info.param.name; });

TEST_F(Playing, SkilledPlaysInAnUnreliableWorldNeverStickAndWinTwoInThree) {
    constexpr int kPlaysPerSession = 3;
    int plays = 0, wins = 0;
    for (const auto& [level, seed] : {std::pair{3, 1}, {8, 5}, {14, 2}, {20, 3}, {26, 4}}) {
        const Testing::TempFolder fresh;
        Session::Options options = Options(level, seed);
        options.app.dataFolder = fresh.Path();
        options.upsets = true;
        Session session(options);
        for (int i = 0; i < kPlaysPerSession; ++i) {
            const PlayRecord play = session.Play();
            ++plays;
            wins += play.result == "win";
            ASSERT_NE(play.result, "stuck") << "level " << play.level << ", seed " << seed;
            EXPECT_EQ(play.errors, 0);
        }
    }
    EXPECT_GE(3 * wins, 2 * plays) << wins << " of " << plays << " won";
}

TEST_F(Playing, ARestartResumesAtTheSavedLevel) {
    ExpectResult(Session(Options({})).Play(), "win");
    EXPECT_EQ(Session(Options({})).Play().level, 2);
}

TEST_F(Playing, ASeedRepeatsItsRunAndAnotherDoesNot) {
    const auto hashOf = [](uint64_t seed) {
        const Testing::TempFolder fresh;
        return Session({.app = {.dataFolder = fresh.Path(), .seed = seed}, .level = 14}).Play().hash;
    };
    EXPECT_EQ(hashOf(3), hashOf(3));
    EXPECT_NE(hashOf(3), hashOf(4));
}

}  // namespace
