/*
 * Cuts a goblin at chosen heights and checks the ragdoll left in each piece: which parts it keeps,
 * how their joints connect and how it lands. The fixture lays the floor and supplies the part and
 * chain queries; the tests compare the pieces that Cut returns. Piece 0 is on the side the normal
 * points to, so with kUp it is the upper one.
 */
#include "kerfline/ragdoll/DynamicRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "kerfline/CuttingWorld.h"

namespace Kerfline {
namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Ragdoll : public CuttingWorld<> {
protected:
    // The box is 1 high and centred at y = -0.5, so its top, where pieces land, is y = 0.
    Ragdoll() { Build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}"); }

    static std::vector<std::string> PartNames(const MeshTarget& piece) {
        std::vector<std::string> names;
        for (const DynamicRagdollPart* part : piece.DynamicRagdoll->RemainingParts())
            names.push_back(part->Name);
        return names;
    }

    // The number of parts whose joints hold on to nothing: 1 when they all hang together.
    static int CountChains(const MeshTarget& piece) {
        // Each joint is followed without a null test, so pass a piece whose parts all have one.
        const auto parts = piece.DynamicRagdoll->RemainingParts();
        return static_cast<int>(
            std::ranges::count_if(parts, [](auto* part) { return !part->Joint->connectedBody; }));
    }
};

TEST_F(Ragdoll, AddsNoPhysicsToALivingEnemy) {
    MeshTarget& enemy = Goblin("", kRagdoll);
    EXPECT_TRUE(Cut(enemy, {0, 9, 0}, kUp).empty());
    for (const DynamicRagdollPart* part : enemy.DynamicRagdoll->RemainingParts()) {
        EXPECT_FALSE(part->Vertices.empty()) << part->Name;
        EXPECT_FALSE(part->Rigidbody->IsEnabled());
        EXPECT_FALSE(part->Colliders.at(0)->IsEnabled());
    }
    EXPECT_THAT(enemy.DynamicRagdoll->Assignments, Not(Contains(kNoPart)));
}

TEST_F(Ragdoll, PiecesKeepTheirOwnPartsAndFallInOnePiece) {
    const Pieces pieces = Cut(Goblin("", kRagdoll), {0, 0.36f, 0}, kUp);
    EXPECT_THAT(PartNames(*pieces.at(0)), IsSupersetOf({"Spine", "Head"}));
    EXPECT_THAT(PartNames(*pieces[0]), Not(Contains("ShinR")));
    EXPECT_THAT(PartNames(*pieces.at(1)), IsSupersetOf({"Hips", "ShinL", "ShinR"}));
    EXPECT_THAT(PartNames(*pieces[1]), Not(Contains("Head")));

    // Time to fall and settle. The bounds below then catch a piece that sank, hangs in the air,
    // stayed upright or flew apart.
    StepSeconds(2.5f);
    for (const MeshTarget* piece : pieces) {
        EXPECT_FALSE(piece->GameobjectRoot->GetInChildren<Animator>());
        EXPECT_EQ(CountChains(*piece), 1);
        const Bounds bounds = DrawnBounds(*piece);
        EXPECT_NEAR(bounds.min.y, 0, 0.12f);
        EXPECT_LT(bounds.max.y, 0.7f);
        EXPECT_LT(glm::length(bounds.Size()), 1.5f);
        EXPECT_LT(glm::length(bounds.Center()), 1.5f);
        // A blade can still find it.
        EXPECT_TRUE(
            Near(piece->GetNode().Require<Collider>().ClosestPoint(bounds.Center()), bounds.Center(), 0.1f));
    }
}

TEST_F(Ragdoll, LimbsCutFromTheirBodyAreChainedTogether) {
    const Pieces pieces = Cut(Goblin("", kRagdoll), {0, 0.12f, 0}, kUp);
    // The plane passes below the hips, so these limbs have lost the body that linked them. One
    // limb must become the root of the others, or CountChains would exceed 1.
    const MeshTarget& feet = *pieces.at(1);
    ASSERT_THAT(PartNames(feet), Not(Contains("Hips")));
    EXPECT_EQ(CountChains(feet), 1);
    // Every bone, with a part or without, goes where the parts go.
    for (const Node* bone : feet.SkinnedMeshRenderer()->bones)
        EXPECT_TRUE(bone->GetInParents<DynamicRagdollPart>()) << bone->name;
}

TEST_F(Ragdoll, PieceOfASinglePartIsPlain) {
    MeshTarget& enemy = Goblin("", kRagdoll);
    // The plane lies 0.02 under the highest drawn point, so the upper piece is a mere sliver.
    const Pieces pieces = Cut(enemy, DrawnBounds(enemy).max - kUp * 0.02f, kUp);
    EXPECT_FALSE(pieces.at(0)->IsSkinned());
    EXPECT_TRUE(pieces.at(1)->IsSkinned());
}

TEST_F(Ragdoll, FirstGroupRuleThatPassesDecides) {
    // Index 8 is in both rules, so the lower piece, which covers 8 and 10, satisfies either; its
    // Animator shows that the earlier rule won. The upper piece fails the first and becomes Stone
    // by the second.
    MeshTarget& enemy = Goblin(R"(GroupBehaviours: [
        {Name: Both feet, Condition: ContainsAll, Indices: [8, 10], Behaviour: Animation},
        {Name: Head or foot, Condition: ContainsAny, Indices: [2, 8], Behaviour: Stone}])",
                               kRagdoll);
    const Pieces pieces = Cut(enemy, {0, 0.36f, 0}, kUp);
    EXPECT_FALSE(pieces.at(0)->IsSkinned());
    EXPECT_TRUE(pieces.at(1)->GameobjectRoot->Get<Animator>());
}

TEST_F(Ragdoll, PartsWrittenOutInContentLoseTheCollidersOfWhatIsCutAway) {
    // Physics lists the back side first, so under kUp the lower piece takes LeaveAsIs and its hips
    // stay kinematic. Parts fixes the indices used below: Hips 0, Head 1.
    Node& root = Build(R"(
base: models/enemies/grumlet_1
components:
  DynamicRagdoll: {Parts: [./**/Hips, ./**/Head]}
children:
  Rig/Body: {components: {MeshTarget: {GameobjectRoot: /, DefaultBehaviour: [Ragdoll, Ragdoll], Physics: [LeaveAsIs, NonKinematic]}}}
  "**/Hips":
    components:
      RigidBody: {isKinematic: true}
      SphereCollider: {radius: 0.1}
      DynamicRagdollPart: {Rigidbody: ., Colliders: [.]}
  "**/Head":
    components:
      RigidBody: {isKinematic: true}
      SphereCollider: {radius: 0.1}
      Joint: {}
      DynamicRagdollPart: {Rigidbody: ., Joint: ., Colliders: [.]}
)");
    Step();
    const Pieces pieces = Cut(TargetIn(root), {0, 0.46f, 0}, kUp);
    const DynamicRagdoll& lower = *pieces.at(1)->DynamicRagdoll;
    EXPECT_TRUE(lower.FindPart(0)->HasCollider());
    EXPECT_TRUE(lower.FindPart(0)->Rigidbody->isKinematic);
    // The head is above the cut, yet its part remains in the lower piece, without a collider and
    // jointed to the hips.
    EXPECT_FALSE(lower.FindPart(1)->GetNode().Get<Collider>());
    EXPECT_EQ(lower.FindPart(1)->Joint->connectedBody.Get(), lower.FindPart(0)->Rigidbody.Get());
}

TEST(GroupBehaviours, ComparesItsPartsWithThoseCovered) {
    using enum GroupCondition;
    // Exact ignores order. An empty list passes ContainsAll, as nothing in it is missing, but
    // fails ContainsAny, as nothing in it can be found.
    const struct {
        GroupCondition condition;
        std::vector<int> listed, covered;
        bool passes;
    } cases[] = {
        {Exact, {1, 2}, {2, 1}, true},          {Exact, {1, 2}, {1}, false},
        {Exact, {1, 2}, {1, 3}, false},         {Exact, {}, {}, true},
        {ContainsAll, {1, 2}, {1, 2, 3}, true}, {ContainsAll, {1, 2}, {1, 3}, false},
        {ContainsAll, {}, {4}, true},           {ContainsAny, {1, 2}, {2, 3}, true},
        {ContainsAny, {}, {4}, false},
    };
    for (const auto& c : cases) {
        const GroupBehaviours rule{.Condition = c.condition, .Indices = c.listed};
        // The row number, printed on failure; it needs c to be a reference into the array, not a
        // copy.
        EXPECT_EQ(rule.Passes(c.covered), c.passes) << &c - cases;
    }
}

}  // namespace
}  // namespace Kerfline
