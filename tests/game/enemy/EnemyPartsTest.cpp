/*
 * Builds enemy nodes from inline node text in a test world, advances the world by steps and checks
 * what the components then show: animation states, idle variations, random blends, skins and
 * ragdoll physics. The fixture registers the game's types and a probe of its own, so that node
 * text can name both. Tests keep references to components between steps, which hold only while the
 * node lives.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Register.h"
#include "game/enemy/CollisionEvent.h"
#include "game/enemy/EnemyRagdoll.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace Game {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Probe that notes the time of each OnAttack call. The handler is found by the name given in the
// schema, so that string has to match the one raised, or times stays empty.
struct ShotTimer : Component {
    static void Describe(Schema<ShotTimer>& schema) { schema.Handler("OnAttack", &ShotTimer::OnAttack); }
    void OnAttack() { times.push_back(Time::Now()); }

    std::vector<double> times;
};

class EnemyParts : public Testing::TestWorld {
protected:
    EnemyParts() {
        RegisterGame(world.GetRegistry());
        world.GetRegistry().Add<ShotTimer>();
    }

    // The path serves both as the node's base and as the Animator's model, while the controller
    // stays the same for all models.
    Animator& Animated(const std::string& model) {
        return Build("{base: " + model +
                     ", components: {ShotTimer: {}, Animator: {controller: config/animators/enemy, model: " +
                     model + "}}}")
            .Require<Animator>();
    }
};

TEST_F(EnemyParts, OneControllerServesEveryModel) {
    const std::vector<std::string> models = world.GetContent().ListFiles("models/enemies");
    ASSERT_FALSE(models.empty());
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        Animator& animator = Animated(model);
        const double start = Time::Now();
        // Each state gets 1.3 seconds, the 0.2 second fade included. One-shot states must be back
        // in Idle by then; Run and Die must hold.
        for (const char* state : {"Shoot", "Hit", "Jump", "MeleeAttack", "Run", "Die"}) {
            animator.CrossFade(state, 0.2f);
            StepSeconds(1.3f);
            // Both sides would be char pointers without std::string, and == would compare
            // addresses.
            const bool holds = state == std::string("Run") || state == std::string("Die");
            EXPECT_EQ(animator.CurrentState(), holds ? state : "Idle");
        }
        // Shoot comes first, so its attack is due 0.55 seconds after start. The single matcher
        // also demands that no other state, MeleeAttack included, raises OnAttack.
        EXPECT_THAT(animator.GetNode().Require<ShotTimer>().times,
                    ElementsAre(testing::DoubleNear(start + 0.55, 0.02)));
        animator.GetNode().DestroyNow();
    }
}

TEST_F(EnemyParts, AnIdlerGlidesIntoEachVariationForOneLoop) {
    Animator& animator = Animated("models/enemies/grumlet_1");
    // How much of a variation shows, which must never change abruptly.
    const auto boredom = [&] { return 1 - std::abs(Repeat(animator.GetFloat("BoredAnimation"), 2) - 1); };
    StepSeconds(3.9f);
    EXPECT_EQ(boredom(), 0);

    std::set<float> variations;
    int framesBored = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const float before = boredom();
        Step();
        ASSERT_NEAR(boredom(), before, 0.1f);
        if (boredom() == 1) variations.insert(animator.GetFloat("BoredAnimation"));
        // Counts consecutive frames in which a variation shows by more than half, and starts again
        // at 0 once it fades, so a variation that never ends trips the limit.
        framesBored = boredom() > 0.5f ? framesBored + 1 : 0;
        ASSERT_LT(framesBored, 125);
    }
    EXPECT_THAT(variations, ElementsAre(1, 3));
}

TEST_F(EnemyParts, ARandomAnimationIsDrawnAtEachEntry) {
    auto& animator = Build(R"(
components: {Animator: {controller: {states: {A: {behaviours: [{type: RandomAnimation, numOfAnimation: 3}]}}}}})")
                         .Require<Animator>();
    std::set<float> drawn;
    // If the three values are equally likely, 30 entries miss one of them about once in 60,000
    // runs.
    for (int entry = 0; entry < 30; ++entry) {
        animator.Play("A");
        Step();
        drawn.insert(animator.GetFloat("Blend"));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST_F(EnemyParts, ASkinIsDrawnOnceAndKeptByCopies) {
    const auto dressed = [&](const std::string& list) -> Node& {
        return Build(
            "components: {SkinnedMeshRenderer: {materials: [materials/Toon]}, "
            "RandomMaterial: {mesh: ., listMat: " +
            list + "}}");
    };
    const auto skinOf = [](Node& node) {
        return node.Require<SkinnedMeshRenderer>().materials.at(0)->AssetName();
    };
    std::set<std::string> skins;
    for (int i = 0; i < 20; ++i) {
        Node& enemy = dressed("[materials/ToonB, materials/ToonC]");
        skins.insert(skinOf(enemy));
        // The copy is made from a node that already has its skin. A second draw on copying would
        // show up as a mismatch in some of the 20 rounds.
        EXPECT_EQ(skinOf(Instantiate(enemy)), skinOf(enemy));
    }
    EXPECT_THAT(skins, ElementsAre("ToonB", "ToonC"));

    // An empty list leaves the renderer's own material in place and logs one error.
    EXPECT_EQ(skinOf(dressed("[]")), "Toon");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no materials")));
}

TEST_F(EnemyParts, ARagdollHangsUntilReleasedAndReportsItsLanding) {
    Build("{name: Ground, position: [0, -1, 0], components: {BoxCollider: {size: [9, 1, 9]}}}");
    Node& enemy = Build(R"(
components: {EnemyRagdoll: {}}
children:
  Left: {position: [-1, 1, 0], components: {RigidBody: {}, BoxCollider: {}, CollisionEvent: {}}}
  Right: {position: [1, 1, 0], components: {RigidBody: {}, BoxCollider: {}}}
  Spare: {active: false, components: {RigidBody: {}}})");
    auto& ragdoll = enemy.Require<EnemyRagdoll>();
    Node& left = *enemy.Find("Left");
    std::set<std::string> struck;
    left.Require<CollisionEvent>().collisionEnterEvent.Add(
        enemy, [&](const Collision& collision) { struck.insert(collision.collider->GetNode().name); });
    EXPECT_EQ(ragdoll.FindClosestRig(Vec3(0)), nullptr);

    StepSeconds(1);
    // Exact equality is meant: gravity must not move the body at all before EnableRagdoll.
    EXPECT_EQ(left.Position().y, 1);
    // Left and Right are equally far from the origin, so the tie goes to the first child. Spare
    // has no offset and would be nearer, but it is inactive and is passed over.
    EXPECT_EQ(ragdoll.FindClosestRig(Vec3(0))->GetNode().name, "Left");
    EXPECT_EQ(ragdoll.FindClosestRig(kRight)->GetNode().name, "Right");
    ragdoll.EnableRagdoll();
    StepSeconds(1);
    EXPECT_THAT(struck, ElementsAre("Ground"));
}

}  // namespace
}  // namespace Game
