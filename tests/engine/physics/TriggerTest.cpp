/*
 * Moves trigger colliders by setting their nodes and checks which enter events the probes receive,
 * and in what order. A move counts as a path through space from one physics step to the next, so
 * much of this is about things met on the way and not at either end. Tests therefore run one step
 * first to fix the starting place, then move and step again. The rest covers who hears an event,
 * when it may repeat and what listeners may do meanwhile.
 */
#include "engine/physics/PhysicsFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends in a comma so that a collider's text can follow.
const std::string kKinematic = "RigidBody: {isKinematic: true}, ";
const std::string kBall = "SphereCollider: {radius: 0.05, isTrigger: true}";
const std::string kSheet = "BoxCollider: {size: [0.002, 1, 1], isTrigger: true}";
const std::string kBlade = "BoxCollider: {center: [0, 0, 0.7], size: [0.01, 0.08, 1.4], isTrigger: true}";

class Trigger : public Testing::PhysicsFixture {
protected:
    // The whole move falls into a single step, however long it is.
    void MoveAndStep(Node& node, const Vec3& position) {
        node.SetPosition(position);
        PhysicsSteps();
    }
};

TEST_F(Trigger, SweptRightAcrossAThinTargetReportsItOnce) {
    Node& blade = Make("Blade", {-3, 0, 80}, kKinematic + kBlade);
    Node& sheet = Make("Sheet", {0.123f, 0, 80.7f}, kSheet);
    PhysicsSteps();
    // A jump of 6 units over a sheet 0.002 thick. The two overlap neither before nor after, so
    // only the path between can find it. The further steps show that it isn't reported again.
    MoveAndStep(blade, {3, 0, 80});
    PhysicsSteps(3);
    EXPECT_THAT(ProbeOn(blade).entered, ElementsAre("Sheet"));
    EXPECT_THAT(ProbeOn(sheet).entered, ElementsAre("Blade"));
}

TEST_F(Trigger, ASwingMeetsWhatLiesInItsArcInOrderAndNothingElse) {
    Node& blade = Make("Blade", {}, kKinematic + kBlade);
    // Made in the opposite order to the one in which the blade meets them, so the expected order
    // can only come from the time of contact.
    Make("Late", FromEuler({0, 50, 0}) * kForward, kBall);
    Make("Early", FromEuler({0, -50, 0}) * kForward, kBall);
    // The blade ends at 1.4. This ball reaches in to 1.43 - 0.05 = 1.38 and is hit, while the next
    // reaches only to 1.42.
    Make("AtTheTip", {0, 0, 1.43f}, kBall);
    Make("OutOfReach", {0, 0, 1.47f}, kBall);
    // The ball's underside is at 0.06 and the blade's upper side at 0.04.
    Make("Above", {0, 0.11f, 1}, kBall);
    Make("Behind", {0, 0, -0.5f}, kBall);
    blade.SetEuler({0, -80, 0});
    PhysicsSteps();
    // The turn has to be followed as an arc. On a straight line between its two ends the tip would
    // pass at z = 0.24, far short of its real reach.
    blade.SetEuler({0, 80, 0});
    PhysicsSteps();
    EXPECT_THAT(ProbeOn(blade).entered, ElementsAre("Early", "AtTheTip", "Late"));
}

TEST_F(Trigger, TwoMoversMeetOnlyWhenTheyAreThereTogether) {
    Node& shot = Make("Shot", {-2, 0, 0}, kKinematic + kBall);
    Node& onTime = Make("OnTime", {0, -2, 0}, kKinematic + kBall);
    Node& late = Make("Late", {0, 0, -3.5f}, kKinematic + kBall);
    PhysicsSteps();
    onTime.SetPosition({0, 2, 0});
    // The shot is at the origin halfway through the step, together with OnTime. Late gets there
    // after 3.5 / 4 of the step, when the shot is already at x = 1.5. Their paths cross, but they
    // do not meet.
    late.SetPosition({0, 0, 0.5f});
    MoveAndStep(shot, {2, 0, 0});
    EXPECT_THAT(ProbeOn(shot).entered, ElementsAre("OnTime"));
}

TEST_F(Trigger, ASlashOutAndBackBetweenTwoSlowStepsCountsOnceAtTheNextStep) {
    Node& blade = Make("Blade", {-1, 0, 0}, kKinematic + kBlade);
    Make("Sheet", {0, 0, 0.7f}, kSheet);
    // A frame now adds 0.0025 s, so eight of them make one physics step and the four below make
    // none.
    Time::SetScale(0.15f);
    // The blade ends where it began, so comparing its places at the two steps would show no
    // motion. The path in between has to be remembered, and crossing twice still counts once.
    for (const float x : {-1, 1, -1, -1}) {
        blade.SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_THAT(ProbeOn(blade).entered, IsEmpty());
    Step(20);
    EXPECT_THAT(ProbeOn(blade).entered, ElementsAre("Sheet"));
}

TEST_F(Trigger, TeleportsAndNewcomersMeetNothingOnTheWay) {
    Node& runner = Node::Create("Runner");
    Node& ball = Make("Ball", {}, kKinematic + kBall, &runner);
    Make("Passed", {1, 0, 0}, kSheet);
    Make("Goal", {2, 0, 0}, kSheet);
    PhysicsSteps();
    // A jump this long is taken for a teleport by itself, both out and back, so the sheets at 1
    // and 2 are not reported.
    MoveAndStep(runner, {10000, 0, 0});
    MoveAndStep(runner, {0, 0, 0});
    // Marked before the move. The path over Passed is then ignored, but Goal is met because the
    // ball ends up in it.
    Physics::MarkTeleported(runner);
    MoveAndStep(runner, {2, 0, 0});
    // It had no place at the last step, so the ball's move across it does not count. On the way
    // back it is known and is reported.
    Make("Newcomer", {3, 0, 0}, kSheet);
    MoveAndStep(runner, {4, 0, 0});
    EXPECT_THAT(ProbeOn(ball).entered, ElementsAre("Goal"));
    MoveAndStep(runner, {2.5f, 0, 0});
    EXPECT_THAT(ProbeOn(ball).entered, ElementsAre("Goal", "Newcomer"));
}

TEST_F(Trigger, NeedsATriggerAndABody) {
    const std::string solid = "BoxCollider: {}";
    // The last column is how many events each side gets: one if the pair has at least one trigger
    // and at least one body, otherwise none.
    const std::tuple<std::string, std::string, size_t> cases[] = {
        {kBall, kBall, 0},
        {kBall, solid, 0},
        {kKinematic + solid, kKinematic + solid, 0},
        {kKinematic + kBall, solid, 1},
        {kBall, kKinematic + solid, 1},
        {kKinematic + kBall, kKinematic + kBall, 1},
        {kBall, "RigidBody: {}, " + solid, 1},
    };
    Vec3 place{0};
    for (const auto& [first, second, reports] : cases) {
        // Earlier pairs stay in the world, so each new pair gets a place of its own.
        place.x += 5;
        Node& a = Make("A", place, first);
        Node& b = Make("B", place, second);
        PhysicsSteps(5);
        EXPECT_EQ(ProbeOn(a).entered.size(), reports) << first << " and " << second;
        EXPECT_EQ(ProbeOn(b).entered.size(), reports) << first << " and " << second;
    }
}

TEST_F(Trigger, TheBodysNodeHearsTooEvenWhenDisabledAndFollowsReparenting) {
    Node& first = Make("First", {}, kKinematic + kBall);
    Node& second = Make("Second", {}, kKinematic);
    // The ball sits two levels below the body that it belongs to. It also overlaps First's own
    // ball, which must not be reported since both are part of one body.
    Node& hand = Make("Hand", {}, kBall, &first.AddChild("Bone"));
    Make("Sheet", {1, 0, 0}, kSheet);
    ProbeOn(first).SetEnabled(false);
    PhysicsSteps();
    MoveAndStep(*hand.Parent(), {2, 0, 0});
    EXPECT_THAT(ProbeOn(hand).entered, ElementsAre("Sheet"));
    EXPECT_THAT(ProbeOn(first).entered, ElementsAre("Sheet"));

    hand.SetParent(&second);
    // The ball now belongs to Second, so on its way back it passes the sheet and then meets
    // First's ball as a stranger.
    MoveAndStep(hand, {0, 0, 0});
    EXPECT_EQ(hand.Require<Collider>().AttachedBody(), second.Get<RigidBody>());
    EXPECT_THAT(ProbeOn(second).entered, ElementsAre("Sheet", "First"));
}

TEST_F(Trigger, EntersAgainOnlyAfterLeavingOrBeingSwitchedOff) {
    Node& ball = Make("Ball", {}, kKinematic + kBall);
    Make("Box", {}, "BoxCollider: {}");
    auto& collider = ball.Require<Collider>();
    const std::tuple<const char*, std::function<void()>, std::function<void()>, size_t> cases[] = {
        {"trembles at the edge",
         [&] {
             // The surfaces touch at 0.5 + 0.05 = 0.55. A gap of 0.003 is too small to count as
             // leaving, so coming back is no new entry.
             ball.SetPosition({0.553f, 0, 0});
         },
         [&] {
             ball.SetPosition({0.54f, 0, 0});
         },
         0},
        {"leaves",
         [&] {
             ball.SetPosition({1, 0, 0});
         },
         [&] { ball.SetPosition({}); }, 1},
        {"is disabled", [&] { collider.SetEnabled(false); }, [&] { collider.SetEnabled(true); }, 1},
        {"turns solid", [&] { collider.isTrigger = false; }, [&] { collider.isTrigger = true; }, 1},
        {"shrinks away", [&] { ball.SetLocalScale(Vec3(0)); }, [&] { ball.SetLocalScale(Vec3(1)); }, 1},
    };
    // Brings about the first contact. Each case begins with the ball touching the box, and its
    // undo step restores that for the next.
    PhysicsSteps();
    for (const auto& [name, change, undo, reports] : cases) {
        ProbeOn(ball).entered.clear();
        change();
        PhysicsSteps(2);
        undo();
        PhysicsSteps(2);
        EXPECT_EQ(ProbeOn(ball).entered.size(), reports) << name;
    }
}

TEST_F(Trigger, ListenersMayDestroyDisableCopyAndThrow) {
    Node& ball = Make("Ball", {}, kKinematic + kBall);
    Node& thrower = Make("Thrower", {1, 0, 0}, kSheet);
    Node& doomed = Make("Doomed", {2, 0, 0}, kKinematic + kSheet);
    Node& hidden = Make("Hidden", {3, 0, 0}, kSheet);
    Make("Last", {4, 0, 0}, kSheet);
    // Called in the middle of handing out the events of one sweep, while those for Doomed, Hidden
    // and Last may still be waiting.
    ProbeOn(thrower).react = [&](Collider&) {
        Instantiate(doomed).SetPosition({5, 0, 0});
        doomed.DestroyNow();
        hidden.SetActive(false);
        throw std::runtime_error("oops");
    };
    PhysicsSteps();
    MoveAndStep(ball, {5, 0, 0});
    // What was destroyed or switched off meanwhile drops out, and the exception is logged without
    // holding up Last.
    EXPECT_THAT(ProbeOn(ball).entered, ElementsAre("Thrower", "Last"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    PhysicsSteps();
    // The copy has the name of its original and was put where the ball now rests, so the next step
    // finds it.
    EXPECT_THAT(ProbeOn(ball).entered, ElementsAre("Thrower", "Last", "Doomed"));
}

}  // namespace
