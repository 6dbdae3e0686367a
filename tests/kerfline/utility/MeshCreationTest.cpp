/*
 * Checks the objects built from a cut: their names, places, components, materials and behaviour,
 * for plain, skinned and animated targets. The central tool is CutAndExpectNothingToMove, which
 * compares the points drawn before a cut with those of the new pieces, inside the callback that
 * announces them. Since it returns the pieces, tests feed one back in to check a second cut too.
 */
#include "kerfline/utility/MeshCreation.h"

#include "engine/animation/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "kerfline/CuttingWorld.h"

namespace Kerfline {
namespace {

using namespace Engine;
using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands for the game's own components, and like an outline adds a pass to its renderer.
class Glow : public Component {
    void OnEnable() override {
        GetNode().Require<Renderer>().materials.push_back(std::make_shared<Material>());
    }
};

class Piece : public CuttingWorld<> {
protected:
    Piece() { world.GetRegistry().Add<Glow>(); }

    // Cuts through the middle, and checks that each vertex is then drawn where it was, on its own side.
    Pieces CutAndExpectNothingToMove(MeshTarget& target) {
        // Each old point is struck off once a piece draws a point at the same place. What is left
        // at the end was lost or moved, and a cut that never reached the callback would leave the
        // whole list. Points new to a piece, such as those of its cap, need only lie on the right
        // side.
        const Vec3 point = DrawnBounds(target).Center();
        // Unit length makes the dot products below true distances from the plane, comparable with
        // kSlack.
        const Vec3 normal = Normalized(Vec3(0.3f, 1, 0.1f));
        std::vector<Vec3> before = DrawnPoints(target);
        Pieces pieces = Cut(target, point, normal, [&](const Info& info, const MeshCreationData& data) {
            for (size_t i = 0; i < data.CreatedTargets.size(); ++i) {
                const std::vector<Vec3> after = DrawnPoints(*data.CreatedTargets[i]);
                // For the back piece the normal is flipped, so one test serves both sides. Cap
                // points lie on the plane itself, hence the small negative margin.
                const Vec3 inwards = info.Sides[i] == kFrontSide ? normal : -normal;
                EXPECT_TRUE(std::ranges::all_of(
                    after, [&](Vec3 p) { return glm::dot(p - point, inwards) > -kSlack; }));
                std::erase_if(before, [&](const Vec3& old) { return HasPointNear(after, old); });
            }
            for (const Vec3& center : info.GetWorldFaceCenters())
                EXPECT_NEAR(glm::dot(center - point, normal), 0, kSlack);
        });
        EXPECT_EQ(before.size(), 0u);
        return pieces;
    }

private:
    static constexpr float kSlack = 5e-4f;

    static bool HasPointNear(const std::vector<Vec3>& points, const Vec3& point) {
        for (const Vec3& p : points) {
            // A gap in x alone beyond kSlack rules out a match, which spares most pairs the full
            // distance.
            if (p.x - point.x > kSlack || point.x - p.x > kSlack) continue;
            if (glm::distance(p, point) < kSlack) return true;
        }
        return false;
    }
};

TEST_F(Piece, PlainOneIsABodyAroundAMeshNamedAfterItsTarget) {
    Node& barrel = Build(R"(
name: Barrel(Clone)
tag: Bullet
position: [0, 0, 5]
children:
  Staves:
    tag: Active
    components: {MeshRenderer: {mesh: meshes/cube}, MeshTarget: {GameobjectRoot: .., cutLevel: 1}}
)");
    knife->DefaultMaterial = std::make_shared<Material>();
    // The plane y = 0 also halves the barrel at z = 5. The lower half spans y from -0.5 to 0, so
    // its holder sits at -0.25.
    const Pieces pieces = Cut(TargetIn(barrel), Vec3(0), kUp);
    const Node& holder = *pieces.at(1)->GameobjectRoot;
    const Node& meshNode = pieces[1]->GetNode();
    EXPECT_EQ(meshNode.Path(), "Pool/(1/2)Barrel/Staves");
    EXPECT_EQ(holder.tag, "Bullet");
    EXPECT_EQ(meshNode.tag, "Active");
    EXPECT_TRUE(Near(holder.Position(), {0, -0.25f, 5}));
    EXPECT_TRUE(holder.Require<RigidBody>().continuous);
    EXPECT_TRUE(meshNode.Require<MeshCollider>().convex);
    EXPECT_EQ(pieces[1]->Renderer()->materials.at(1), knife->DefaultMaterial);

    // Names and levels build on the piece that was cut: a new prefix goes before the old one, and
    // cutLevel goes from 1 to 2 to 3.
    const Pieces quarters = Cut(*pieces[1], Vec3(0), kRight);
    EXPECT_EQ(quarters.at(0)->GameobjectRoot->name, "(0/2)(1/2)Barrel");
    EXPECT_EQ(quarters[0]->cutLevel, 3);
}

TEST_F(Piece, TakesItsOwnSidesSettingsUnlessItInherits) {
    // These pairs list the back side first, the reverse of the pieces: piece 0, in front, uses the
    // second entry. So the upper piece gets a body and no collider. The lower one inherits, and
    // keeps the pairs as written.
    const Pieces pieces = Cut(Crate("CreateRigidbody: [false, true], CreateMeshCollider: [true, false], "
                                    "Physics: [Kinematic, LeaveAsIs], Inherit: [true, false]"),
                              Vec3(0), kUp);
    const MeshTarget& upper = *pieces.at(0);
    EXPECT_TRUE(upper.GameobjectRoot->Get<RigidBody>());
    EXPECT_FALSE(upper.GetNode().Get<Collider>());
    EXPECT_THAT(upper.CreateRigidbody, Each(true));
    EXPECT_THAT(upper.Physics, Each(RagdollPhysics::LeaveAsIs));
    EXPECT_THAT(upper.Inherit, Each(false));

    const MeshTarget& lower = *pieces.at(1);
    EXPECT_FALSE(lower.GameobjectRoot->Get<RigidBody>());
    EXPECT_THAT(lower.CreateMeshCollider, ElementsAre(true, false));
    EXPECT_THAT(lower.Inherit, ElementsAre(true, false));
}

TEST_F(Piece, MovesAwayFromThePlaneUnlessTheTargetSaysNot) {
    const auto separate = [](const Info& info, const MeshCreationData& data) {
        MeshCreation::TranslateCreatedObjects(info, data.CreatedObjects, data.CreatedTargets, 0.1f);
    };
    // The half's centre is at 0.25 and moves by 0.1 to 0.35. The normal of length 5 shows that its
    // length does not scale the distance.
    const Pieces moved = Cut(Crate("CreateRigidbody: [false, false]"), Vec3(0), kRight * 5.0f, separate);
    EXPECT_TRUE(Near(moved.at(0)->GameobjectRoot->Position(), {0.35f, 0, 0}));
    EXPECT_TRUE(Near(moved.at(1)->GameobjectRoot->Position(), {-0.35f, 0, 0}));
    const Pieces still = Cut(Crate("ApplyTranslation: false"), Vec3(0), kRight, separate);
    EXPECT_TRUE(Near(still.at(0)->GameobjectRoot->Position(), {0.25f, 0, 0}));
}

TEST_F(Piece, OfANestedAndScaledTargetAppearsExactlyInPlace) {
    // Pieces are children of the pool, so its offset, turn and scale must be cancelled out. The
    // uneven parent scale over a rotated crate adds shear, and the negative one mirrors it.
    knife->pool->SetLocalPose({1, 2, 3}, FromEuler({0, 40, 0}), Vec3(2));
    for (const std::string parentScale : {"0.5", "[2, 0.5, 1]", "[-1, 1, 1]"}) {
        SCOPED_TRACE(parentScale);
        Node& parent = Build("{position: [3, 1, 80], rotation: [10, 70, 0], scale: " + parentScale + "}");
        MeshTarget& crate =
            Crate("CreateRigidbody: [false, false]", "rotation: [30, 0, 20], scale: [1, 2, 0.5]");
        crate.GetNode().SetParent(&parent, false);
        // The inner call runs first; its front piece is then cut again under the same check.
        CutAndExpectNothingToMove(*CutAndExpectNothingToMove(crate).at(0));
    }
}

struct Kind {
    // Used both as a behaviour in the content and as a test name, so it must be valid in each:
    // letters and digits, no spaces.
    const char* name;
    bool skinned;
};

class EnemyPiece : public Piece, public testing::WithParamInterface<Kind> {
protected:
    MeshTarget& Enemy(Node* parent = nullptr) {
        const std::string kind = GetParam().name;
        // Both sides get the same behaviour, so it does not matter which piece a test looks at.
        // Kinematic parts do not fall.
        return Goblin(
            "CreateRigidbody: [false, false], Physics: [Kinematic, Kinematic], DefaultBehaviour: [" + kind +
                ", " + kind + "]",
            std::string(kRagdoll) + "rotation: [0, 160, 10]\nscale: 1.3\n", parent);
    }
};

TEST_P(EnemyPiece, AppearsExactlyAsTheEnemyWasPosed) {
    for (const std::string parentScale : {"0.8", "[1.5, 1, 0.7]"}) {
        SCOPED_TRACE(parentScale);
        MeshTarget& enemy = Enemy(&Build("{position: [3, 1, 80], scale: " + parentScale + "}"));
        const Pieces pieces = CutAndExpectNothingToMove(enemy);
        EXPECT_EQ(pieces.at(0)->IsSkinned(), GetParam().skinned);
        CutAndExpectNothingToMove(*pieces[0]);
    }
}

TEST_P(EnemyPiece, HasTheFaceMaterialOnItsCapsAndNoneOfTheEnemysExtras) {
    MeshTarget& enemy = Enemy();
    const auto skin = enemy.TryGetMaterial();
    const auto face = enemy.OverrideFaceMaterial;
    // Added after skin and face were noted, so its extra material would show up in the lists below
    // if it were carried over.
    enemy.GetNode().Add<Glow>();

    MeshTarget& half = *Cut(enemy, {0, 0.5f, 0}, kUp).at(0);
    EXPECT_THAT(half.Renderer()->materials, ElementsAre(skin, face));
    EXPECT_FALSE(half.GetNode().Get<Glow>());
    const Pieces quarters = Cut(half, DrawnBounds(half).Center(), kRight);
    // The second cut adds a slot for its own cap and keeps that of the first.
    EXPECT_THAT(quarters.at(0)->Renderer()->materials, ElementsAre(skin, face, face));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyPiece,
                         testing::Values(Kind{"Stone", false}, Kind{"Ragdoll", true},
                                         Kind{"Animation", true}),
                         [](const auto& kind) { return kind.param.name; });

TEST_F(Piece, AnimatedOneKeepsInStepWithTheOriginal) {
    // The original has to survive as the reference. It must also have moved by more than 0.1,
    // since two frozen figures would agree as well.
    knife->DestroyTargets = false;
    MeshTarget& enemy = Goblin("DefaultBehaviour: [Stone, Animation]");
    const Pieces pieces = Cut(enemy, {0, 0.3f, 0}, kUp);
    const float frontWhenCut = DrawnBounds(enemy).max.z;
    Step(12);
    EXPECT_GT(DrawnBounds(enemy).max.z, frontWhenCut + 0.1f);
    EXPECT_NEAR(DrawnBounds(*pieces.at(0)).max.z, DrawnBounds(enemy).max.z, 0.005f);
    EXPECT_FALSE(pieces.at(1)->IsSkinned());
}

TEST_F(Piece, AnimatedRigidOneIsACopyOfTheAnimatorsTree) {
    Node& mill = Build(R"(
name: Mill
components:
  Animator:
    controller: {states: {Rise: {clip: {tracks: [{node: ./Sail, property: position, keys: [[0, 0], [1, [0, 6, 0]]]}]}}}}
children:
  Sail:
    components:
      MeshRenderer: {mesh: meshes/cube}
      MeshTarget: {GameobjectRoot: .., Animator: .., DefaultBehaviour: [Animation, Animation]}
)");
    Step(10);
    // The sail has already risen, but a vertical plane at x = 0 halves it at any height. It climbs
    // 6 in one second, so 3 is half way. A clip restarted at the cut would have run for just the
    // 19 later steps and be clearly lower.
    const Pieces pieces = Cut(TargetIn(mill), Vec3(0), kRight);
    Step(19);
    EXPECT_EQ(pieces.at(0)->GetNode().Path(), "Pool/(0/2)Mill/Sail");
    EXPECT_TRUE(Near(DrawnBounds(*pieces[0]).Center(), {0.25f, 3, 0}, 0.11f));
}

TEST_F(Piece, AnimatedOneWithoutAnAnimatorIsPlain) {
    const Pieces pieces = Cut(Crate("DefaultBehaviour: [Stone, Animation]"), Vec3(0), kUp);
    // The front piece asks for Animation, but with no Animator it falls back to a plain body, with
    // a warning and not a failure.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("no Animator found")));
    EXPECT_TRUE(pieces.at(0)->GameobjectRoot->Get<RigidBody>());
}

}  // namespace
}  // namespace Kerfline
