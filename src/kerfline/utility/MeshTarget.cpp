/*
 * Answers what a target is made of and where its mesh stands, and keeps it listed in
 * `MeshTargetShephard` while it is enabled. Renderers are looked up at each call, so a renderer
 * that is added or removed shows at once. Empty references are filled in at fixed moments: the
 * root on creation, the ragdoll on start.
 */
#include "kerfline/utility/MeshTarget.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kerfline/ragdoll/DynamicRagdoll.h"
#include "kerfline/utility/MeshTargetShephard.h"

namespace Kerfline {

// `pendingCuts` and `replaced`, the state of a cut under way, are not among the fields.
void MeshTarget::Describe(Engine::Schema<MeshTarget>& schema) {
    schema.Field("GameobjectRoot", &MeshTarget::GameobjectRoot)
        .Field("OverrideFaceMaterial", &MeshTarget::OverrideFaceMaterial)
        .Field("OnCutFX", &MeshTarget::OnCutFX)
        .Field("cutLevel", &MeshTarget::cutLevel)
        .Field("cutting", &MeshTarget::cutting)
        .Field("SeparateMeshes", &MeshTarget::SeparateMeshes)
        .Field("ApplyTranslation", &MeshTarget::ApplyTranslation)
        .Field("DefaultBehaviour", &MeshTarget::DefaultBehaviour)
        .Field("DynamicRagdoll", &MeshTarget::DynamicRagdoll)
        .Field("Animator", &MeshTarget::Animator)
        .Field("GroupBehaviours", &MeshTarget::GroupBehaviours)
        .Field("CreateRigidbody", &MeshTarget::CreateRigidbody)
        .Field("CreateMeshCollider", &MeshTarget::CreateMeshCollider)
        .Field("Physics", &MeshTarget::Physics)
        .Field("Inherit", &MeshTarget::Inherit);
}

Engine::MeshRenderer* MeshTarget::MeshRenderer() const {
    return GetNode().Get<Engine::MeshRenderer>();
}

Engine::SkinnedMeshRenderer* MeshTarget::SkinnedMeshRenderer() const {
    return GetNode().Get<Engine::SkinnedMeshRenderer>();
}

Engine::Renderer* MeshTarget::Renderer() const {
    // On a node with both kinds the skinned renderer wins; with neither the result is null, which
    // callers have to check.
    if (IsSkinned()) return SkinnedMeshRenderer();
    return MeshRenderer();
}

Engine::Mat4 MeshTarget::MeshToWorld() const {
    const Engine::Node& node = GetNode();
    // A baked vertex on a node of scale 2 is already twice as far out. `LocalToWorld` would double
    // it again, so position and rotation are joined with a scale of 1.
    return RequireLocal() ? Engine::Compose(node.Position(), node.Rotation(), Vec3(1)) : node.LocalToWorld();
}

std::shared_ptr<Engine::Material> MeshTarget::FaceMaterial() const {
    return OverrideFaceMaterial ? OverrideFaceMaterial : TryGetMaterial();
}

std::shared_ptr<Engine::Material> MeshTarget::TryGetMaterial() const {
    const Engine::Renderer* renderer = Renderer();
    // Null when there is no renderer or no material; the caps then get the cutter's default.
    return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
}

void MeshTarget::OnCreate() {
    // `PieceBuilder` uses the root without checking it, so it must not stay empty.
    if (!GameobjectRoot) GameobjectRoot = &GetNode();
}

void MeshTarget::OnEnable() {
    MeshTargetShephard::RegisterMeshTarget(*this);
}

void MeshTarget::OnStart() {
    if (!DynamicRagdoll) DynamicRagdoll = GetNode().GetInParents<Kerfline::DynamicRagdoll>();
}

void MeshTarget::OnDisable() {
    MeshTargetShephard::UnRegisterMeshTarget(*this);
}

}  // namespace Kerfline
