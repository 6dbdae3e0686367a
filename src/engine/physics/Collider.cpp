/*
 * Ties colliders to the simulation and lists the fields of each collider type for its schema. Each
 * collider owns a state, made in the constructor, which enabling adds to the current simulation
 * and disabling removes. The concrete types differ only in the recipe they build from their
 * settings.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/render/Mesh.h"

namespace Engine {

using Physics::Detail::ColliderState;
using Physics::Detail::ShapeRecipe;
using Physics::Detail::Simulation;

// The derived part does not exist yet at this point, so the pure virtual Recipe must not be called
// before construction ends.
Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

// Defined here because the unique_ptr needs the complete ColliderState to delete it.
Collider::~Collider() = default;

// The search starts at the collider's own node. A disabled body is passed over, so an enabled one
// further up can take its place.
RigidBody* Collider::AttachedBody() const {
    for (const Node* candidate = &GetNode(); candidate; candidate = candidate->Parent()) {
        RigidBody* body = candidate->Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    // The settings are plain public fields that change without notice, so the state is refreshed
    // before its shape is read. Without a shape the node's position is the answer.
    state->Refresh();
    return state->shape ? Physics::Detail::ClosestPoint(state->Placed(), point) : GetNode().Position();
}

Bounds Collider::WorldBounds() const {
    state->Refresh();
    return state->bounds;
}

void Collider::OnEnable() {
    Simulation::Current().Add(*state);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*state);
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
}

ShapeRecipe BoxCollider::Recipe() const {
    return {.kind = ShapeRecipe::Kind::Box, .center = center, .size = size};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ShapeRecipe SphereCollider::Recipe() const {
    return {.kind = ShapeRecipe::Kind::Sphere, .center = center, .radius = radius};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

// The axis is passed as its number, X 0, Y 1 and Z 2, so reordering the enum changes the recipe.
ShapeRecipe CapsuleCollider::Recipe() const {
    return {.kind = ShapeRecipe::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = height,
            .axis = static_cast<int>(axis)};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

ShapeRecipe MeshCollider::Recipe() const {
    return {.kind = convex ? ShapeRecipe::Kind::Hull : ShapeRecipe::Kind::Triangles, .mesh = mesh};
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>().Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

}  // namespace Engine
