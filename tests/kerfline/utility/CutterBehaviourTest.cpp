/*
 * Checks how the cutter queues requests and when it answers them. Request only files a cut; the
 * results arrive during a later Step, first the report of the cut and then, if pieces are made,
 * the report that they are built. Both callbacks append to one list of strings, so comparing that
 * list checks the outcome and the order together.
 */
#include "kerfline/CuttingWorld.h"
#include "kerfline/Shapes.h"
#include "kerfline/utility/MeshConversion.h"
#include "kerfline/utility/MeshTargetShephard.h"
#include "support/Awaiting.h"

namespace Kerfline {
namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Cutter : public CuttingWorld<> {
protected:
    // Asks for a level cut at the height, and notes what is reported under `label`.
    void Request(MeshTarget& target, const std::string& label, float height = 0) {
        knife->Cut(
            target, kUp * height, kUp,
            [this](bool success, const Info& info) {
                // The label comes back as the request's user data, which shows that each report
                // carries its own. The cast needs exactly a std::string and throws for any other
                // type.
                reports.push_back(std::any_cast<std::string>(info.BoxedUserData) +
                                  (success ? " cut" : " failed"));
            },
            [this, label](const Info&, const MeshCreationData&) { reports.push_back(label + " built"); },
            label);
    }

    int PieceCount() const { return knife->pool->ChildCount(); }

    std::vector<std::string> reports;
};

TEST_F(Cutter, ReplacesTheTargetInItsNextUpdate) {
    for (const bool async : {true, false}) {
        knife->UseAsync = async;
        const int before = PieceCount();
        const Ref<MeshTarget> crate = &Crate();
        Request(*crate, "a");
        EXPECT_TRUE(crate->HasPendingCut());
        EXPECT_THAT(reports, IsEmpty());
        // Cutting without a worker is logged once, yet its reports still wait for the step.
        EXPECT_EQ(log.TakeInfos().size(), async ? 0u : 1u);

        Step();
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre("a cut", "a built"));
        // Earlier pieces stay in the pool, so the count goes from 0 to 2 and then from 2 to 4.
        EXPECT_EQ(PieceCount(), before + 2);
        EXPECT_FALSE(crate);
    }
}

TEST_F(Cutter, DeliversInRequestOrderWithFailuresLast) {
    MeshTarget& missed = Crate();
    MeshTarget& malformed = Crate();
    malformed.MeshRenderer()->mesh = ToEngineMesh(Shapes::Cube());
    malformed.MeshRenderer()->mesh->normals.clear();
    MeshTarget& slow = Crate();
    slow.MeshRenderer()->mesh = ToEngineMesh(Shapes::Sphere(100, 50));

    Request(missed, "missed", 5);
    // The dense sphere takes longer to cut than the crate requested after it, so delivery by
    // completion time could put "quick" first. The failures come after both successes although
    // "missed" was requested first.
    Request(slow, "slow");
    Request(malformed, "malformed");
    Request(Crate(), "quick");
    Step();
    EXPECT_THAT(reports, ElementsAre("slow cut", "slow built", "quick cut", "quick built", "missed failed",
                                     "malformed failed"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("normals")));
    EXPECT_EQ(PieceCount(), 4);
    EXPECT_FALSE(missed.HasPendingCut());
}

TEST_F(Cutter, SecondCutOfAReplacedTargetBuildsNothing) {
    MeshTarget& crate = Crate();
    Request(crate, "a");
    Request(crate, "b", 0.2f);
    Step();
    // The second cut is still reported as a success, but its target has already been replaced, so
    // no build follows and the pool holds two pieces, not four.
    EXPECT_THAT(reports, ElementsAre("a cut", "a built", "b cut"));
    EXPECT_EQ(PieceCount(), 2);
}

TEST_F(Cutter, CanLeaveTheTargetStanding) {
    knife->DestroyTargets = false;
    const Ref<MeshTarget> crate = &Crate();
    EXPECT_EQ(Cut(*crate, Vec3(0), kUp).size(), 2u);
    EXPECT_FALSE(crate->IsReplaced());
    EXPECT_EQ(crate->GetNode().Position(), Vec3(0));
}

TEST_F(Cutter, IgnoresADisabledTargetAndRefusesOneWithoutAMesh) {
    MeshTarget& crate = Crate();
    EXPECT_THAT(MeshTargetShephard::Targets(), ElementsAre(&crate));
    crate.SetEnabled(false);
    EXPECT_THAT(MeshTargetShephard::Targets(), IsEmpty());
    Request(crate, "disabled");
    // A missing mesh is refused at once by an exception, whereas a disabled target is dropped
    // without any report.
    EXPECT_THROW(Request(TargetIn(Build("components: {MeshTarget: {}}")), "bare"), std::logic_error);
    Step();
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Cutter, SkipsPiecesUnderTheVertexThreshold) {
    // A corner cut off the crate has fewer vertices than the rest, however the caps are made: as many as the
    // corner's keeps both, and one more skips the corner alone.
    const Vec3 corner(0.45f);
    std::array<size_t, 2> vertices{};
    // The plane is x + y + z = 1.35 and the crate's corner is at 0.5 on each axis, so it crosses
    // the three edges there at 0.35 and takes off a small tip, piece 0.
    Cut(Crate(), corner, Vec3(1), [&](const Info& info, const MeshCreationData&) {
        for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = info.CreatedMeshes.at(i).Vertices.size();
    });
    ASSERT_LT(vertices[0], vertices[1]);
    for (const size_t threshold : {vertices[0], vertices[0] + 1}) {
        knife->VertexCreationThreshold = static_cast<int>(threshold);
        const Pieces pieces = Cut(Crate(), corner, Vec3(1));
        ASSERT_EQ(pieces.size(), 2u);
        // A skipped piece leaves an empty entry, so the other keeps its index and the size stays
        // 2.
        EXPECT_EQ(static_cast<bool>(pieces[0]), threshold == vertices[0]) << threshold;
        EXPECT_TRUE(pieces[1]) << threshold;
        EXPECT_EQ(log.TakeInfos().size(), threshold == vertices[0] ? 0u : 1u) << threshold;
    }
}

TEST_F(Cutter, KeepsItsRequestsWhileDisabled) {
    Request(Crate(), "a");
    knife->SetEnabled(false);
    Step();
    EXPECT_THAT(reports, IsEmpty());
    knife->SetEnabled(true);
    Request(Crate(), "b");
    Step();
    EXPECT_THAT(reports, ElementsAre("a cut", "a built", "b cut", "b built"));
}

TEST_F(Cutter, TargetOrCutterMayGoInMidCut) {
    const std::shared_ptr<Mesh> big = ToEngineMesh(Shapes::Sphere(160, 80));
    MeshTarget& doomed = Crate();
    MeshTarget& survivor = Crate();
    doomed.MeshRenderer()->mesh = survivor.MeshRenderer()->mesh = big;

    Request(doomed, "doomed");
    // The cut still runs and is reported, but with its target gone nothing is built. The reference
    // dangles from here on.
    doomed.GetNode().DestroyNow();
    Step();
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre("doomed cut"));
    EXPECT_EQ(PieceCount(), 0);

    for (int i = 0; i < 12; ++i) Request(survivor, "survivor");
    // Destroying the cutter drops its reports and must also clear the target's pending mark, or
    // the survivor would seem to wait for a cut that cannot come.
    knife->GetNode().DestroyNow();
    Step();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(survivor.HasPendingCut());
}

TEST_F(Cutter, DeliversWithoutWaitingForItsWorker) {
    // A step may now end before the worker does, so the number of steps needed is unknown. The
    // loop runs until 8 cuts have given 2 reports each, 16 in all.
    world.Get<CutterSettings>().waitForWorkers = false;
    for (int i = 0; i < 8; ++i) Request(Crate(), std::to_string(i));
    ASSERT_TRUE(Testing::StepWithin(
        Testing::Awaiting::RealSeconds("a report of each cut as it is made and built", 60),
        [&] { return reports.size() >= 16; }, [&] { Step(); }));
    EXPECT_EQ(reports.back(), "7 built");
}

TEST_F(Cutter, CallbackThatThrowsDoesNotLoseTheOtherCuts) {
    // The exception must end up in the log and not escape from Step, or the cut queued behind it
    // would be lost.
    knife->Cut(Crate(), Vec3(0), kUp, [](bool, const Info&) { throw std::runtime_error("oops"); });
    Request(Crate(), "b");
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_THAT(reports, Contains("b built"));
}

}  // namespace
}  // namespace Kerfline
