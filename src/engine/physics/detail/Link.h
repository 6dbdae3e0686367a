// The Bullet constraint behind one joint, for as long as the joint has two bodies to hold together.
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Body.h"

class btConeTwistConstraint;

namespace Engine::Physics::Detail {

class Link {
public:
    // Takes the bodies' present poses for the rest pose.
    Link(btDynamicsWorld& world, const Joint& joint, Body& own, Body& connected);
    ~Link();

    void BeforeStep();

    Body& own;
    Body& connected;

private:
    btDynamicsWorld& world;
    const Joint& joint;
    // The joint's frame in the space of each node, whose scale is left out so that it can change.
    Pose inOwn;
    Pose inConnected;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace Engine::Physics::Detail
