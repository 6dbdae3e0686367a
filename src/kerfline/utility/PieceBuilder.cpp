/*
 * Turns one cut mesh into a node that can be cut again. `Build` picks a behaviour, then either
 * puts together a plain node or copies the target's tree around the piece, hands on the settings
 * and activates the result last. The steps share `holder`, the piece's top node, `piece`, its
 * target component, and the pair `mesh` and `meshToWorld`. That pair must always agree: whatever
 * moves the vertices to another space has to change the matrix as well.
 */
#include "kerfline/utility/PieceBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kerfline/ragdoll/RagdollTrimming.h"
#include "kerfline/utility/MeshConversion.h"

#include <algorithm>

namespace Kerfline {
namespace {

using Engine::Mat4;
using Engine::Node;

constexpr size_t kLeastRagdollParts = 2;
constexpr size_t kLeastHullPoints = 5;
constexpr std::string_view kCloneSuffix = "(Clone)";

// Two spaces this close differ only by the rounding of world positions far down a route.
constexpr float kSameSpaceTolerance = 1e-4f;

bool IsIdentity(const Mat4& matrix) {
    const Mat4 difference = matrix - Mat4(1);
    for (int column = 0; column < 4; ++column) {
        if (glm::length(difference[column]) > kSameSpaceTolerance) return false;
    }
    return true;
}

// Points are compared exactly, since faces repeat the positions of their corners. A tetrahedron
// with 12 vertices has 4 distinct positions and fails. The search ends at the fifth, so the list
// stays short however large the mesh is.
bool HasEnoughPointsForAHull(std::span<const Vec3> positions) {
    std::vector<Vec3> distinct;
    for (const Vec3& position : positions) {
        if (std::ranges::count(distinct, position) == 0) distinct.push_back(position);
        if (distinct.size() >= kLeastHullPoints) return true;
    }
    return false;
}

// "Barrel(Clone)" as the first of two pieces becomes "(0/2)Barrel", and cutting that again may
// give "(1/2)(0/2)Barrel".
std::string PieceName(std::string name, size_t index, size_t count) {
    for (size_t at; (at = name.find(kCloneSuffix)) != std::string::npos;) name.erase(at, kCloneSuffix.size());
    return fmt::format("({}/{}){}", index, count, name);
}

// The node that is to `copy` what `node` is to `original`.
Node& TwinOf(const Node& node, const Node& original, Node& copy) {
    // Climbs to `original`, then follows the same sibling indices down the copy: child 2 of child
    // 0 is found as `copy.Child(0).Child(2)`. `node` must lie within `original`, and the copy must
    // still have its shape.
    return &node == &original ? copy : TwinOf(*node.Parent(), original, copy).Child(node.SiblingIndex());
}

void PlaceLike(Node& node, const Node& model) {
    node.SetPosition(model.Position());
    node.SetRotation(model.Rotation());
    node.SetWorldScale(model.WorldScale());
}

template <class T>
PerSide<T> HandedOn(const PerSide<T>& setting, int bt, bool inherit) {
    // From {Stone, Ragdoll}, a piece of side 1 gets {Ragdoll, Ragdoll}, or the pair unchanged if
    // it inherits.
    return inherit ? setting : PerSide<T>{setting[bt], setting[bt]};
}

}  // namespace

PieceBuilder::PieceBuilder(const Info& info, size_t index, const Materials& materials,
                           const MeshCreation::Options& options)
    : info(info),
      target(*info.MeshTarget),
      virtualMesh(info.CreatedMeshes[index]),
      index(index),
      bt(info.BT[index]),
      materials(materials),
      options(options),
      mesh(ToEngineMesh(virtualMesh)),
      meshToWorld(target.MeshToWorld()) {}

// Name and settings are put on while the holder is inactive, so that the piece comes to life
// complete.
MeshTarget& PieceBuilder::Build() {
    switch (ChooseBehaviour()) {
        case Behaviour::Stone: CreateMesh(); break;
        case Behaviour::Ragdoll: CreateRagdoll(); break;
        case Behaviour::Animation: CreateAnimatedMesh(); break;
    }
    holder->name = PieceName(holder->name, index, info.CreatedMeshes.size());
    HandOnSettings();
    holder->SetActive(true);
    return *piece;
}

// Starts from the default of the piece's side, lets the first passing group rule replace it, and
// falls back to Stone when the tree cannot support the choice. A piece that covers no groups skips
// the rules.
Behaviour PieceBuilder::ChooseBehaviour() const {
    Behaviour wanted = target.DefaultBehaviour[bt];
    std::vector<int> covered;
    for (const auto& group : virtualMesh.DynamicGroups) covered.push_back(group.first);
    if (!covered.empty()) {
        const auto rule = std::ranges::find_if(target.GroupBehaviours, [&](const GroupBehaviours& candidate) {
            return candidate.Passes(covered);
        });
        if (rule != target.GroupBehaviours.end()) wanted = rule->Behaviour;
    }

    // What drives a piece must lie in the tree that is copied for it, as must the target.
    const auto isCopiedWith = [this](const Engine::Component& driver, const Node& root) {
        return driver.GetNode().IsWithin(root) && target.GetNode().IsWithin(root);
    };
    // The animator is tested first because `AnimatedRoot` reads it for a rigid target.
    if (wanted == Behaviour::Animation &&
        !(target.Animator && isCopiedWith(*target.Animator, AnimatedRoot()))) {
        Engine::Log::Warning("Beahviour is set to Animation, but there was no Animator found in parent!");
        return Behaviour::Stone;
    }
    if (wanted == Behaviour::Ragdoll) {
        const DynamicRagdoll* ragdoll = target.DynamicRagdoll;
        // If a rule asks for Ragdoll, a piece covering groups 3 and 4 has enough parts, while one
        // covering just group 3 becomes Stone.
        const bool possible = ragdoll && isCopiedWith(*ragdoll, *target.GameobjectRoot) &&
                              covered.size() >= kLeastRagdollParts &&
                              WillBeValidRagdoll(*ragdoll, virtualMesh);
        if (!possible) return Behaviour::Stone;
    }
    return wanted;
}

void PieceBuilder::CreateMesh() {
    const Node& original = target.GetNode();
    SpawnInactive(std::make_unique<Node>(target.GameobjectRoot->name));
    holder->tag = target.GameobjectRoot->tag;
    // The holder stands at the middle of the piece rather than at the target's old pivot. The
    // centre is read while the mesh is still in the space of the cut, which is what `meshToWorld`
    // expects.
    holder->SetPosition(Engine::TransformPoint(meshToWorld, mesh->LocalBounds().Center()));
    holder->SetRotation(original.Rotation());
    holder->SetWorldScale(Vec3(1));

    Node& node = holder->AddChild(original.name);
    node.tag = original.tag;
    // The holder has its place by now. Moving it after this would drag the child, and the mesh
    // with it, away from where the target stood.
    node.SetPosition(original.Position());
    // A baked mesh has its scale in the vertices, so its node keeps a scale of 1.
    if (!target.RequireLocal()) node.SetWorldScale(original.WorldScale());
    piece = &node.Add<MeshTarget>();
    // Needs `piece`, and comes before the collider so that the hull is checked and built from the
    // final positions.
    MoveMeshIntoItsNode();

    auto& renderer = node.Add<Engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = materials;
    renderer.castShadows = target.Renderer()->castShadows;
    renderer.receiveShadows = target.Renderer()->receiveShadows;

    if (target.CreateRigidbody[bt]) {
        auto& body = holder->Add<Engine::RigidBody>();
        body.interpolate = true;
        body.continuous = true;
    }
    if (target.CreateMeshCollider[bt] && HasEnoughPointsForAHull(mesh->positions)) {
        auto& collider = node.Add<Engine::MeshCollider>();
        collider.mesh = mesh;
        collider.convex = true;
    }
}

// The copied animator carries on from the state and time of the original.
void PieceBuilder::CreateAnimatedMesh() {
    CopyAround(AnimatedRoot());
    DrawOnCopy();
}

void PieceBuilder::CreateRagdoll() {
    CopyAround(*target.GameobjectRoot);
    // An animator would fight the bodies for the bones.
    for (auto* animator : holder->GetAllInChildren<Engine::Animator>(Engine::Search::All))
        animator->DestroyNow();

    // `ChooseBehaviour` allows a ragdoll only if it lies in the tree copied here, so `CopyAround`
    // has not cleared this reference.
    DynamicRagdoll& ragdoll = *piece->DynamicRagdoll;
    Node& meshNode = piece->GetNode();
    // Noted now, because the next step may remove that very collider.
    const bool hadHitZone = meshNode.Get<Engine::Collider>() != nullptr;
    RemovePhysicsOutside(ragdoll);
    const auto topLevel = RejoinRagdoll(ragdoll, *holder, piece->SkinnedMeshRenderer()->rootBone);

    // The mesh's node goes along with the body, and with it whatever is aimed at the piece or put on it.
    const bool canFollow =
        !topLevel.empty() && !meshNode.GetInChildren<DynamicRagdollPart>(Engine::Search::All);
    // If the mesh's node had parts below it, this could hang it under its own descendant. It moves
    // before `DrawOnCopy`, which fits the vertices to the place where the node ends up.
    if (canFollow) meshNode.SetParent(&topLevel.front()->GetNode());
    DrawOnCopy();
    if (canFollow && hadHitZone) {
        auto& hitZone = meshNode.Add<Engine::BoxCollider>();
        hitZone.isTrigger = true;
        // The bounds are those of the mesh after `DrawOnCopy`, and so in the node's own space.
        hitZone.center = mesh->LocalBounds().Center();
        hitZone.size = mesh->LocalBounds().Size();
    }

    for (DynamicRagdollPart* part : ragdoll.RemainingParts()) part->EnablePhysics();
    if (target.Physics[bt] != RagdollPhysics::LeaveAsIs) {
        ragdoll.SetRagdollKinematic(target.Physics[bt] == RagdollPhysics::Kinematic);
    }
}

Node& PieceBuilder::AnimatedRoot() const {
    // A rigid target needs just the tree under its animator. That animator must exist, which
    // `ChooseBehaviour` has checked.
    return target.IsSkinned() ? *target.GameobjectRoot : target.Animator->GetNode();
}

// The piece stays inactive until it is complete, but already has its place in the world.
void PieceBuilder::SpawnInactive(std::unique_ptr<Node> tree) {
    tree->SetActive(false);
    holder = &Node::Spawn(std::move(tree), options.parent);
}

void PieceBuilder::CopyAround(const Node& root) {
    std::unique_ptr<Node> copy = Engine::CopyTree(root);
    // The twin is found before `prepareCopy` runs, as that may change the tree and upset the
    // sibling indices.
    piece = &TwinOf(target.GetNode(), root, *copy).Require<MeshTarget>();
    if (options.prepareCopy) options.prepareCopy(*copy);
    SpawnInactive(std::move(copy));
    // The copy may have a different parent from the original, so its world pose is set once it has
    // been spawned.
    PlaceLike(*holder, root);

    // A ragdoll outside the copy still belongs to the target; trimming it would damage the
    // original.
    if (piece->DynamicRagdoll && !piece->DynamicRagdoll->GetNode().IsWithin(*holder))
        piece->DynamicRagdoll = nullptr;
    // Has to happen before the mesh is moved: `virtualMesh` stays in the space of the cut, and
    // `meshToWorld` matches it only until then.
    if (piece->DynamicRagdoll && virtualMesh.HasAssignments())
        TrimRagdoll(*piece->DynamicRagdoll, virtualMesh, meshToWorld);
}

// The body and colliders of the whole target would stay behind where it stood, unseen and in the way.
void PieceBuilder::RemovePhysicsOutside(const DynamicRagdoll& ragdoll) {
    // The bodies and colliders of the remaining parts are gathered first, and anything physical
    // that is not among them goes. Joints are not touched here.
    std::vector<const Engine::Component*> kept;
    for (const DynamicRagdollPart* part : ragdoll.RemainingParts()) {
        kept.push_back(part->Rigidbody);
        kept.insert(kept.end(), part->Colliders.begin(), part->Colliders.end());
    }
    for (Engine::Component* component : holder->GetAllInChildren<Engine::Component>(Engine::Search::All)) {
        const bool isPhysics =
            dynamic_cast<Engine::Collider*>(component) || dynamic_cast<Engine::RigidBody*>(component);
        if (isPhysics && std::ranges::count(kept, component) == 0) component->DestroyNow();
    }
}

void PieceBuilder::DrawOnCopy() {
    // Comes first because the bind poses are worked out from the `meshToWorld` that this leaves
    // behind.
    MoveMeshIntoItsNode();
    piece->Renderer()->materials = materials;
    if (piece->IsSkinned()) {
        CreateSkinnedMeshRenderer();
    } else {
        piece->MeshRenderer()->mesh = mesh;
    }
}

// Binds the piece's mesh to the copied bones, in the pose in which it was cut.
void PieceBuilder::CreateSkinnedMeshRenderer() {
    Engine::SkinnedMeshRenderer* skin = piece->SkinnedMeshRenderer();
    skin->mesh = mesh;
    mesh->boneWeights = ToEngineWeights(virtualMesh.BoneWeights);

    // A copied bone that has changed parents may have lost some shear. Its bind pose makes up for that.
    const Mat4 nodeToCutSpace = glm::inverse(target.MeshToWorld()) * meshToWorld;
    const auto& originalBones = target.SkinnedMeshRenderer()->bones;
    for (size_t i = 0; i < std::min(info.Bindposes.size(), skin->bones.size()); ++i) {
        const bool bothExist = skin->bones[i] && originalBones[i];
        const Mat4 toCopiedBone =
            bothExist ? skin->bones[i]->WorldToLocal() * originalBones[i]->LocalToWorld() : Mat4(1);
        // Read from right to left: a vertex goes from the node to the space of the cut, into the
        // original bone, then through the world into the copied bone. Where both bones stand
        // alike, the first factor is the identity.
        mesh->bindPoses.push_back(toCopiedBone * info.Bindposes[i] * nodeToCutSpace);
    }
    mesh->MarkChanged();
}

// A node cannot always stand exactly as the target did: it has no shear, and a baked mesh has its scale
// in it already. The vertices make up the difference.
void PieceBuilder::MoveMeshIntoItsNode() {
    const Node& node = piece->GetNode();
    // In a copied skinned node of scale 2 this halves the vertices: one at 3 is stored as 1.5 and
    // drawn at 3 again. A rigid node placed exactly like the target yields the identity, and
    // nothing is touched.
    const Mat4 toNode = node.WorldToLocal() * meshToWorld;
    if (IsIdentity(toNode)) return;
    // Under uneven scale, normals turned by the plain matrix would no longer stand upright on
    // their faces.
    const Engine::Mat3 normalsToNode = Engine::NormalMatrix(toNode);
    for (Vec3& position : mesh->positions) position = Engine::TransformPoint(toNode, position);
    for (Vec3& normal : mesh->normals) normal = Engine::Normalized(normalsToNode * normal);
    mesh->MarkChanged();
    // The vertices are now in the node's space, so the matrix must follow, or later steps would
    // apply the move twice.
    meshToWorld = node.LocalToWorld();
}

void PieceBuilder::HandOnSettings() {
    // The next cut then replaces the whole piece and not just the node with the mesh.
    piece->GameobjectRoot = holder;
    piece->OverrideFaceMaterial = target.OverrideFaceMaterial;
    piece->OnCutFX = target.OnCutFX;
    piece->SeparateMeshes = target.SeparateMeshes;
    piece->ApplyTranslation = target.ApplyTranslation;
    piece->GroupBehaviours = target.GroupBehaviours;
    piece->cutLevel = target.cutLevel + 1;

    const bool inherit = target.Inherit[bt];
    piece->DefaultBehaviour = HandedOn(target.DefaultBehaviour, bt, inherit);
    piece->CreateRigidbody = HandedOn(target.CreateRigidbody, bt, inherit);
    piece->CreateMeshCollider = HandedOn(target.CreateMeshCollider, bt, inherit);
    piece->Physics = HandedOn(target.Physics, bt, inherit);
    // A piece that does not inherit gets {false, false} here, so its own pieces keep to the
    // settings of that one side as well.
    piece->Inherit = HandedOn(target.Inherit, bt, inherit);
}

}  // namespace Kerfline
