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

// A part's box holds its vertices, so that a part lying on the ground rests on it rather than sinking into
// it. Only at the end where it is joined to the part above does it stop short, or the boxes of the limbs
// that meet there would jam each other.
constexpr float kJointEndShare = 0.25f;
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
    // The box's axis that lies most nearly along the limb, from its joint to the middle of its vertices.
    const Vec3 middle = bounds.Center();
    const Vec3 along = glm::abs(middle);
    const int length = along.x >= along.y && along.x >= along.z ? 0 : along.y >= along.z ? 1 : 2;
    const auto* above =
        Joint && Joint->connectedBody ? Joint->connectedBody->GetNode().Get<DynamicRagdollPart>() : nullptr;
    const float cut = above && above->HasCollider() ? kJointEndShare * bounds.Size()[length] : 0;
    if (middle[length] > 0) {
        bounds.min[length] += cut;
    } else {
        bounds.max[length] -= cut;
    }
    fittedBox->center = bounds.Center();
    fittedBox->size = glm::max(bounds.Size(), kLeastBoxSize);
    // A limb twists about its own length.
    if (Joint && !Engine::IsZero(middle)) Joint->axis = Engine::Normalized(middle);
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
