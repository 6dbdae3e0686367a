/*
 * Sends a player along short routes of runs, jumps, dashes, moves and swings in a world stepped
 * frame by frame, and checks place, facing, animation, camera, sounds and outcome. Progress is
 * read from Route().checkPointIdx, which rises as a leg ends; StepToCheckPoint steps until it
 * reaches a given value. The swing fixture builds on this with a run to the edge and a tap on the
 * prompt, and a further one compares a second jump or swing with the first. A level has to be
 * loaded by Play or Load before the helpers are used, as they reach player, cameras and display
 * through shared objects.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Slider.h"
#include "game/GameWorld.h"
#include "game/camera/CameraController.h"
#include "game/character/Rope.h"
#include "game/character/SplinePathMove.h"
#include "game/level/HookObject.h"
#include "game/ui/HitTargetFX.h"

namespace Game {
namespace {

class Running : public GameWorld {
protected:
    static Vec3 Place() { return Player().GetNode().Position(); }
    static CameraController& Cameras() { return *PlayZone::Inst->cameraController; }
    // A shake shows as a positive noise gain on the first-person camera, so this reads the
    // camera's state and not its movement.
    static bool IsShaking() { return Cameras().FPSCamera->noise.amplitudeGain > 0; }

    // Returns the game time that it took.
    float StepToCheckPoint(int index) {
        // The difference is taken in double and narrowed only at the end, so a large clock value
        // costs no precision.
        const double start = Time::Now();
        // The comparison is >= so that passing more than one check point in a frame still ends the
        // wait.
        EXPECT_TRUE(StepUntil([&] { return Route().checkPointIdx >= index; }));
        return static_cast<float>(Time::Now() - start);
    }
};

TEST_F(Running, EachLegTakesItsLengthAtItsMoversSpeed) {
    Play({.route = {Stage::Run(0, 4), Stage::To("jump", 9), Stage::To("dash", 19), Stage::To("move", 23),
                    Stage::Run(25, 33)}});
    // The first run ends at 4 and the others add 5, 10, 4 and 8, which makes 31. The last run
    // starts at 25 while the move ends at 23, and those 2 units are left out.
    EXPECT_NEAR(Route().totalDistance, 4 + 5 + 10 + 4 + 8, 0.01f) << "the gap before a run does not count";
    StepToCheckPoint(1);
    // Each row has the state during a leg, its duration and where the player stands once it is
    // over. The move to 23 is listed with 25 because finishing it already puts the player at the
    // start of the next run.
    const std::tuple<const char*, float, float> legs[] = {{"Jump", 5 / kJumpSpeed, 9},
                                                          {"Dash", 10 / kDashSpeed, 19},
                                                          {"Run", 4 / kRunSpeed, 25},
                                                          {"Run", 8 / kRunSpeed, 33}};
    for (const auto& [animation, seconds, end] : legs) {
        SCOPED_TRACE(end);
        // The wait before this stops as soon as the index rises, so the state read here belongs to
        // the leg that has just begun.
        EXPECT_EQ(StateOf(*Player().animator), animation);
        // Legs end on whole frames, so the time can differ from length over speed by a few of
        // them.
        EXPECT_NEAR(StepToCheckPoint(Route().checkPointIdx + 1), seconds, 3 * kFrame);
        EXPECT_TRUE(Near(Place(), {0, 0, end}, 0.2f));
    }
    StepSeconds(1);
    EXPECT_EQ(Heard(EventName::WinLevel), 1);
    // Loading again has to take the distance covered back to zero, or the next level would start
    // with progress.
    Load({});
    EXPECT_EQ(Route().currentDistance, 0);
}

// From index 2 on, the six legs of all kinds start and end at z = 2. Such a leg has no direction
// and no duration to divide by, so the player must keep both place and facing, and the route must
// still move on by one leg a frame until it is won.
TEST_F(Running, LegsOfNoLengthEachTakeAFrame) {
    Play({.route = {Stage::Run(0, 1), Stage::To("move", 2), Stage::To("move", 2), Stage::To("dash", 2),
                    Stage::To("jump", 2), Stage::To("jump", 2), Stage::Run(2, 2), Stage::To("move", 2)}});
    StepToCheckPoint(2);
    for (int index = 2; index < 8; ++index) {
        // Checked before each step: a leg skipped within one frame, or one that takes two, would
        // put the index out of line with the loop.
        ASSERT_EQ(Route().checkPointIdx, index);
        Step();
        EXPECT_TRUE(Near(Place(), {0, 0, 2}));
        EXPECT_TRUE(Near(Player().GetNode().Forward(), kForward));
    }
    EXPECT_EQ(Heard(EventName::WinLevel), 1);
}

TEST_F(Running, JumpsAndDashesTurnTowardsTheRunAfterThem) {
    // This run leaves the end of the leg before it along x, a quarter turn from the forward
    // direction along z.
    const std::string runToTheRight =
        "{base: prefabs/route/run, position: [0, 0, 11], "
        "components: {SplinePath: {points: [[0, 0, 0], [9, 0, 0]]}}}";
    for (const std::string kind : {"jump", "dash"}) {
        SCOPED_TRACE(kind);
        Play({.route = {Stage::Run(0, 1), Stage::To(kind, 11), runToTheRight}});
        // The leg goes from z = 1 to z = 11, so 6 is its middle. There a jump is in the air and
        // has made half of the 90 degree turn, 45, while a dash still faces straight ahead.
        ASSERT_TRUE(StepUntil([] { return Place().z > 6; }));
        EXPECT_EQ(Place().y > 1, kind == "jump");
        EXPECT_NEAR(Angle(Player().GetNode().Forward(), kForward), kind == "jump" ? 45 : 0, 3);
        // With 0.3 units left, both kinds must have turned well towards x, so the dash makes its
        // turn late in the leg.
        ASSERT_TRUE(StepUntil([] { return Place().z > 10.7f; }));
        EXPECT_GT(Player().GetNode().Forward().x, 0.5f);
    }
}

TEST_F(Running, OnlyTheLastOfARowOfJumpsShakesTheView) {
    Play({.route = {Stage::Run(0, 1), Stage::To("jump", 4), Stage::To("jump", 7), Stage::Run(7, 20)}});
    // Index 2 means that the first jump is over and the second begins. A landing is heard for
    // both, but the view stays still between them.
    StepToCheckPoint(2);
    EXPECT_FALSE(IsShaking());
    StepToCheckPoint(3);
    StepSeconds(0.2f);
    EXPECT_TRUE(IsShaking());
    EXPECT_EQ(Heard(EventName::MainJump), 2);
    EXPECT_EQ(Heard(EventName::Landing), 2);

    // The first shake is already 0.2 s old here. At the next check it would be 0.4 s old and over,
    // so shaking that goes on can only come from the second, which is over in its turn 0.4 s after
    // its own start.
    Cameras().ShakeForLanding();
    StepSeconds(0.2f);
    EXPECT_TRUE(IsShaking()) << "a new shake replaces the end of the one before";
    StepSeconds(0.2f);
    EXPECT_FALSE(IsShaking());
}

TEST_F(Running, OneWhoDiesInTheAirLandsButNeverWins) {
    Play({.route = {Stage::Run(0, 1), Stage::To("jump", 4), Stage::Run(4, 5)}});
    StepToCheckPoint(1);
    // The damage comes at the start of the jump. The four seconds that follow leave time to land
    // at 4 and to show that the player doesn't go on to 5, where the level would be won.
    Player().health->TakeDame(1000);
    StepSeconds(4);
    EXPECT_TRUE(Near(Place(), {0, 0, 4}));
    EXPECT_EQ(StateOf(*Player().animator), "Die");
    EXPECT_EQ(Heard(EventName::WinLevel), 0);
    EXPECT_EQ(Heard(EventName::LoseLevel), 1);
}

TEST_F(Running, TheRunFollowsItsSpeedOffsetAndTheTimeScaleAndFillsTheBar) {
    Play({.route = {Stage::Run(0, 10)}});
    // Adding minus half the speed leaves half of it, and the time scale halves it again.
    // StepSeconds counts real time, so 4 s give 4 * 0.5 * 0.5 = 1 second's worth of running, which
    // is kRunSpeed units.
    Route().splinePathMove->tempSpeed = -kRunSpeed / 2;
    Time::SetScale(0.5f);
    StepSeconds(4);
    EXPECT_NEAR(Place().z, kRunSpeed, 0.2f);
    // The route is 10 units long, so the bar's value is z / 10.
    EXPECT_NEAR(Display().progressBar->Value(), Place().z / 10, 0.01f);
}

TEST_F(Running, ALevelOpensInThirdPersonAndIsReadyInFirst) {
    const auto gapTo = [](const VirtualCamera& camera) {
        return glm::distance(Player().camera->GetNode().Position(), camera.GetNode().Position());
    };
    Play({});
    // The second load follows a level already in play, so the view also has to come back from
    // first person to third.
    Load({});
    EXPECT_LT(gapTo(*Cameras().TPSCamera), 0.01f);
    StepSeconds(1);
    // After a second the camera is away from both ends, which shows that it is still on its way.
    // Starting play then has to put it in first person at once.
    EXPECT_GT(gapTo(*Cameras().TPSCamera), 0.1f);
    EXPECT_GT(gapTo(*Cameras().FPSCamera), 0.01f);
    StartPlay();
    EXPECT_LT(gapTo(*Cameras().FPSCamera), 0.01f);
}

class RopeSwing : public Running {
protected:
    static HitTargetFX& Prompt() { return *Display().hitTargetFX; }
    static const std::vector<Vec3>& RopePoints() { return Player().rope->Require<LineRenderer>().points; }

    // Stops ten frames into the swing leg, when the prompt is up and the catch has not been made.
    // A route passed in needs its swing as the second leg, since the wait is for index 1.
    void RunToTheEdge(std::vector<std::string> route = {Stage::Run(0, 1), Stage::To("swing", 9),
                                                        Stage::Run(9, 30)}) {
        Play({.route = std::move(route)});
        StepToCheckPoint(1);
        Step(10);
    }

    void Catch() {
        // Guards the dereference below: with no target, there is no point on the screen to tap.
        ASSERT_TRUE(Prompt().Target());
        Tap(ScreenPointOf(Prompt().Target()->Position()));
    }
};

TEST_F(RopeSwing, TheHookHangsHalfwayAboveTheConnectPointAndFacesIt) {
    Load({.route = {Stage::Run(0, 1),
                    "{base: prefabs/route/swing, components: {SwingCheckPoint: {hookHeight: 3}}, "
                    "children: {From: {position: [4, 2, 6]}}}",
                    Stage::Run(0, 1)}});
    const Node& hook = MapNode().GetInChildren<HookObject>()->GetNode();
    // The hook's x and z, 2 and 3, are half of From's 4 and 6. Its y of 5 is From's 2 plus the
    // hookHeight of 3.
    EXPECT_TRUE(Near(hook.Position(), {2, 5, 3}));
    // The expected direction has no y part: the hook stays level although it hangs above.
    EXPECT_TRUE(Near(hook.Forward(), Normalized(Vec3(2, 0, 3))));
}

TEST_F(RopeSwing, ACatchSwingsAcrossAndOnlyTheFirstIsTaught) {
    // The order matters: the second pass relies on the first having been played, after which time
    // is slowed less and the tap text stays hidden.
    for (const bool isFirst : {true, false}) {
        RunToTheEdge();
        EXPECT_FLOAT_EQ(Time::Scale(), isFirst ? 0.15f : 0.35f);
        EXPECT_EQ(Prompt().tapText->IsActiveInHierarchy(), isFirst);
        Catch();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Prompt().GetNode().IsActive());
        EXPECT_FALSE(RopePoints().empty());

        StepToCheckPoint(2);
        EXPECT_TRUE(Near(Place(), {0, 0, 9}, 0.01f));
        // The rope is drawn only during the swing, so its points are gone once the leg ends.
        EXPECT_TRUE(RopePoints().empty());
        EXPECT_EQ(Heard(EventName::MainRopeSwing), 1);
        StepSeconds(2);
        EXPECT_EQ(Heard(EventName::Landing), 1);
        EXPECT_EQ(State(), GameState::Playing);
        Restart();
    }
}

TEST_F(RopeSwing, MissedCatchFalls) {
    RunToTheEdge();
    const double start = Time::Now();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Ending; }));
    // Time::Now runs on game time, which the prompt slows, so the wait lasts longer than 2 s in
    // real time.
    EXPECT_NEAR(Time::Now() - start, 2, 0.05);
    EXPECT_EQ(StateOf(*Player().animator), "Falling");
    EXPECT_FALSE(Prompt().GetNode().IsActive());
    // The loss is announced between 1.4 and 1.6 s after the fall begins. A fall raises LoseLevel
    // but not MainDeath.
    StepSeconds(1.4f);
    EXPECT_EQ(Heard(EventName::LoseLevel), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(EventName::LoseLevel), 1);
    EXPECT_EQ(Heard(EventName::MainDeath), 0);
}

TEST_F(RopeSwing, EachSwingHasItsOwnTimeOutWhichOutlastsTheHop) {
    RunToTheEdge({Stage::Run(0, 1), Stage::To("swing", 9), Stage::To("swing", 17), Stage::Run(17, 30)});
    Catch();
    StepToCheckPoint(2);
    const double start = Time::Now();
    // A missed catch ends play after 2 s, so 1.8 s is just inside the limit. Had the time out
    // counted on from the first swing, it would have run out here. The wait is on the game clock
    // because StepSeconds would count slowed time as real.
    ASSERT_TRUE(StepUntil([&] { return Time::Now() > start + 1.8; }));
    ASSERT_EQ(State(), GameState::Playing);
    Catch();
    StepToCheckPoint(3);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(RopeSwing, TheDeadThrowNoRope) {
    RunToTheEdge();
    // The prompt is still up after the death, so the tap goes through and has to be ignored by the
    // player.
    Player().health->TakeDame(1000);
    Catch();
    EXPECT_TRUE(RopePoints().empty());
    EXPECT_EQ(StateOf(*Player().animator), "Die");
}

class Rows : public RopeSwing {
protected:
    // The left hand above its shoulder, as while it holds a rope.
    static bool ArmIsRaised() {
        const Node& hand = *Player().GetNode().Find("Model/**/HandL");
        return hand.Position().y > hand.Parent()->Parent()->Position().y;
    }
};

TEST_F(Rows, EachJumpOrSwingLooksAndSoundsLikeTheFirst) {
    struct Row {
        std::string kind;
        std::string state;
        // Each is heard once for each jump or swing, by the time it lands.
        std::vector<EventName> cues;
        // How long a swing's hop lasts before the catch, in real time. A quick catch finds the arm still
        // letting go of the last rope.
        float hop = 0;
    };
    const std::vector<EventName> ropeCues{EventName::MainRopeSwing, EventName::MainRopePull};
    const Row rows[] = {{"jump", Constant::StateJump, {EventName::Landing}},
                        {"swing", Constant::StateRopeThrow, ropeCues, 0.5f},
                        {"swing", Constant::StateRopeThrow, ropeCues, 0.05f}};
    for (const auto& [kind, state, cues, hop] : rows) {
        SCOPED_TRACE(kind + " " + std::to_string(hop));
        Play({.route = {Stage::Run(0, 1), Stage::To(kind, 9), Stage::To(kind, 17), Stage::Run(17, 30)}});
        StepToCheckPoint(1);
        for (int action = 1; action <= 2; ++action) {
            SCOPED_TRACE(action);
            if (kind == "swing") {
                StepSeconds(hop);
                // After 0.5 s the arm has had time to come down. With a hop of 0.05 s it may still
                // be up, so nothing is claimed for that row.
                if (hop > 0.3f) {
                    EXPECT_FALSE(ArmIsRaised()) << "the hop sets out as the first did";
                }
                Catch();
            }
            int framesInAnotherState = 0;
            // Reads the state before stepping, so the leg's first frame counts too. The limit of
            // 600 frames keeps a leg that never ends from hanging the test.
            for (int frame = 0; frame < 600 && Route().checkPointIdx == action; ++frame) {
                framesInAnotherState += StateOf(*Player().animator) != state;
                Step();
            }
            EXPECT_EQ(framesInAnotherState, 0);
            // The counts run on over both actions, so each cue must have been heard once after the
            // first and twice after the second.
            for (const EventName cue : cues)
                EXPECT_EQ(Heard(cue), action) << "event " << static_cast<int>(cue);
        }
        StepSeconds(0.5f);
        EXPECT_EQ(StateOf(*Player().animator), Constant::StateRun);
        EXPECT_FALSE(ArmIsRaised());
        Restart();
    }
}

TEST_F(RopeSwing, TheRopeFliesOutWithAWaveIsPulledStraightAndGoes) {
    Rope& rope = Player().rope->Require<Rope>();
    // A hand of the test's own lets it be moved below without an animated model pulling it
    // elsewhere.
    rope.hand = &Node::Create("Hand");
    rope.resolution = 3;
    rope.ConnectRatio = rope.PullRatio = 1;
    rope.variability = 0.5f;
    // With the other curves at zero, sideways movement can come only from this one and shows in x.
    rope.StartCurve = Curve::Constant(2);
    rope.StartYCurve = rope.StartZCurve = rope.EndCurve = Curve::Constant(0);

    rope.StartGrapple({0, 0, 8}, 0.6f);
    StepSeconds(0.15f);
    ASSERT_EQ(RopePoints().size(), 3u);
    // The end has covered 2 of the 8 units. By 0.35 s it is at the target and its offset has
    // shrunk from 1 to 0.5.
    EXPECT_TRUE(Near(RopePoints()[2], {1, 0, 2}));
    StepSeconds(0.2f);
    EXPECT_TRUE(Near(RopePoints()[2], {0.5f, 0, 8}));
    rope.hand->SetPosition({0, 2, 0});
    StepSeconds(0.1f);
    // At 0.45 s the rope is straight and follows the hand: the middle of (0, 2, 0) and (0, 0, 8)
    // is (0, 1, 4). At 0.65 s the duration of 0.6 s is over and no points are left.
    EXPECT_TRUE(Near(RopePoints()[1], {0, 1, 4}));
    StepSeconds(0.2f);
    EXPECT_TRUE(RopePoints().empty());

    // A duration of zero must finish within a frame and leave no rope behind.
    rope.StartGrapple({0, 0, 8}, 0);
    Step();
    EXPECT_TRUE(RopePoints().empty());
}

}  // namespace
}  // namespace Game
