// Marks the mesh on its node as cuttable, and says what its pieces become.
#pragma once

#include "engine/scene/Node.h"
#include "kerfline/ragdoll/GroupBehaviours.h"

#include <array>

namespace Engine {
class Animator;
class Material;
class Mesh;
class MeshRenderer;
class Prefab;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Kerfline {

class DynamicRagdoll;

enum class RagdollPhysics { LeaveAsIs, Kinematic, NonKinematic };
constexpr const char* EnumNames(RagdollPhysics) {
    return "LeaveAsIs Kinematic NonKinematic";
}

// A setting for the pieces below the cut, and one for those above it.
template <class T>
using PerSide = std::array<T, 2>;

class MeshTarget : public Engine::Component {
public:
    static void Describe(Engine::Schema<MeshTarget>& schema);

    // Stands for the whole target: it is destroyed after a cut, and the pieces take its name and tag.
    // Left empty, it becomes the target's own node.
    Engine::Ref<Engine::Node> GameobjectRoot;
    std::shared_ptr<Engine::Material> OverrideFaceMaterial;
    // These three are the game's to act on. A piece is one level deeper than its target.
    std::shared_ptr<Engine::Prefab> OnCutFX;
    int cutLevel = 0;
    bool cutting = false;

    bool SeparateMeshes = false;
    bool ApplyTranslation = true;
    PerSide<Behaviour> DefaultBehaviour{Behaviour::Stone, Behaviour::Stone};
    // Left empty, it becomes the nearest one on this node or above.
    Engine::Ref<Kerfline::DynamicRagdoll> DynamicRagdoll;
    Engine::Ref<Engine::Animator> Animator;
    // The first rule that a piece passes takes the place of its default behaviour.
    std::vector<Kerfline::GroupBehaviours> GroupBehaviours;
    PerSide<bool> CreateRigidbody{true, true};
    PerSide<bool> CreateMeshCollider{true, true};
    PerSide<RagdollPhysics> Physics{RagdollPhysics::NonKinematic, RagdollPhysics::NonKinematic};
    // Whether a piece takes over the settings of both sides, or gets those of its own side for both.
    PerSide<bool> Inherit{false, false};

    // A cut has been asked for and its outcome has not been delivered yet.
    bool HasPendingCut() const { return pendingCuts > 0; }
    // Its pieces stand in its place; it goes at the end of the frame.
    bool IsReplaced() const { return replaced; }

    Engine::MeshRenderer* MeshRenderer() const;
    Engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const;
    Engine::Renderer* Renderer() const;
    bool IsSkinned() const { return SkinnedMeshRenderer() != nullptr; }
    // A skinned mesh is cut as it is posed in the world, so the node's scale is already in it.
    bool RequireLocal() const { return IsSkinned(); }
    // From the space in which the mesh is cut to the world.
    Engine::Mat4 MeshToWorld() const;
    // The override, or else the renderer's first material.
    std::shared_ptr<Engine::Material> FaceMaterial() const;
    std::shared_ptr<Engine::Material> TryGetMaterial() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class CutterBehaviour;

    int pendingCuts = 0;
    bool replaced = false;
};

}  // namespace Kerfline
