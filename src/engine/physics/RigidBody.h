// Makes one body of the colliders on its node and below. A dynamic body moves its node; a kinematic one
// follows it. Moving the node of a dynamic body puts the body there. Its settings may be changed at any time.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace Engine {

class RigidBody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    // Moves the node in every frame, a step behind, instead of only in frames with a physics step.
    bool interpolate = false;
    // Keeps a fast body from passing through scenery and kinematic bodies.
    bool continuous = false;
    float mass = 1;
    // The share of its speed and of its spin that it loses in a second, from 0 to 1.
    float linearDamping = 0;
    float angularDamping = 0.05f;

    // In world space, and zero while the body is kinematic. Spin is in radians a second.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    float maxAngularSpeed = 7;

    // Impulses change the velocities at once. A kinematic body ignores them.
    void AddImpulse(const Vec3& impulse);
    void AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint);
    // Pushes the body's nearest point away from `origin`, with a strength that falls evenly to nothing at
    // `radius` (0: it does not fall). The push seems to come from `upwardsModifier` lower, which lifts the
    // body.
    void AddExplosionImpulse(float strength, const Vec3& origin, float radius, float upwardsModifier = 0);

    // In world space. For a body that is not being simulated it is the node's position.
    Vec3 CenterOfMass() const;

    static void Describe(Schema<RigidBody>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
