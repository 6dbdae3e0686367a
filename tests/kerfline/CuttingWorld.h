// A world with a cutter in it, and things to cut.
#pragma once

#include "engine/content/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kerfline/Register.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "kerfline/utility/MeshTarget.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {

// A cutter that puts the pieces it makes under `pool`, so that tests can find them all in one
// place.
class Knife : public Kerfline::CutterBehaviour {
public:
    Engine::Ref<Engine::Node> pool;

private:
    Engine::Node* PieceParent() const override { return pool; }
};

// Where the target's vertices are drawn now.
inline std::vector<Engine::Vec3> DrawnPoints(const Kerfline::MeshTarget& target) {
    // A skinned target is baked in its current pose; another gives its mesh's own positions.
    // Either way this is a separate list in mesh space, so moving the points to the world below
    // leaves the mesh as it was.
    std::vector<Engine::Vec3> points = target.IsSkinned() ? target.SkinnedMeshRenderer()->Bake().positions
                                                          : target.MeshRenderer()->mesh->positions;
    for (Engine::Vec3& point : points) point = Engine::TransformPoint(target.MeshToWorld(), point);
    return points;
}

inline Engine::Bounds DrawnBounds(const Kerfline::MeshTarget& target) {
    Engine::Bounds bounds;
    for (const Engine::Vec3& point : DrawnPoints(target)) bounds.Add(point);
    return bounds;
}

// `Fixture` is TestWorld, or one that also draws.
template <class Fixture = TestWorld>
class CuttingWorld : public Fixture {
protected:
    using Pieces = std::vector<Engine::Ref<Kerfline::MeshTarget>>;

    CuttingWorld() {
        // Registered before anything is built, because the YAML below names MeshTarget as a
        // component.
        Kerfline::RegisterKerfline(this->world.GetRegistry());
        // Cut returns after a single step, so the result has to be in by then.
        this->world.template Get<Kerfline::CutterSettings>().waitForWorkers = true;
        knife->pool = &Engine::Node::Create("Pool");
    }

    // The root must have a MeshTarget in its tree, as the result is dereferenced unchecked.
    static Kerfline::MeshTarget& TargetIn(Engine::Node& root) {
        return *root.GetInChildren<Kerfline::MeshTarget>();
    }

    // A unit cube. `settings` are those of its MeshTarget.
    Kerfline::MeshTarget& Crate(const std::string& settings = "", const std::string& node = "name: Crate") {
        return TargetIn(
            this->Build("{" + node +
                        ", components: {MeshRenderer: {mesh: meshes/cube, materials: [materials/Toon]}, "
                        "MeshTarget: {" +
                        settings + "}}}"));
    }

    // An enemy in the middle of its attack. `more` is further YAML for its root.
    Kerfline::MeshTarget& Goblin(const std::string& settings = "", const std::string& more = "",
                                 Engine::Node* parent = nullptr) {
        // `more` comes before the other root keys, so it must be whole lines of YAML at the left
        // margin, as kRagdoll is. `settings` lands inside the braces of MeshTarget and takes
        // entries parted by commas.
        Engine::Node& root = this->Build(more + R"(
base: models/enemies/grumlet_1
components:
  Animator: {model: models/enemies/grumlet_1, controller: {states: {Attack: {clip: MeleeAttack, loop: true}}}}
children:
  Rig/Body:
    components:
      CapsuleCollider: {isTrigger: true, center: [0, 0.45, 0], radius: 0.2, height: 0.9}
      MeshTarget: {GameobjectRoot: /, Animator: /,
                   OverrideFaceMaterial: {base: materials/CutFace, properties: {_Color: "#7dff2a"}}, )" +
                                             settings + "}",
                                         parent);
        // Plays into the attack clip, so that cuts meet a bent pose and not the rest pose.
        this->StepSeconds(0.35f);
        return TargetIn(root);
    }

    // Cuts and steps one frame. `inspect` sees the pieces at the moment they are made.
    Pieces Cut(Kerfline::MeshTarget& target, const Engine::Vec3& point, const Engine::Vec3& normal,
               const Kerfline::OnCreated& inspect = {}) {
        // The callback fills this local by reference, so it must run before this method returns.
        // If it has not run, the list comes back empty.
        Pieces pieces;
        knife->Cut(target, point, normal, {},
                   [&](const Kerfline::Info& info, const Kerfline::MeshCreationData& data) {
                       pieces = data.CreatedTargets;
                       if (inspect) inspect(info, data);
                   });
        this->Step();
        return pieces;
    }

    // Meant for Goblin's `more`.
    static constexpr const char* kRagdoll = "with: [prefabs/enemies/parts/biped_ragdoll]\n";

    // Made after the base fixture is constructed and before the constructor's body runs, which
    // already sets its pool.
    Engine::Ref<Knife> knife = &Engine::Node::Create("Knife").Add<Knife>();
};

}  // namespace Testing
