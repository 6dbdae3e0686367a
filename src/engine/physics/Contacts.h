// What a component also derives from to hear of contacts. Both sides hear, after the physics step, on the
// collider's node and on its body's node, disabled components included. A listener may change anything.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class TriggerListener {
public:
    // Once for each entry, when one of the two colliders is a trigger and one has a body.
    // The colliders of one body never report each other.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

struct Collision {
    // The other side.
    Ref<Collider> collider;
    Vec3 point{};
    // Points from the other side towards the listener's.
    Vec3 normal{};
    // The other side's velocity less the listener's, before they met.
    Vec3 relativeVelocity{};
};

class CollisionListener {
public:
    // Once when two solid things begin to touch, of which at least one is dynamic.
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace Engine
