// Cuts, physics, tweens and the life cycle all at once, at random. It earns most under the sanitizers.
#include "CuttingWorld.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

namespace Testing {
namespace {

using namespace Engine;
using Kerfline::MeshTarget;

// Runs `meddle` from within the physics callbacks, so nodes may be changed or destroyed while
// contacts are being reported. `meddle` must be set before the first contact, as an empty function
// throws when called.
class Meddler : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider&) override { meddle(); }
    void OnCollisionEnter(const Collision&) override { meddle(); }

    std::function<void()> meddle;
};

class Mayhem : public CuttingWorld<>, public testing::WithParamInterface<int> {
protected:
    Mayhem() {
        // Two grounds in the same place, one a trigger and one solid, so that both kinds of
        // callback come up.
        for (const char* trigger : {"true", "false"}) {
            Node& ground = Build(std::string("{position: [0, -0.5, 0], components: {BoxCollider: ") +
                                 "{size: [40, 1.2, 40], isTrigger: " + trigger + "}}}");
            ground.Add<Meddler>().meddle = [this] {
                if (dice.Value() < 0.2f) Meddle();
            };
        }
    }

    template <class T>
    T* Any() {
        // Null when the pool holds no T. The range leaves out its upper end, so the index stays
        // valid.
        const std::vector<T*> all = knife->pool->GetAllInChildren<T>(Search::All);
        return all.empty() ? nullptr : all[dice.Range(0, static_cast<int>(all.size()))];
    }

    void AddVictim(int kind) {
        MeshTarget& target = kind == 0   ? Crate("SeparateMeshes: true")
                             : kind == 1 ? Goblin("DefaultBehaviour: [Animation, Stone]")
                                         : Goblin("DefaultBehaviour: [Ragdoll, Ragdoll]", kRagdoll);
        // Any searches only the pool, so a victim must be moved there to be cut or meddled with.
        target.GameobjectRoot->SetParent(knife->pool);
        target.GameobjectRoot->SetPosition(dice.InsideUnitSphere() + kUp);
    }

    void CutAny() {
        MeshTarget* target = Any<MeshTarget>();
        // Stops cutting pieces of pieces at some depth, or their number would keep growing.
        if (!target || target->cutLevel > 3) return;
        knife->Cut(*target, DrawnBounds(*target).Center(), dice.OnUnitSphere());
    }

    void Meddle() {
        Component* component = Any<Component>();
        if (!component) return;
        Node& node = component->GetNode();
        // Not null, since the search just above found a component. It may be the same one.
        Node& other = Any<Component>()->GetNode();
        switch (dice.Range(0, 9)) {
            case 0: return node.Destroy();
            case 1: return node.DestroyNow();
            case 2: return node.SetActive(!node.IsActive());
            case 3: return component->SetEnabled(!component->IsEnabled());
            // A node put under its own descendant would close a loop in the tree.
            case 4: return other.IsWithin(node) ? void() : node.SetParent(&other);
            case 5: Tweens::Scale(node, Vec3(0), 0.1f); return;
            case 6: Instantiate(node, knife->pool); return;
            case 7: Physics::Raycast({kUp * 5.0f, dice.InsideUnitSphere() - kUp * 5.0f}); return;
            case 8:
                if (auto* body = Any<RigidBody>()) body->AddImpulseAt(dice.OnUnitSphere(), Vec3(0));
        }
    }

    // The seed is the test's parameter, so a failing run's dice can be rolled again by its number.
    Random dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(Mayhem, LeavesEveryPoseFiniteAndLogsNoError) {
    for (int round = 0; round < 9; ++round) {
        AddVictim(round % 3);
        // Cuts fall on every fourth frame and meddling on odd ones, so the loop never does both in
        // one frame. What is left of earlier victims stays in the pool for later rounds.
        for (int frame = 0; frame < 30; ++frame) {
            if (frame % 4 == 0) CutAny();
            if (frame % 2 == 1) Meddle();
            Step();
        }
        knife->pool->ForEachInTree([](Node& node) { EXPECT_TRUE(IsFinite(node.Position())) << node.Path(); });
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mayhem, testing::Range(1, 6));

}  // namespace
}  // namespace Testing
