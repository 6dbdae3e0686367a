/*
 * Stands between a cut and the scene. Before the cut, `GetMeshInfo` supplies the mesh and, for a
 * skinned target, bind poses for its present pose. Afterwards `CreateObjects` settles the
 * materials once and has a `PieceBuilder` make each piece that is large enough.
 * `TranslateCreatedObjects` can then part the pieces, relying on all lists sharing the order of
 * `CreatedMeshes`.
 */
#include "kerfline/utility/MeshCreation.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kerfline/ragdoll/DynamicRagdoll.h"
#include "kerfline/utility/PieceBuilder.h"

namespace Kerfline::MeshCreation {
namespace {

// Each matrix takes a vertex from the space of the cut into a bone's space. With the mesh at the
// origin and a bone at x = 3, a vertex at x = 5 becomes 2, and the unmoved bone brings it back to
// 5. A missing bone empties the whole list, as entries are matched to bones by index.
std::vector<Engine::Mat4> BindPosesAsPosed(const Engine::SkinnedMeshRenderer& skin,
                                           const Engine::Mat4& meshToWorld) {
    std::vector<Engine::Mat4> bindposes;
    for (const Engine::Node* bone : skin.bones) {
        if (!bone) return {};
        bindposes.push_back(bone->WorldToLocal() * meshToWorld);
    }
    return bindposes;
}

// One for each submesh of the target, and then the caps'. Any more that the renderer has are extra passes,
// such as an outline's, and would push the caps' material out of its place.
PieceBuilder::Materials GetMaterials(const Info& info, const Options& options) {
    PieceBuilder::Materials materials = info.MeshTarget->Renderer()->materials;
    // With two submeshes, three materials lose the last and a single one is padded with an empty
    // entry. Either way the caps' material lands at index 2.
    materials.resize(info.TargetVirtualMesh.SubMeshes.size());
    const auto face = info.MeshTarget->FaceMaterial();
    materials.push_back(face ? face : options.defaultMaterial);
    return materials;
}

template <class... Kinds>
bool IsAnyOf(const Engine::Component* component) {
    // A component derived from one of the kinds counts as that kind.
    return (dynamic_cast<const Kinds*>(component) || ...);
}

}  // namespace

MeshInfo GetMeshInfo(const MeshTarget& target) {
    const Engine::SkinnedMeshRenderer* skin = target.SkinnedMeshRenderer();
    if (!skin) return {target.MeshRenderer() ? target.MeshRenderer()->mesh : nullptr};
    if (!skin->mesh) return {};

    auto baked = std::make_shared<Engine::Mesh>(skin->Bake());
    // The pieces are bound to bones again, so the baked mesh needs the weights of its source.
    baked->boneWeights = skin->mesh->boneWeights;
    return {std::move(baked), BindPosesAsPosed(*skin, target.MeshToWorld())};
}

std::optional<MeshCreationData> CreateObjects(const Info& info, const Options& options) {
    const MeshTarget* target = info.MeshTarget;
    if (!target || target->IsReplaced() || !target->Renderer()) return std::nullopt;

    const PieceBuilder::Materials materials = GetMaterials(info, options);
    MeshCreationData data;
    for (size_t i = 0; i < info.CreatedMeshes.size(); ++i) {
        // A threshold of 10 skips a piece with 9 vertices and builds one with 10; at 0 nothing is
        // skipped.
        const bool tooSmall = std::ssize(info.CreatedMeshes[i].Vertices) < options.vertexCreationThreshold;
        MeshTarget* piece = tooSmall ? nullptr : &PieceBuilder(info, i, materials, options).Build();
        data.CreatedTargets.emplace_back(piece);
        data.CreatedObjects.push_back(piece ? piece->GameobjectRoot : nullptr);
    }
    return data;
}

void TranslateCreatedObjects(const Info& info, std::span<const Engine::Ref<Engine::Node>> createdObjects,
                             std::span<const Engine::Ref<MeshTarget>> targets, float separation) {
    // The normal is scaled to unit length first, so a separation of 0.02 moves the two sides 0.04
    // apart in world units.
    const Vec3 offset = Engine::Normalized(info.Plane.WorldNormal()) * separation;
    for (size_t i = 0; i < createdObjects.size(); ++i) {
        if (!createdObjects[i] || !targets[i] || !targets[i]->ApplyTranslation) continue;
        createdObjects[i]->Translate(info.Sides[i] == kFrontSide ? offset : -offset);
    }
}

void StripBehaviours(Engine::Node& tree) {
    using namespace Engine;
    for (Component* component : tree.GetAllInChildren<Component>(Search::All)) {
        const bool belongs = IsAnyOf<MeshRenderer, SkinnedMeshRenderer, Animator, RigidBody, Collider, Joint,
                                     MeshTarget, DynamicRagdoll, DynamicRagdollPart>(component);
        if (!belongs) component->DestroyNow();
    }
}

}  // namespace Kerfline::MeshCreation
