/*
 * Fits a copied ragdoll to one piece and makes the remains hang together again. WillBeValidRagdoll
 * tests beforehand whether some part would keep its colliders. TrimRagdoll then drops and shrinks
 * parts, and RejoinRagdoll works on the parts that are left, first rearranging the nodes and then
 * connecting the joints along the new tree.
 */
#include "kerfline/ragdoll/RagdollTrimming.h"

#include "engine/core/Log.h"
#include "engine/physics/Joint.h"

#include <algorithm>

namespace Kerfline {
namespace {

using Engine::Node;
using PartList = std::vector<DynamicRagdollPart*>;

bool Contains(const PartList& parts, const DynamicRagdollPart* part) {
    return std::ranges::find(parts, part) != parts.end();
}

// `topLevel` must not be empty, as the nearest part is taken from it. Without a root bone inside
// the holder, just the parts themselves are moved.
void GatherBonesUnder(const PartList& topLevel, Node& holder, Node* rootBone) {
    std::vector<Node*> bones;
    if (rootBone && rootBone->IsWithin(holder))
        rootBone->ForEachInTree([&](Node& bone) { bones.push_back(&bone); });
    // The holder cannot be hung below one of its own descendants.
    std::erase(bones, &holder);

    for (const DynamicRagdollPart* part : topLevel) {
        Node& node = part->GetNode();
        // Moving the parts out first lets a bone that used to be above a part become its child
        // without closing a loop.
        if (&node != &holder) node.SetParent(&holder);
        std::erase_if(bones, [&](const Node* bone) { return bone->IsWithin(node); });
    }
    for (Node* bone : bones) {
        const auto distance = [bone](const DynamicRagdollPart* part) {
            return glm::distance(part->GetNode().Position(), bone->Position());
        };
        bone->SetParent(&std::ranges::min(topLevel, {}, distance)->GetNode());
    }
}

void ConnectJoints(const PartList& parts, const PartList& topLevel) {
    // Top-level parts A, B and C are joined A to B and B to C. The last starts no link, and the
    // loop below leaves its joint alone.
    for (size_t i = 0; i + 1 < topLevel.size(); ++i) {
        DynamicRagdollPart& part = *topLevel[i];
        if (!part.Joint) part.Joint = &part.GetNode().Add<Engine::Joint>();
        part.Joint->connectedBody = topLevel[i + 1]->Rigidbody;
    }
    for (DynamicRagdollPart* part : parts) {
        // What remains are lower parts whose joint has lost its body, as when the part between was
        // removed. They are tied to the next body above.
        if (!part->Joint || part->Joint->connectedBody || Contains(topLevel, part)) continue;
        part->Joint->connectedBody = GetComponentInParentIgnoreSelf<Engine::RigidBody>(*part);
        if (!part->Joint->connectedBody) Engine::Log::Error("false");
    }
}

}  // namespace

bool WillBeValidRagdoll(const DynamicRagdoll& ragdoll, const VirtualMesh& piece) {
    return std::ranges::any_of(piece.DynamicGroups, [&](const auto& group) {
        const DynamicRagdollPart* part = ragdoll.FindPart(group.first);
        return part && part->StaysPhysicalWith(group.second.size());
    });
}

void TrimRagdoll(DynamicRagdoll& ragdoll, const VirtualMesh& piece, const Engine::Mat4& pieceToWorld) {
    ragdoll.Assignments = piece.Assignments;
    for (DynamicRagdollPart* part : ragdoll.RemainingParts()) {
        const auto group = piece.DynamicGroups.find(part->Index);
        if (group == piece.DynamicGroups.end()) {
            part->Remove();
            continue;
        }
        // This must come before Vertices is overwritten, because the share is measured against the
        // old count: of 100 vertices, 76 keep the colliders and 75 do not.
        if (!part->StaysPhysicalWith(group->second.size())) part->RemoveColliders();
        part->Vertices = group->second;
        part->FitCollider(pieceToWorld);
    }
}

PartList RejoinRagdoll(DynamicRagdoll& ragdoll, Node& holder, Node* rootBone) {
    const PartList parts = ragdoll.RemainingParts();
    if (parts.empty()) {
        Engine::Log::Error("This shouldnt happen. (Bugreport: Parts of ragdoll is 0)");
        return {};
    }
    PartList topLevel = parts;
    // A part is top-level if the nearest part above it, if there is one, is not among the
    // remaining parts of this ragdoll.
    std::erase_if(topLevel, [&](const DynamicRagdollPart* part) {
        return Contains(parts, GetComponentInParentIgnoreSelf<DynamicRagdollPart>(*part));
    });
    GatherBonesUnder(topLevel, holder, rootBone);
    ConnectJoints(parts, topLevel);
    if (std::ranges::none_of(parts, &DynamicRagdollPart::HasCollider)) {
        Engine::Log::Error("Dynamic Ragdoll has no more collider");
    }
    return topLevel;
}

}  // namespace Kerfline
