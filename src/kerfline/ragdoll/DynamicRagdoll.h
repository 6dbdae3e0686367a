// Says which limbs a skinned target has and which vertices belong to each, so that its pieces can go limp.
// Naming the bones is enough, and such a ragdoll costs nothing until the target is first cut:
//
//     DynamicRagdoll: {bones: [./**/Hips, ./**/Spine, ./**/Head]}
#pragma once

#include "kerfline/ragdoll/DynamicRagdollPart.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Kerfline {

class DynamicRagdoll : public Engine::Component {
public:
    static void Describe(Engine::Schema<DynamicRagdoll>& schema);

    // By part index. The entry of a part that has been cut away is empty.
    std::vector<Engine::Ref<DynamicRagdollPart>> Parts;
    // Each of these becomes one more part, with a body, a joint and a box that fits its vertices.
    std::vector<Engine::Ref<Engine::Node>> bones;
    // Every vertex's part index, or kNoPart. Left empty, a vertex goes to the nearest part on or above its
    // heaviest bone.
    std::vector<int> Assignments;
    // Left empty, it becomes the first on this node or below.
    Engine::Ref<Engine::SkinnedMeshRenderer> Renderer;
    bool IsRagdollKinematic = true;

    // Works out whatever content has left empty. Only the first call does anything.
    void SetUp();
    // Going limp also switches on the parts' bodies, joints and colliders.
    void SetRagdollKinematic(bool value);

    // None for a part that has been cut away.
    DynamicRagdollPart* FindPart(int index) const;
    std::vector<DynamicRagdollPart*> RemainingParts() const;

private:
    void AddPartsToBones();
    void AssignByWeights();
    void FillInVertices();

    bool isSetUp = false;
};

// The nearest T above the component's node, inactive nodes included.
template <class T>
T* GetComponentInParentIgnoreSelf(const Engine::Component& component) {
    const Engine::Node* parent = component.GetNode().Parent();
    return parent ? parent->GetInParents<T>(Engine::Search::All) : nullptr;
}

}  // namespace Kerfline
