/*
 * Runs the real program in a playtest session and gives tests the means to lay out a map, play it
 * and listen to its events. Stage turns lists of nodes into the YAML of a map, which Load hands to
 * the level manager. Restart starts the session and sets the speeds, and must come before whatever
 * reaches into the scene. Time passes through Step, which the waiting, tapping and slashing are
 * built on. An Ear records each event with its payload, for Heard and LastOf.
 */
#include "game/GameWorld.h"

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/blade/DynamicSlasher.h"
#include "game/blade/SwordController.h"
#include "game/character/CharacterDash.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterSwing.h"
#include "game/character/SplinePathMove.h"

#include <fmt/format.h>

namespace Game {

namespace {

// In the aim rectangle's units, which the fixture makes roomy enough for it.
constexpr float kStrokeHalfLength = 0.7f;
constexpr int kStrokeFrames = 14;
// Frames for the blade to catch up with a finger that has stopped.
constexpr int kFramesToSettle = 25;

// Against the sky, so that lifting the finger there taps nothing.
Vec2 RestingPoint() {
    return World::Current().GetScreen().Size() * Vec2(0.5f, 0.68f);
}

Node& Blade() {
    return *Player().slashBehaviour->sword;
}

}  // namespace

// The points are relative to the node, so the second one is a length: Run(10, 40) stands at 10 and
// ends at 30 in its own space. Doubled braces come out of the formatting as single ones.
std::string Stage::Run(float fromZ, float toZ) {
    return fmt::format(
        "{{base: prefabs/route/run, position: [0, 0, {}], "
        "components: {{SplinePath: {{points: [[0, 0, 0], [0, 0, {}]]}}}}}}",
        fromZ, toZ - fromZ);
}

std::string Stage::To(const std::string& kind, float z, float x) {
    return fmt::format("{{base: prefabs/route/{}, position: [{}, 0, {}]}}", kind, x, z);
}

// Without further components the list ends in a comma, which YAML allows.
std::string Stage::At(float z, const std::string& prefab, const std::string& components, float x) {
    return fmt::format("{{base: prefabs/{}, components: {{OnRoute: {{at: {}, side: {}}}, {}}}}}", prefab, z,
                       x, components);
}

// The map finds its route and enemies by these child names, and PropNode looks for Props, so the
// names must stay in step. An empty list gives empty brackets, which is a node without children.
std::string Stage::Yaml() const {
    return fmt::format(
        "components: {{Map: {{type: {}, checkPoint: ./Route, listEnemy: ./Enemies}}}}\n"
        "children:\n"
        "  Route: {{children: [{}]}}\n"
        "  Enemies: {{children: [{}]}}\n"
        "  Props: {{children: [{}]}}\n",
        static_cast<int>(type), fmt::join(route, ", "), fmt::join(enemies, ", "), fmt::join(props, ", "));
}

struct GameWorld::Ear : Object {
    void Hear(EventName eventName, const Payload& data) { heard[eventName].push_back(data); }

    std::map<EventName, std::vector<Payload>> heard;
};

// An empty stage is written under the file name of each real map, before the session starts, so
// whichever map the game asks for first is the small one.
GameWorld::GameWorld() {
    for (const auto& map : std::filesystem::directory_iterator(Testing::ContentFolder() + "/maps")) {
        extraContent.Write("maps" / map.path().filename(), Stage().Yaml());
    }
    Restart();
}

GameWorld::~GameWorld() {
    // The program ends first, so that errors logged while it shuts down count too.
    session.reset();
    for (const std::string& error : log.TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void GameWorld::Restart() {
    // The old program is gone before the new one opens the same data folder. What was saved there
    // carries over.
    session.reset();
    session.emplace(Playtest::Session::Options{.app = {.dataFolder = dataFolder.Path(),
                                                       .seed = 1,
                                                       .firstScene = "Game",
                                                       .extraContent = {extraContent.Path()}},
                                               .player = "none"});
    ear = std::make_unique<Ear>();
    // Relies on the event names being numbered without gaps from 0 and on this one being the last.
    // A name added after it would not be heard.
    for (int event = 0; event <= static_cast<int>(EventName::ToggleBGClicked); ++event) {
        EventCenter::RegisterEvent<&Ear::Hear>(static_cast<EventName>(event), *ear);
    }
    // The scene has to be loaded before the route and the blade panel can be reached below.
    Step();

    Route().splinePathMove->speed = Route().moveBehaviour->speed = kRunSpeed;
    Route().jumpBehaviour->speed = kJumpSpeed;
    Route().dashBehavior->speed = kDashSpeed;
    Route().swingBehaviour->speed = kSwingSpeed;
    Route().swingBehaviour->jumpTime = kHopTime;
    SwordController& controller = *Display().swordController;
    // Read before the next line overwrites the values.
    tunedAim = {controller.rangeMoveX, controller.rangeMoveY, controller.speed};
    controller.rangeMoveX = controller.rangeMoveY = controller.speed = 2;
}

void GameWorld::Load(const Stage& stage) {
    const auto map = World::Current().GetContent().Parse(stage.Yaml(), "Stage.yaml");
    // The same prefab goes into each slot, so the level number does not matter.
    std::ranges::fill(LevelManager::Inst->mapPrefab, std::dynamic_pointer_cast<Prefab>(map));
    // Cleared before loading, so that events raised by the loading itself are counted.
    ear->heard.clear();
    GameManager::Inst->LoadLevel();
    Step();
}

void GameWorld::StartPlay() {
    // A failed assertion leaves this function but not its caller, so a test goes on after it.
    ASSERT_TRUE(StepUntil([] { return Display().swordController->IsActiveAndEnabled(); }));
    Step();
    Tap(RestingPoint());
    ASSERT_NE(State(), GameState::Pause);
}

void GameWorld::Play(const Stage& stage, float runSpeed) {
    Route().splinePathMove->speed = Route().moveBehaviour->speed = runSpeed;
    Load(stage);
    StartPlay();
}

void GameWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Waiting before each frame keeps the number of frames independent of how long a scene
        // takes to load.
        World::Current().WaitForSceneLoad();
        session->GetApp().Step(kFrame);
    }
}

void GameWorld::StepSeconds(float realSeconds) {
    // Rounds, because a quotient just below a whole number would otherwise lose a frame.
    Step(static_cast<int>(std::lround(realSeconds / kFrame)));
}

bool GameWorld::StepUntil(const std::function<bool()>& condition, float realSeconds) {
    // A condition that already holds costs no frame. It is asked again after the loop, so it must
    // not change anything.
    for (float waited = 0; waited < realSeconds && !condition(); waited += kFrame) Step();
    return condition();
}

void GameWorld::Tap(const Vec2& screenPoint) {
    Input::Current().Tap(screenPoint);
    // One frame for the press and one for the release.
    Step(2);
}

void GameWorld::Slash(const Node& target, const Vec2& direction) {
    const SwordController& controller = *Display().swordController;
    // This many pixels of finger movement shift the aim by one unit.
    const float pixelsPerUnit = World::Current().GetScreen().dpi / controller.speed;
    const Vec3 fromGrip = Blade().Parent()->InverseTransformPoint(CenterOf(target));
    // Projects the target onto the plane in which the aim moves. With the target at (1, 0.5, 4)
    // from the grip and the plane at depth 2, the aim is (0.5, 0.25). The target must lie ahead of
    // the grip, as its depth is the divisor.
    const Vec2 aim = Vec2(fromGrip) * controller.targetVelocity.z / fromGrip.z;
    const Vec2 halfStroke = Normalized(direction) * kStrokeHalfLength;
    Collider& hitbox = Blade().Require<Collider>();
    Input& input = Input::Current();

    // Off during the wind-up, so that the blade cuts nothing on its way to the start.
    hitbox.SetEnabled(false);
    input.Press(RestingPoint());
    Step();
    // From wherever the press put the aim.
    const Vec2 start = RestingPoint() + (aim - halfStroke - Vec2(controller.targetVelocity)) * pixelsPerUnit;
    input.Move(start);
    Step(kFramesToSettle);

    const std::vector<Node*> piecesBefore = Pieces();
    // The finger crosses in 14 frames, ending half a stroke past the target. It then rests for up
    // to 25 more while the blade catches up. New pieces end the loop early.
    for (int frame = 1; frame <= kStrokeFrames + kFramesToSettle && Pieces() == piecesBefore; ++frame) {
        const float progress = Clamp01(static_cast<float>(frame) / kStrokeFrames);
        input.Move(start + 2 * progress * halfStroke * pixelsPerUnit);
        Step();
        // Comes after the step, so the first frame of the stroke still touches nothing.
        hitbox.SetEnabled(true);
    }
    // Released where it is, so that letting go adds no movement.
    input.Release(input.PointerPosition());
    Step();
}

float GameWorld::Reach() {
    return Blade().Require<BoxCollider>().center.z;
}

void GameWorld::PutInReach(Node& target) {
    // Moves the collider's middle, not the node's origin, to the point, since the two may differ.
    target.Translate(Blade().Parent()->TransformPoint(kForward * Reach()) - CenterOf(target));
    Physics::MarkTeleported(target);
}

Vec3 GameWorld::CenterOf(const Node& target) {
    // The target must have a collider in its tree.
    return target.GetInChildren<Collider>()->WorldBounds().Center();
}

Vec2 GameWorld::ScreenPointOf(const Vec3& point) {
    return Vec2(Player().camera->WorldToScreenPoint(point));
}

std::string GameWorld::StateOf(const Animator& animator) {
    return std::string(animator.NextState().empty() ? animator.CurrentState() : animator.NextState());
}

std::vector<Node*> GameWorld::Pieces() {
    std::vector<Node*> pieces = PlayZone::Inst->meshPool->Children();
    // Other nodes in the pool are left out. The list is a copy, so the pool keeps them.
    std::erase_if(pieces, [](const Node* node) { return !node->GetInChildren<MeshTarget>(); });
    return pieces;
}

int GameWorld::Heard(EventName eventName) const {
    // Asking for an event that was never raised adds an empty list and gives 0.
    return static_cast<int>(ear->heard[eventName].size());
}

const Payload& GameWorld::LastOf(EventName eventName) const {
    // Throws if the event has not been raised since the last Load, so check Heard first.
    return ear->heard[eventName].at(Heard(eventName) - 1);
}

}  // namespace Game
