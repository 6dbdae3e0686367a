#include "kerfline/ragdoll/DynamicRagdollPart.h"

#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"

#include <algorithm>

namespace Kerfline {
namespace {

constexpr float kRagdollVertexThreshold = 0.75f;

// The parts of half a character weigh about as much as one plain piece.
constexpr float kPartMass = 0.2f;
constexpr float kPartAngularDamping = 0.6f;

// Limbs are rounded: a box around all of one would hold it off the ground and jam against its neighbours.
constexpr float kBoxShare = 0.75f;
constexpr float kLeastBoxSize = 0.03f;

template <class T>
T& AddDisabled(Engine::Node& node) {
    return node.Add<T>([](T& component) { component.SetEnabled(false); });
}

}  // namespace

void DynamicRagdollPart::Describe(Engine::Schema<DynamicRagdollPart>& schema) {
    schema.Field("Name", &DynamicRagdollPart::Name)
        .Field("Rigidbody", &DynamicRagdollPart::Rigidbody)
        .Field("Joint", &DynamicRagdollPart::Joint)
        .Field("Colliders", &DynamicRagdollPart::Colliders)
        .Field("Vertices", &DynamicRagdollPart::Vertices)
        .Copied(&DynamicRagdollPart::Index)
        .Copied(&DynamicRagdollPart::fittedBox);
}

DynamicRagdollPart& DynamicRagdollPart::AddTo(Engine::Node& bone) {
    auto& part = bone.Add<DynamicRagdollPart>();
    part.Name = bone.name;
    part.Rigidbody = &AddDisabled<Engine::RigidBody>(bone);
    part.Rigidbody->isKinematic = true;
    part.Rigidbody->interpolate = true;
    part.Rigidbody->mass = kPartMass;
    part.Rigidbody->angularDamping = kPartAngularDamping;
    part.Joint = &AddDisabled<Engine::Joint>(bone);
    part.fittedBox = &AddDisabled<Engine::BoxCollider>(bone);
    part.Colliders = {part.fittedBox};
    return part;
}

bool DynamicRagdollPart::HasCollider() const {
    return std::ranges::any_of(Colliders,
                               [](const Engine::Collider* collider) { return collider != nullptr; });
}

bool DynamicRagdollPart::StaysPhysicalWith(size_t vertexCount) const {
    return HasCollider() &&
           static_cast<float>(vertexCount) > kRagdollVertexThreshold * static_cast<float>(Vertices.size());
}

void DynamicRagdollPart::FitCollider(const Engine::Mat4& verticesToWorld) {
    if (!fittedBox) return;
    const Engine::Mat4 toBone = GetNode().WorldToLocal() * verticesToWorld;
    Engine::Bounds bounds;
    for (const Vec3& vertex : Vertices) bounds.Add(Engine::TransformPoint(toBone, vertex));
    fittedBox->center = bounds.Center();
    fittedBox->size = glm::max(bounds.Size() * kBoxShare, kLeastBoxSize);
    // A limb twists about its own length.
    if (Joint && !Engine::IsZero(bounds.Center())) Joint->axis = Engine::Normalized(bounds.Center());
}

void DynamicRagdollPart::EnablePhysics() {
    if (Rigidbody) Rigidbody->SetEnabled(true);
    if (Joint) Joint->SetEnabled(true);
    for (Engine::Collider* collider : Colliders) {
        if (collider) collider->SetEnabled(true);
    }
}

void DynamicRagdollPart::RemoveColliders() {
    for (Engine::Collider* collider : std::exchange(Colliders, {})) {
        if (collider) collider->DestroyNow();
    }
}

void DynamicRagdollPart::Remove() {
    if (Joint) Joint->DestroyNow();
    if (Rigidbody) Rigidbody->DestroyNow();
    RemoveColliders();
    DestroyNow();
}

}  // namespace Kerfline
