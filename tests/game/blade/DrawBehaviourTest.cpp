/*
 * Drives a drawing panel with a simulated finger, frame by frame, and checks which slash
 * directions end up in the player's action queue. Strokes are recognised on other threads, so a
 * test drags first, then waits until the panel is no longer recognising, and only then reads and
 * empties the queue. Other cases look at the drawn line and the blade, at destroying the panel
 * while an answer is pending, and at starting play in a loaded level.
 */
#include "game/blade/DrawBehaviour.h"

#include "BareStage.h"
#include "engine/input/Input.h"
#include "engine/ui/Polyline.h"
#include "game/GameWorld.h"
#include "support/Awaiting.h"

#include <atomic>
#include <thread>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ActionCode;

class DrawingPanel : public BareStage {
protected:
    DrawingPanel() { Step(); }

    void Press() {
        finger = {270, 480};
        Input::Current().Press(finger);
        Step();
    }

    // Moves a little each frame, and never quite straight.
    void Drag(const Vec2& way, int frames = 12) {
        const Vec2 step = Normalized(way) * 14.0f;
        for (int i = 0; i < frames; ++i) {
            // Each frame goes 14 pixels along the way and at most 0.2 * 14 = 2.8 to the side. The
            // finger's place is kept, so a second Drag goes on from where the first ended.
            finger += step + Vec2(-step.y, step.x) * (0.2f * std::sin(static_cast<float>(i) * 1.3f));
            Input::Current().Move(finger);
            Step();
        }
    }

    void Release() {
        Input::Current().Release(finger);
        Step();
    }

    // Waits for the recogniser, and empties the character's queue.
    std::vector<ActionCode> TakeQueued() {
        // Steps of zero length let the panel run while the threads work, yet add no game time that
        // could pass for a pause in the stroke.
        EXPECT_TRUE(Testing::StepWithin(
            Testing::Awaiting::RealSeconds("the recogniser's answers", 60),
            [&] { return !panel->IsRecognizing(); }, [&] { world.Step(0); }));
        std::vector<ActionCode> codes;
        for (const ActionInfo& action : Player().listAction) codes.push_back(action.code);
        Player().ClearAction();
        return codes;
    }

    // Built after the base constructor has registered the components and made the player, and
    // before this class's constructor takes the first step.
    Ref<DrawBehaviour> panel = Build(R"(
components: {Canvas: {}, CanvasScaler: {}}
children:
  Eye: {components: {Camera: {}}}
  Blade: {active: false}
  Panel:
    components:
      Image: {color: "#0000"}
      DrawBehaviour: {cameraTrail: /Eye, blade: /Blade, line: ./Line, recognizer: config/slash_patterns, isDetect: true}
    children: {Line: {components: {Polyline: {}}}}
)")
                                   .GetInChildren<DrawBehaviour>();
    Vec2 finger{};
};

TEST_F(DrawingPanel, QueuesTheDirectionOfEachStroke) {
    // Screen y grows upwards, so {0, -1} is a stroke from top to bottom and {1, -1} one from top
    // left to bottom right.
    const std::pair<Vec2, ActionCode> strokes[] = {
        {{0, -1}, T_to_B},  {{0, 1}, B_to_T},     {{1, -1}, TL_to_BR}, {{1, 0}, L_to_R},
        {{1, 1}, BL_to_TR}, {{-1, -1}, TR_to_BL}, {{-1, 0}, R_to_L},   {{-1, 1}, BR_to_TL},
    };
    for (const auto& [way, code] : strokes) {
        Press();
        Drag(way);
        Release();
        EXPECT_THAT(TakeQueued(), ElementsAre(code));
    }
}

TEST_F(DrawingPanel, SplitsAtACorner) {
    Press();
    Drag({1, 0});
    Drag({0, -1});
    // The finger is still down: the corner alone has to hand over the first stroke. The second
    // comes only with the lift.
    EXPECT_THAT(TakeQueued(), ElementsAre(L_to_R));
    Release();
    EXPECT_THAT(TakeQueued(), ElementsAre(T_to_B));
}

TEST_F(DrawingPanel, SplitsAtAPauseUnlessTheStrokeIsShort) {
    Press();
    Drag({0, 1}, 3);
    // Three frames make about 42 pixels, too short for the pause to yield a slash. After six
    // frames more, a pause of 0.1 seconds is enough.
    StepSeconds(0.2f);
    EXPECT_THAT(TakeQueued(), IsEmpty());
    Drag({0, 1}, 6);
    StepSeconds(0.1f);
    EXPECT_THAT(TakeQueued(), ElementsAre(B_to_T));

    // The finger lifts where it paused, which leaves a stroke of one point.
    Release();
    EXPECT_THAT(TakeQueued(), IsEmpty());
}

TEST_F(DrawingPanel, LiftingTheFingerKeepsOnlyTheFirstQueuedSlash) {
    Player().listAction = {{T_to_B}, {B_to_T}};
    Press();
    Drag({1, 0});
    Release();
    // B_to_T, the second of the two that were waiting, is dropped, and the new stroke's answer
    // lands behind the first.
    EXPECT_THAT(TakeQueued(), ElementsAre(T_to_B, L_to_R));
}

TEST_F(DrawingPanel, DrawsTheStrokeAndShowsTheBladeEvenWithoutDetecting) {
    panel->isDetect = false;
    Press();
    Drag({1, 0});
    EXPECT_TRUE(panel->blade->IsActive());
    ASSERT_GT(panel->line->points.size(), 9u);
    // The line's points are shares of the 540 by 960 window. Twelve frames to the right bring x to
    // 270 + 12 * 14 = 438, which is stored as about 0.81.
    EXPECT_TRUE(Testing::Near(Vec3(panel->line->points.back(), 0), Vec3(finger / Vec2(540, 960), 0)));
    Release();
    EXPECT_FALSE(panel->blade->IsActive());
    EXPECT_THAT(panel->line->points, IsEmpty());
    EXPECT_THAT(TakeQueued(), IsEmpty());
}

TEST_F(DrawingPanel, CanLeaveARecognisedStrokeShowing) {
    panel->clearNotRecognizedLines = true;
    // The wavering drag has to pass at 0.8 and to miss at a full 1, and its line stays only when
    // it passes.
    for (const float score : {0.8f, 1.0f}) {
        panel->scoreToAccept = score;
        Press();
        Drag({1, 0});
        Release();
        const bool accepted = !TakeQueued().empty();
        EXPECT_EQ(accepted, score < 1);
        EXPECT_EQ(!panel->line->points.empty(), accepted);
    }
}

// Answers only when told to.
class HeldRecognizer : public Services::GestureRecognizer {
public:
    DrawBehaviour::Result Recognize(const Services::StrokeSet&, bool) const override {
        // Blocks the calling thread until the flag is true. If it is set already, the wait returns
        // at once, so it does not matter which thread gets there first.
        released.wait(false);
        answered = true;
        return Services::Recognition{"Vertical", 1};
    }

    std::atomic<bool> released = false;
    mutable std::atomic<bool> answered = false;
};

TEST_F(DrawingPanel, JoinsItsThreadsWhenItGoes) {
    const auto held = std::make_shared<HeldRecognizer>();
    panel->recognizer = held;
    Press();
    Drag({0, 1});
    Release();
    ASSERT_TRUE(panel->IsRecognizing());

    // The release comes from another thread because destroying the panel holds this one until the
    // recogniser returns. Had the panel not waited, `answered` could still be false below. The
    // late answer must not reach the queue.
    const std::jthread releaser([&] {
        held->released = true;
        held->released.notify_all();
    });
    panel->GetNode().DestroyNow();
    EXPECT_TRUE(held->answered);
    EXPECT_THAT(Player().listAction, IsEmpty());
}

using DrawingPanelInALevel = GameWorld;

TEST_F(DrawingPanelInALevel, TheFirstDragStartsPlayAndLaterOnesDoNot) {
    const auto overlay = World::Current().GetContent().Parse(R"(
components:
  Canvas: {sortOrder: 10}
  Image: {color: "#0000"}
  Polyline: {}
  DrawBehaviour: {cameraTrail: ./Eye, blade: ./Blade, line: ., recognizer: config/slash_patterns}
children: {Eye: {active: false, components: {Camera: {}}}, Blade: {}}
)",
                                                             "Overlay.yaml");
    Load({});
    Instantiate(std::dynamic_pointer_cast<Prefab>(overlay));
    Tap({270, 480});
    EXPECT_EQ(State(), GameState::Pause);

    for (int drag = 0; drag < 2; ++drag) {
        // Pressed and lifted 100 pixels apart with no frame between, which still has to count as a
        // drag. The event count stays at 1 in the second round, as only the first drag starts the
        // level.
        Input::Current().Press({270, 480});
        Input::Current().Release({370, 480});
        Step(2);
        EXPECT_EQ(State(), GameState::Playing);
        EXPECT_EQ(Heard(EventName::StartLevel), 1);
    }
    StepSeconds(0.5f);
    EXPECT_GT(Player().GetNode().Position().z, 1);
}

}  // namespace
}  // namespace Game
