// One Bullet body: a rigid body's solid colliders, or a single solid collider of the scenery.
#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderState.h"

class btCompoundShape;
class btDynamicsWorld;
class btRigidBody;

namespace Engine::Physics::Detail {

class Body {
public:
    // `settings` is none for scenery.
    Body(btDynamicsWorld& world, Node& node, RigidBody* settings, uint64_t serial);
    ~Body();

    bool WantsToBeDynamic() const { return settings && !settings->isKinematic; }
    bool IsDynamic() const { return mode == Mode::Dynamic; }
    bool IsSimulated() const { return mode != Mode::Absent; }
    bool IsSolid() const { return !parts.empty(); }

    // Name all that it consists of, and then have it catch up with that, its node and its settings.
    void Include(const ColliderState& solid);
    void IncludeJoint() { jointed = true; }
    void Refresh();

    void BeforeStep();
    void AfterStep();
    // The way that a continuous body's centre has just come, when that is far enough to skip an obstacle.
    std::optional<Vec3> RiskyTravel() const;
    // Takes the body back to a surface that its centre has passed. The next step makes the contact.
    void StopAt(const SurfacePoint& surface);

    // False also when it has stopped being dynamic, or has left the world, since the last refresh.
    bool MovesItsNode() const { return IsDynamic() && WantsToBeDynamic() && IsInWorld(); }
    // Takes over what others have done to a dynamic body's node.
    void FollowNode();
    // Moves the node, `fraction` of the way through the last step if the body interpolates.
    void Show(float fraction);

    const Pose& NodePose() const { return pose; }
    const Vec3& LocalCenter() const { return center; }
    Vec3 WorldCenter() const { return pose * center; }
    const Vec3& VelocityBeforeStep() const { return velocityBeforeStep; }
    Vec3 SpinFrom(const Vec3& impulse, const Vec3& worldPoint) const;
    // Only for a solid body.
    Collider* ColliderNearest(const Vec3& point) const;
    btRigidBody& Bullet() const { return *bullet; }

    Node& node;
    RigidBody* const settings;
    // Orders bodies where addresses would not repeat.
    const uint64_t serial;

private:
    enum class Mode { Absent, Kinematic, Dynamic };
    struct Part {
        Collider* collider;
        std::shared_ptr<const Shape> shape;
        // Relative to the node.
        Pose pose;

        bool operator==(const Part& other) const {
            return shape == other.shape && NearlyEqual(pose, other.pose);
        }
    };

    Pose ReadNode() const { return {node.Position(), node.Rotation()}; }
    Pose ReadNodeLocally() const { return {node.LocalPosition(), node.LocalRotation()}; }
    bool IsInWorld() const;
    Mode WantedMode() const;
    void Leave();
    void Enter(Mode wanted);
    void BuildShape();
    void Place();

    btDynamicsWorld& world;
    std::vector<Part> parts;
    std::vector<Part> included;
    bool jointed = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> bullet;
    Mode mode = Mode::Absent;
    float mass = 0;
    // Of mass, relative to the node.
    Vec3 center{0};
    // A ball of this radius about the centre lies within the body.
    float coreRadius = 0;

    // The node's pose as simulated: now and a step ago.
    Pose pose;
    Pose previousPose;
    Vec3 velocityBeforeStep{0};
    // What the node was last left with.
    Pose shown;
    Pose shownLocally;
};

}  // namespace Engine::Physics::Detail
