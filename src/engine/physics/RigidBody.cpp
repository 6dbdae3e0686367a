/*
 * Impulses act on the public velocity fields, which the simulated body takes up before its next
 * step. What depends on the spread of mass comes from the simulation's fresh dynamic body, and
 * each method that asks for one copes with getting none.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/Schema.h"
#include "engine/physics/detail/Simulation.h"

namespace Engine {

using Physics::Detail::Body;
using Physics::Detail::Simulation;

void RigidBody::AddImpulse(const Vec3& impulse) {
    // An impulse of 10 on a mass of 2 adds 5. The test of the mass also guards the division.
    if (!isKinematic && mass > 0 && IsFinite(impulse)) velocity += impulse / mass;
}

void RigidBody::AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint) {
    if (isKinematic || !IsFinite(impulse) || !IsFinite(worldPoint)) return;
    // Without a simulated body there is no inertia to turn against, and only the push below
    // remains.
    if (const Body* body = Simulation::Current().FreshDynamicBody(*this)) {
        angularVelocity =
            Physics::Detail::Limited(angularVelocity + body->SpinFrom(impulse, worldPoint), maxAngularSpeed);
    }
    AddImpulse(impulse);
}

void RigidBody::AddExplosionImpulse(float strength, const Vec3& origin, float radius, float upwardsModifier) {
    const Body* body = Simulation::Current().FreshDynamicBody(*this);
    if (!body) return;
    const auto nearestTo = [&](const Vec3& point) {
        const Vec3 nearest = body->IsSolid() ? body->ColliderNearest(point)->ClosestPoint(point) : point;
        // A point inside a collider is its own nearest point and would give no direction, so the
        // centre of mass stands in for it.
        return SamePoint(nearest, point) ? body->WorldCenter() : nearest;
    };
    // Measured from the true origin, not the lowered source: with a radius of 4, a body 1 away
    // gets 0.75 of the strength, and one at 4 or beyond gets none.
    const float falloff = radius > 0 ? Clamp01(1 - glm::distance(nearestTo(origin), origin) / radius) : 1;
    const Vec3 source = origin - kUp * upwardsModifier;
    const Vec3 target = nearestTo(source);
    const Vec3 direction = SamePoint(target, source) ? kUp : Normalized(target - source);
    AddImpulseAt(direction * strength * falloff, target);
}

Vec3 RigidBody::CenterOfMass() const {
    const Body* body = Simulation::Current().FreshDynamicBody(*this);
    return body ? body->WorldCenter() : GetNode().Position();
}

void RigidBody::OnEnable() {
    Simulation::Current().Add(*this);
}

void RigidBody::OnDisable() {
    Simulation::Current().Remove(*this);
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("isKinematic", &RigidBody::isKinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("interpolate", &RigidBody::interpolate)
        .Field("continuous", &RigidBody::continuous)
        .Field("mass", &RigidBody::mass)
        .Field("linearDamping", &RigidBody::linearDamping)
        .Field("angularDamping", &RigidBody::angularDamping)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Field("maxAngularSpeed", &RigidBody::maxAngularSpeed)
        .Check([](const RigidBody& body) { return body.mass > 0 ? "" : "mass must be above 0"; });
}

}  // namespace Engine
