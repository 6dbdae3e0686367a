// A fixture with the real Game scene and the real templates, on a small map that each test lays out. The
// movers' speeds are set here, so that no test depends on how the game is tuned. An error in the log that
// the test has not taken fails it.
#pragma once

#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/ActionController.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "playtest/Session.h"
#include "support/TestWorld.h"

namespace Game {

using Testing::kFrame;
using Testing::Near;

// The parts of a map, each entry a node in YAML. The route sets out from the origin along +Z.
struct Stage {
    std::vector<std::string> route{Run(0, 40)};
    std::vector<std::string> enemies;
    std::vector<std::string> props;
    MapType type = MapType::Normal;

    static std::string Run(float fromZ, float toZ);
    // `kind` is move, jump, dash or swing.
    static std::string To(const std::string& kind, float z, float x = 0);
    // A template under prefabs/ that stands on the route and faces the runner, with changes to its
    // components.
    static std::string At(float z, const std::string& prefab, const std::string& components = "",
                          float x = 0);

    std::string Yaml() const;
};

class GameWorld : public testing::Test {
protected:
    static constexpr float kRunSpeed = 4;
    static constexpr float kJumpSpeed = 5;
    static constexpr float kDashSpeed = 10;
    static constexpr float kSwingSpeed = 8;
    static constexpr float kHopTime = 1;

    // Level 1 of a new player is loaded, on an empty stage.
    GameWorld();
    ~GameWorld() override;

    // Starts the program anew on the same data folder.
    void Restart();
    // Makes this the map of every level, and loads the current level.
    void Load(const Stage& stage);
    // Waits for the blade panel and touches it.
    void StartPlay();
    // `Load` and `StartPlay`, with a run of this speed.
    void Play(const Stage& stage, float runSpeed = kRunSpeed);

    void Step(int frames = 1);
    void StepSeconds(float realSeconds);
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float realSeconds = 20);

    void Tap(const Vec2& screenPoint);
    void TapOn(const Node& target) { Tap(ScreenPointOf(CenterOf(target))); }
    // Drags the finger across the place where the target is, in a direction of the screen. Only this stroke
    // touches anything; the wind-up does not. It returns when the blade is through or pieces have appeared.
    void Slash(const Node& target, const Vec2& direction);
    // How far from the grip the middle of the blade's hitbox is.
    static float Reach();
    // Moves a target straight before the blade.
    static void PutInReach(Node& target);

    // The middle of the node's collider.
    static Vec3 CenterOf(const Node& target);
    static Vec2 ScreenPointOf(const Vec3& point);
    // The state that the animator is in or is fading to.
    static std::string StateOf(const Animator& animator);

    static GameState State() { return GameManager::Inst->state; }
    static GameLayer& Display() { return *GameManager::Inst->gameLayer; }
    static ActionController& Route() { return *Player().actionController; }
    static Node& MapNode() { return LevelManager::Inst->currentMap->GetNode(); }
    static Ref<Node> EnemyNode(int index = 0) {
        return &LevelManager::Inst->currentMap->listEnemy->Child(index);
    }
    static Ref<Node> PropNode(int index = 0) { return &MapNode().Find("Props")->Child(index); }
    // The roots of the cut pieces.
    static std::vector<Node*> Pieces();

    // How often the event has been raised since the last `Load`, and what it carried the last time.
    int Heard(EventName eventName) const;
    const Payload& LastOf(EventName eventName) const;

    // The blade panel's aim rectangle and drag sensitivity as the game sets them, before the fixture
    // widens them.
    struct AimTuning {
        float rangeMoveX = 0, rangeMoveY = 0, speed = 0;
    } tunedAim;

    Testing::LogCapture log;
    Testing::TempFolder dataFolder;
    Testing::TempFolder extraContent;
    std::optional<Playtest::Session> session;

private:
    struct Ear;

    std::unique_ptr<Ear> ear;
};

}  // namespace Game
