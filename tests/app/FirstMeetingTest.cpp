// The first shot of each kind in the game, on the map where it is first met: played up to that shot by the
// skilled player, and then left alone with the blade put away, to see how long a new player has.
#include "game/blade/DynamicSlasher.h"
#include "game/bullet/DirectionBullet.h"
#include "game/bullet/ParabolBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/bullet/SplineBullet.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/flow/Constant.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/obstacle/TutorialTrigger.h"
#include "game/ui/GameLayer.h"
#include "game/ui/TutorialOverlay.h"
#include "playtest/Session.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Playtest::Session;

// A player reads the prompt and sees the shot, then moves the blade across it, and may miss once.
constexpr double kTimeToReadAndAnswer = 4.5;
constexpr double kTimeToAnswer = 3;

using IsOfKind = bool (*)(const Game::Bullet&);

template <class Kind>
bool Is(const Game::Bullet& shot) {
    return typeid(shot) == typeid(Kind);
}

// In real seconds.
struct Meeting {
    // From the prompt (the spotlight on the shot, or the shot itself where there is none) to its hit.
    double toRead = 0;
    // From the shot's slowing down before the blade to its hit.
    double toAnswer = 0;
    Game::ActionCode stroke = Game::ActionCode::Empty;
};

Game::Bullet* FirstShot(IsOfKind isOfKind) {
    for (Game::Bullet* shot :
         Game::LevelManager::Inst->currentMap->GetNode().GetAllInChildren<Game::Bullet>()) {
        if (Game::Lists(shot->targetTag, Game::Constant::TagPlayer) && isOfKind(*shot)) return shot;
    }
    return nullptr;
}

Meeting Meet(int level, uint64_t seed, IsOfKind isOfKind) {
    const Testing::TempFolder data;
    Session session({.app = {.dataFolder = data.Path(), .seed = seed}, .level = level});
    constexpr double kFrame = 1.0 / Session::kFramesPerSecond;
    Ref<Game::Bullet> shot;
    bool spotlit = false;
    std::optional<double> prompt, slowed;
    Meeting meeting;
    double now = 0;
    for (int frame = 0; frame < 120 * Session::kFramesPerSecond; ++frame, now += kFrame) {
        session.Step();
        const Game::GameManager* game = Game::GameManager::Inst.Get();
        if (!game || game->state == Game::GameState::Pause) continue;
        if (!shot && !prompt) {
            if (game->state != Game::GameState::Playing) break;
            shot = FirstShot(isOfKind);
            if (!shot) continue;
            session.SetPlayer("none");
            Game::Player().slashBehaviour->GetNode().SetActive(false);
            spotlit = shot->GetNode().Get<Game::TutorialTrigger>();
            if (const auto* arrow = dynamic_cast<const Game::DirectionBullet*>(shot.Get())) {
                meeting.stroke = arrow->direction;
            }
        }
        if (!prompt &&
            (!spotlit || (shot && game->gameLayer->tutorialOverlay->Target() == &shot->GetNode()))) {
            prompt = now;
        }
        if (shot && !slowed && shot->speed < shot->oriSpeed) slowed = now;
        if (Game::Player().health->value <= 0) {
            EXPECT_FALSE(shot) << "the shot hit";
            if (!prompt || !slowed) break;
            meeting.toRead = now - *prompt;
            meeting.toAnswer = now - *slowed;
            return meeting;
        }
    }
    ADD_FAILURE() << "the shot never hit";
    return meeting;
}

TEST(FirstMeetings, EachKindOfShotComesSlowlyEnoughToReadAndAnswer) {
    const struct {
        int level;
        const char* kind;
        IsOfKind isOfKind;
    } firsts[] = {
        {2, "straight", Is<Game::Bullet>},         {6, "with an arrow", Is<Game::DirectionBullet>},
        {8, "sent back", Is<Game::ReverseBullet>}, {10, "weaving", Is<Game::SplineBullet>},
        {12, "lobbed", Is<Game::ParabolBullet>},
    };
    for (const auto& first : firsts) {
        SCOPED_TRACE(fmt::format("level {}, {}", first.level, first.kind));
        const Meeting meeting = Meet(first.level, 1, first.isOfKind);
        RecordProperty(fmt::format("level_{}_read_s", first.level), fmt::format("{:.2f}", meeting.toRead));
        RecordProperty(fmt::format("level_{}_answer_s", first.level),
                       fmt::format("{:.2f}", meeting.toAnswer));
        EXPECT_GE(meeting.toRead, kTimeToReadAndAnswer);
        EXPECT_GE(meeting.toAnswer, kTimeToAnswer);
    }
}

TEST(FirstMeetings, TheFirstArrowAsksForTheSameStrokeOnEveryTry) {
    const Game::ActionCode first = Meet(6, 1, Is<Game::DirectionBullet>).stroke;
    EXPECT_NE(first, Game::ActionCode::Empty);
    for (const uint64_t seed : {2, 3, 4}) EXPECT_EQ(Meet(6, seed, Is<Game::DirectionBullet>).stroke, first);
}

}  // namespace
