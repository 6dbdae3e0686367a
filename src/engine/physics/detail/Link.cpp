/*
 * Ties two bodies together with a Bullet cone-twist constraint. The constructor turns their
 * present poses into one frame per body, stored without node scale, and BeforeStep hands these
 * frames back to Bullet with the current scale, centre and limits.
 */
#include "engine/physics/detail/Link.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace Engine::Physics::Detail {
namespace {

// Bullet measures constraint frames from the centre of mass. A frame at x = 2, with scale 3 and
// the centre at x = 1, ends up at 2 * 3 - 1 = 5.
btTransform AboutCenter(const Body& body, const Pose& frame) {
    return ToBullet(Pose{frame.position * body.node.WorldScale() - body.LocalCenter(), frame.rotation});
}

}  // namespace

Link::Link(btDynamicsWorld& world, const Joint& joint, Body& own, Body& connected)
    : own(own), connected(connected), world(world), joint(joint) {
    // Bullet twists about the frame's X axis.
    inOwn = {joint.anchor, FromToRotation(kRight, joint.axis)};
    const Pose inWorld = own.NodePose() * Pose{inOwn.position * own.node.WorldScale(), inOwn.rotation};
    inConnected = Inverse(connected.NodePose()) * inWorld;
    inConnected.position /= connected.node.WorldScale();

    constraint = std::make_unique<btConeTwistConstraint>(
        connected.Bullet(), own.Bullet(), AboutCenter(connected, inConnected), AboutCenter(own, inOwn));
    constexpr bool kLinkedBodiesPassThroughEachOther = true;
    world.addConstraint(constraint.get(), kLinkedBodiesPassThroughEachOther);
}

Link::~Link() {
    // The constraint refers to both bodies, so it must go while they still exist. Sleeping bodies
    // are then woken, or they would hang where the joint held them.
    world.removeConstraint(constraint.get());
    own.Bullet().activate();
    connected.Bullet().activate();
}

void Link::BeforeStep() {
    constraint->setFrames(AboutCenter(connected, inConnected), AboutCenter(own, inOwn));
    constraint->setLimit(joint.swingLimit * kDegToRad, joint.swingLimit * kDegToRad,
                         joint.twistLimit * kDegToRad);
    // Bullet wakes a body for a dynamic partner only.
    if (!own.IsDynamic() && own.Bullet().isActive()) connected.Bullet().activate();
    if (!connected.IsDynamic() && connected.Bullet().isActive()) own.Bullet().activate();
}

}  // namespace Engine::Physics::Detail
