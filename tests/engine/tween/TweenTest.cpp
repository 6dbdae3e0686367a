/*
 * Checks tweens and sequences: their timing, their start and end values, the order of callbacks,
 * and what happens when they are killed or completed early. Tweens act on the fixture's node while
 * the world is stepped, and callbacks made by Note add a letter each, so the notes show which ran
 * and in what order. A '!' stands for a callback that must not run. Handles stay usable after
 * creation, to complete or kill a tween or to let a routine wait for it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

class Tweening : public Testing::TestWorld {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Node& node = Node::Create("Target");
    std::string notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Goes through the enum by number up to OutBounce, so an ease placed after that one would not
    // be tried.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring inputs are 0.001 apart and may differ by 0.02 in the result, which
            // leaves room for steep eases but not for a jump.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02f) << ease;
        }
    }
}

TEST_F(Tweening, TakesItsStartAfterTheDelayAndEasesOut) {
    const Tween tween =
        Tweens::LocalMove(node, {10, 0, 0}, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    StepSeconds(0.4f);
    EXPECT_EQ(notes, "");
    // Moved during the delay, so the tween must start from 2 and not from 0. Half-way through, the
    // default ease has covered three quarters: 2 + 0.75 * 8 = 8.
    node.SetLocalPosition({2, 0, 0});
    StepSeconds(0.6f);
    EXPECT_TRUE(Near(node.LocalPosition(), {8, 0, 0}));
    StepSeconds(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, FollowsTheTimeScaleUnlessInRealTime) {
    float number = 0;
    Color color = kClear;
    Time::SetScale(0.5f);
    // The curve rises to 2, so 0.2 seconds of game time give 0.4. The colour runs on real time and
    // reaches 0.4 with a plain linear ease.
    Tweens::Value(node, number, 1, 1).SetEase(Curve::Linear(0, 2));
    Tweens::Value(node, color, kWhite, 1).SetEase(Ease::Linear).SetRealTime();
    StepSeconds(0.4f);
    EXPECT_NEAR(number, 0.4f, 1e-4f);
    EXPECT_NEAR(color.a, 0.4f, 1e-4f);
}

TEST_F(Tweening, RotatesTheShorterWay) {
    node.SetLocalEuler({0, 0, 350});
    Tweens::LocalRotate(node, {0, 0, 30}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    // From 350 to 30 it is 40 degrees through zero, and half of that leads to 10. The long way
    // would pass 190 instead.
    EXPECT_NEAR(node.LocalEuler().z, 10, 1e-2f);
}

TEST_F(Tweening, ASequenceKeepsItsOrderAlsoWithinOneLongFrame) {
    Tweens::MakeSequence(node)
        .Append(Tweens::LocalMove(node, kUp, 0.05f).OnComplete(Note('a')))
        .Join(Tweens::Scale(node, Vec3(2), 0.1f).OnComplete(Note('b')))
        .AppendInterval(0.05f)
        .AppendCallback(Note('c'))
        .Append(Tweens::LocalMove(node, kUp * 3.0f, 0.2f).SetEase(Ease::Linear))
        .OnComplete(Note('d'));
    // The joined scale runs beside the first move and ends at 0.1. With the interval, 'c' comes at
    // 0.15, and the last move lasts from there to 0.35. At 0.25 it is half-way from 1 to 3, which
    // also shows that it took its start from where the first move ended.
    world.Step(0.25f);
    EXPECT_EQ(notes, "abc");
    EXPECT_TRUE(Near(node.LocalPosition(), kUp * 2.0f));
    world.Step(0.11f);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(Tweening, KillAndCompleteByTargetLeaveOtherTargetsAlone) {
    Node& other = Node::Create("Other");
    const Tween bystander = Tweens::Scale(other, Vec3(2), 1);
    Tweens::Scale(node, Vec3(2), 1).OnComplete(Note('k'));
    Tweens::Kill(node);
    Tweens::Move(node, kUp, 1).SetDelay(5).OnComplete(Note('q'));
    // Completing jumps to the end value even though the delay of 5 seconds has not passed.
    Tweens::CompleteWithoutCallbacks(node);
    EXPECT_EQ(node.Position(), kUp);
    // The sequence belongs to the other node but holds a tween of this one, and Complete must find
    // it there.
    Tweens::MakeSequence(other).Append(Tweens::Move(node, kRight, 1).OnComplete(Note('c')));
    Tweens::Complete(node);
    Step();
    EXPECT_EQ(node.Position(), kRight);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(bystander.IsActive());
}

TEST_F(Tweening, CallbacksMayDoAnything) {
    Node& doomed = Node::Create("Doomed");
    // Destroying the node ends its own tweens, and also the one below that moves a different node
    // but has the doomed one as owner.
    Tweens::Scale(doomed, Vec3(0), 0).OnStart([&] { doomed.DestroyNow(); }).OnComplete(Note('!'));
    Tweens::Move(doomed, kUp, 0).OnComplete(Note('!'));
    Tweens::Move(node, kUp, 0).SetOwner(doomed).OnComplete(Note('!'));

    const Tween hasty = Tweens::Scale(node, Vec3(3), 9).OnComplete(Note('a'));
    // Completed from inside its own start, it must still reach its end value and note 'a' in the
    // same frame.
    hasty.OnStart([&] { hasty.Complete(); });
    const Sequence cutShort = Tweens::MakeSequence(node);
    // Killed by its own callback, the sequence may neither go on to the move nor report
    // completion.
    cutShort.AppendCallback([&] { cutShort.Kill(); })
        .Append(Tweens::Move(node, kUp, 0))
        .OnComplete(Note('!'));
    Tweens::MakeSequence(node).OnComplete([&] {
        // One new tween might fit into a list's spare room; a hundred are likely to make it move
        // its elements while they are in use. None of them completes within the frame that made
        // it, so 'b' is missing after the first Step.
        for (int i = 0; i < 100; ++i) Tweens::MakeSequence(node).OnComplete(i == 0 ? Note('b') : nullptr);
        throw std::runtime_error("oops");
    });

    Step();
    EXPECT_EQ(notes, "a");
    Step(2);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    EXPECT_EQ(node.Position(), Vec3(0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Target"), HasSubstr("oops"))));
}

TEST_F(Tweening, ARoutineGoesOnWhenItsTweenCompletesOrIsKilled) {
    const Tween endless = Tweens::Scale(node, Vec3(2), 99);
    // All that the routine uses comes in as parameters, which are kept with the coroutine.
    // Captures would stay in the lambda object and be lost if that went first.
    const auto wait = [](Node& target, Tween second, std::string& said) -> Routine {
        co_await Tweens::Move(target, kUp, 0.5f);
        said += 'a';
        co_await second;
        said += 'b';
    };
    node.Add<Component>().StartRoutine(wait(node, endless, notes));
    StepSeconds(0.45f);
    EXPECT_EQ(notes, "");
    StepSeconds(1);
    EXPECT_EQ(notes, "a");
    // A killed tween never completes, but whoever waits for it must be let go all the same.
    endless.Kill();
    Step();
    EXPECT_EQ(notes, "ab");
}

TEST_F(Tweening, AShakeFadesWithinItsStrengthAndEndsWhereItBegan) {
    node.SetLocalPose(kForward, FromEuler({0, 40, 0}), Vec3(1));
    Tweens::ShakePosition(node, 1, {.strength = {0.5f, 0.5f, 0}});
    Tweens::ShakeRotation(node, 1, {.strength = Vec3(10)});
    float widest[2] = {};
    float widestTurn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // No strength was given along Z, so this axis must not change at all, not even by
        // rounding.
        ASSERT_EQ(node.LocalPosition().z, 1);
        // Frames 0 to 39 go into the first slot and 40 to 59 into the second, so comparing the two
        // shows the fading.
        widest[frame / 40] = std::max(widest[frame / 40], glm::distance(node.LocalPosition(), kForward));
        widestTurn = std::max(widestTurn, Angle(node.LocalRotation(), FromEuler({0, 40, 0})));
    }
    // The limit holds for the whole distance. Half a unit on both axes at once would be about 0.71
    // away.
    EXPECT_LE(widest[0], 0.5f);
    EXPECT_GT(widest[0], widest[1]);
    EXPECT_NEAR(widestTurn, 10, 1);
    EXPECT_TRUE(Near(node.LocalPosition(), kForward));
    EXPECT_TRUE(SameRotation(node.LocalRotation(), FromEuler({0, 40, 0})));
}

}  // namespace
}  // namespace Engine
