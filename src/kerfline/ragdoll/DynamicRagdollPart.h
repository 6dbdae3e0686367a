// One limb of a DynamicRagdoll, on its bone.
#pragma once

#include "engine/scene/Node.h"
#include "kerfline/core/VirtualMesh.h"

namespace Engine {
class BoxCollider;
class Collider;
class Joint;
class RigidBody;
}  // namespace Engine

namespace Kerfline {

class DynamicRagdollPart : public Engine::Component {
public:
    static void Describe(Engine::Schema<DynamicRagdollPart>& schema);

    std::string Name;
    // Its place in the ragdoll's list.
    int Index = 0;
    Engine::Ref<Engine::RigidBody> Rigidbody;
    // Holds it to the part above.
    Engine::Ref<Engine::Joint> Joint;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;
    // The positions of its vertices. Left empty, they come from the ragdoll's assignments.
    std::vector<Vec3> Vertices;

    // Gives the bone a part with a body, a joint and a box for `FitCollider` to size, all switched off.
    static DynamicRagdollPart& AddTo(Engine::Node& bone);

    bool HasCollider() const;
    // Whether a piece with so many of its vertices has enough of the part to collide as it. A piece has a
    // vertex for every corner, so against a model's shared vertices even half a limb is enough.
    bool StaysPhysicalWith(size_t vertexCount) const;
    // Sizes the box that `AddTo` gave it to its vertices. Colliders from content stay as they are.
    void FitCollider(const Engine::Mat4& verticesToWorld);
    void EnablePhysics();

    void RemoveColliders();
    // Destroys its joint, its body, its colliders and itself, at once.
    void Remove();

private:
    Engine::Ref<Engine::BoxCollider> fittedBox;
};

}  // namespace Kerfline
