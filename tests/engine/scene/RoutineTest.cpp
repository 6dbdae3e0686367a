/*
 * Checks when routines resume, how they end and what becomes of their exceptions. The helper
 * coroutines either record the frame in which a wait ended or count their steps, and the tests
 * compare these with frame numbers. Frames are a sixtieth of a second, so 0.1 seconds take 6 of
 * them at normal speed. A routine runs at once up to its first wait when it is started, which is
 * why a count can be one higher than the frames stepped.
 */
#include "support/Awaiting.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Routines : public Testing::TestWorld {
protected:
    Routine NoteFrameAfter(Wait wait) {
        // A Wait is moved and not copied on its way here, so each serves for one co_await.
        co_await std::move(wait);
        frames.push_back(Time::Frame());
    }

    Routine Count(std::function<void()> eachStep) {
        // Never ends by itself; it stops only when it is ended from outside or eachStep throws.
        // eachStep runs before the count goes up, so it sees the number of steps already finished.
        while (true) {
            eachStep();
            ++steps;
            co_await NextFrame();
        }
    }

    Routine FailLater() {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }

    // Waits in three ways: for a routine directly, for the handle of one started on the owner, and
    // for one that throws. The exception has to come out of the last co_await.
    Routine Nest() {
        co_await NoteFrameAfter(Seconds(0.1));
        co_await owner->StartRoutine(NoteFrameAfter(Seconds(0.1)));
        co_await FailLater();
        ADD_FAILURE() << "the exception should have ended the outer routine too";
    }

    Ref<Component> owner = &Node::Create("Owner").Add<Component>();
    std::vector<uint64_t> frames;
    int steps = 0;
};

TEST_F(Routines, EachKindOfWaitEndsInItsOwnFrame) {
    Time::SetScale(0.5f);
    const auto frameAfter = [&](Wait wait) -> uint64_t {
        const uint64_t start = Time::Frame();
        const RoutineHandle routine = owner->StartRoutine(NoteFrameAfter(std::move(wait)));
        // The longest wait is of 120 frames.
        const testing::AssertionResult ended = Testing::StepWithin(
            Testing::Awaiting::Frames("the end of the wait", 10 * 60), [&] { return !routine.IsRunning(); },
            [&] { Step(); });
        EXPECT_TRUE(ended);
        // On a timeout nothing may have been recorded, and back() on an empty vector is undefined.
        // The failed expectation above has reported it by then.
        return ended ? frames.back() - start : 0;
    };
    EXPECT_EQ(frameAfter(PhysicsStep()), 3u);
    EXPECT_EQ(frameAfter(NextFrame()), 1u);
    // At half speed a second of game time takes 120 frames, while a real second still takes 60. A
    // condition that already holds costs no frame at all.
    EXPECT_EQ(frameAfter(Seconds(1)), 120u);
    EXPECT_EQ(frameAfter(RealSeconds(1)), 60u);
    EXPECT_EQ(frameAfter(Until([] { return true; })), 0u);
    const uint64_t goal = Time::Frame() + 5;
    EXPECT_EQ(frameAfter(Until([goal] { return Time::Frame() >= goal; })), 5u);
}

TEST_F(Routines, OneStartedEarlyInAFrameWaitsForTheNextButReachesThisOnesEnd) {
    // Posted work runs early in the next frame, which puts all three starts inside frame 1.
    // EndOfFrame still ends there; NextFrame and even Seconds(0) end in frame 2.
    world.Post([&] {
        owner->StartRoutine(NoteFrameAfter(NextFrame()));
        owner->StartRoutine(NoteFrameAfter(Seconds(0)));
        owner->StartRoutine(NoteFrameAfter(EndOfFrame()));
    });
    Step(2);
    EXPECT_THAT(frames, ElementsAre(1, 2, 2));
}

TEST_F(Routines, WaitForEachOtherAndPassOnExceptions) {
    const RoutineHandle outer = owner->StartRoutine(Nest());
    Step(20);
    EXPECT_THAT(frames, ElementsAre(6, 12));
    // Passing through two routines, the exception is logged once, under the owner's name.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Owner: inner"));
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(Routines, SurviveDisablingButNotDeactivationWhileDelayedCallsSurviveBoth) {
    owner->StartRoutine(Count([] {}));
    int calls = 0;
    owner->CallAfter(0.1, [&] { ++calls; });
    // Adding 1, 10 and 100 shows in the total which of the calls were made. This one is stopped at
    // once, and the last is cut off when the node is destroyed after 14 frames.
    owner->CallAfter(0.1, [&] { calls += 10; }).Stop();
    owner->CallAfter(1, [&] { calls += 100; });
    owner->SetEnabled(false);
    Step(2);
    owner->GetNode().SetActive(false);
    owner->StartRoutine(Count([] {}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));
    Step(10);
    owner->GetNode().SetActive(true);
    Step(2);
    owner->GetNode().Destroy();
    Step(60);
    // One step at the start and one in each of the first two frames. Deactivation ended the
    // routine for good: activating the node again does not revive it, and the one refused while
    // inactive never ran.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, OneEndedFromInsideItsOwnStepRunsToItsNextWaitAndIsFreedThere) {
    const std::function<void()> endings[] = {
        [&] { owner->StopAllRoutines(); },
        [&] { owner->GetNode().SetActive(false); },
        [&] { owner->GetNode().DestroyNow(); },
        [&] { owner->DestroyNow(); },
    };
    for (const auto& end : endings) {
        // Step 0 ends the routine while StartRoutine is still running it, step 2 after it has been
        // resumed by a frame.
        for (const int lastStep : {0, 2}) {
            // Each round needs a new owner, as the last one may be destroyed or inactive.
            owner = &Node::Create("Owner").Add<Component>();
            steps = 0;
            const auto held = std::make_shared<int>();
            owner->StartRoutine(Count([&, held] {
                if (steps == lastStep) end();
            }));
            Step(5);
            EXPECT_EQ(steps, lastStep + 1);
            // The routine keeps its function, and with it a copy of this pointer, for as long as
            // it exists. A count of 1 shows that it has been freed.
            EXPECT_EQ(held.use_count(), 1);
        }
    }
}

TEST_F(Routines, ALongFrameIsCappedAndAHoldStopsGameTimeOnly) {
    // One frame of ten seconds, unlike the fixture's Step(10) below, which makes ten frames. It is
    // frame 1, so the real wait ends in 1 + 6 = 7. The game wait starts counting after frame 11,
    // when the hold is released, and ends in 17.
    world.Step(10);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    world.GetClock().Hold();
    owner->StartRoutine(NoteFrameAfter(Seconds(0.1)));
    owner->StartRoutine(NoteFrameAfter(RealSeconds(0.1)));
    Step(10);
    world.GetClock().Release();
    Step(10);
    EXPECT_THAT(frames, ElementsAre(7, 17));
}

}  // namespace
