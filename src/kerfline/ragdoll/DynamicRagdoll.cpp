/*
 * Completes a ragdoll when it is first needed and switches its parts between kinematic and limp.
 * SetUp adds parts for the named bones, numbers them, assigns the vertices by weight if content
 * has not, and then gives the parts their vertices and boxes. The steps build on one another in
 * that order. SetRagdollKinematic runs SetUp first, so it can be called at any time.
 */
#include "kerfline/ragdoll/DynamicRagdoll.h"

#include "engine/content/Schema.h"
#include "engine/physics/Joint.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Kerfline {

void DynamicRagdoll::Describe(Engine::Schema<DynamicRagdoll>& schema) {
    schema.Field("Parts", &DynamicRagdoll::Parts)
        .Field("bones", &DynamicRagdoll::bones)
        .Field("Assignments", &DynamicRagdoll::Assignments)
        .Field("Renderer", &DynamicRagdoll::Renderer)
        .Copied(&DynamicRagdoll::IsRagdollKinematic)
        .Copied(&DynamicRagdoll::isSetUp)
        .Handler("SetRagdollKinematic", &DynamicRagdoll::SetRagdollKinematic);
}

void DynamicRagdoll::SetUp() {
    if (std::exchange(isSetUp, true)) return;
    AddPartsToBones();
    // AssignByWeights and FillInVertices go by Index, so the numbers must be in place before
    // either runs. An empty entry still uses up its number.
    for (int index = 0; index < std::ssize(Parts); ++index) {
        if (Parts[index]) Parts[index]->Index = index;
    }
    if (!Renderer) Renderer = GetNode().GetInChildren<Engine::SkinnedMeshRenderer>(Engine::Search::All);
    if (!Renderer || !Renderer->mesh) return;
    if (Assignments.empty()) AssignByWeights();
    FillInVertices();
}

void DynamicRagdoll::AddPartsToBones() {
    // Joints are connected in a second pass, because a bone may be listed before the one above it,
    // whose part would not exist yet.
    const size_t firstAdded = Parts.size();
    for (Engine::Node* bone : bones) Parts.emplace_back(bone ? &DynamicRagdollPart::AddTo(*bone) : nullptr);
    for (DynamicRagdollPart* part : std::span(Parts).subspan(firstAdded)) {
        const auto* above = part ? GetComponentInParentIgnoreSelf<DynamicRagdollPart>(*part) : nullptr;
        if (above) part->Joint->connectedBody = above->Rigidbody;
    }
}

void DynamicRagdoll::AssignByWeights() {
    std::vector<int> partOfBone;
    for (const Engine::Node* bone : Renderer->bones) {
        const auto* part = bone ? bone->GetInParents<DynamicRagdollPart>(Engine::Search::All) : nullptr;
        // A part found above the bone may belong to another ragdoll. Looking its Index up in this
        // one and comparing the pointers rules that out.
        partOfBone.push_back(part && FindPart(part->Index) == part ? part->Index : kNoPart);
    }
    for (const auto& [indices, weights] : Renderer->mesh->boneWeights) {
        // Weights 0.2 0.5 0.3 0 pick the second bone, and a tie goes to the earlier slot.
        const auto bone = static_cast<size_t>(indices[std::ranges::max_element(weights) - weights.begin()]);
        Assignments.push_back(bone < partOfBone.size() ? partOfBone[bone] : kNoPart);
    }
}

void DynamicRagdoll::FillInVertices() {
    const Engine::Node& node = Renderer->GetNode();
    // The scale is one because the baked positions are taken to have the node's scale in them
    // already.
    const Engine::Mat4 bakedToWorld = Engine::Compose(node.Position(), node.Rotation(), Vec3(1));
    PartGroups groups = GroupByPart(Renderer->Bake().positions, Assignments);
    for (DynamicRagdollPart* part : RemainingParts()) {
        if (part->Vertices.empty()) part->Vertices = std::move(groups[part->Index]);
        part->FitCollider(bakedToWorld);
    }
}

void DynamicRagdoll::SetRagdollKinematic(bool value) {
    SetUp();
    IsRagdollKinematic = value;
    for (DynamicRagdollPart* part : RemainingParts()) {
        if (!part->Rigidbody) continue;
        part->Rigidbody->isKinematic = value;
        // Going back to kinematic leaves the body, joint and colliders switched on.
        part->Rigidbody->continuous = !value;
        if (!value) part->EnablePhysics();
    }
}

DynamicRagdollPart* DynamicRagdoll::FindPart(int index) const {
    return index >= 0 && index < std::ssize(Parts) ? Parts[index].Get() : nullptr;
}

std::vector<DynamicRagdollPart*> DynamicRagdoll::RemainingParts() const {
    std::vector<DynamicRagdollPart*> remaining(Parts.begin(), Parts.end());
    std::erase(remaining, nullptr);
    return remaining;
}

}  // namespace Kerfline
