/*
 * Keeps one Bullet body in step with a node. Include() and IncludeJoint() gather what the body
 * consists of, and Refresh() rebuilds it only if that, its mode or its mass differs from what is
 * simulated. BeforeStep() hands velocities or a kinematic node's motion to Bullet, AfterStep()
 * reads the outcome of a dynamic body, and Show() writes it to the node. `pose` is the node's,
 * while Bullet's transform lies at the centre of mass, so every exchange between them shifts by
 * `center`.
 */
#include "engine/physics/detail/Body.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Engine::Physics::Detail {
namespace {

// A body that falls below this has left the world.
constexpr float kWorldBottom = -500;
// Bullet takes a mass of 0 to mean a body that cannot be pushed, so a dynamic one never gets less
// than this.
constexpr float kSmallestMass = 1e-4f;
// Bullet multiplies the values of the two that touch.
constexpr float kFriction = 0.8f;
// Two bodies with this value share 0.45 * 0.45, so about a fifth of the closing speed comes back.
constexpr float kRestitution = 0.45f;
// Bullet's own thresholds suit bodies of a metre, and would freeze a piece that is still toppling.
constexpr float kSleepSpeed = 0.08f;
// A body has to stay below both the speed and the spin before Bullet lets it sleep.
constexpr float kSleepSpin = 0.4f;
// A share of the body's least extent that is safe even for a wedge.
constexpr float kCoreShare = 0.15f;
// A body with no solid collider turns as a unit ball does.
constexpr float kUnitBallInertia = 0.1f;

}  // namespace

Body::Body(btDynamicsWorld& world, Node& node, RigidBody* settings, uint64_t serial)
    : node(node), settings(settings), serial(serial), world(world) {}

Body::~Body() {
    // The world holds a plain pointer to the Bullet body, so it must let go before the members are
    // destroyed.
    Leave();
}

void Body::Include(const ColliderState& solid) {
    // A collider on the body's own node gets the exact identity, free of the rounding that an
    // inverse brings. The solid collider must have a shape.
    const Pose relative = &solid.collider.GetNode() == &node ? Pose() : Inverse(ReadNode()) * solid.pose;
    included.push_back({&solid.collider, solid.shape, relative * solid.shape->offset});
}

void Body::Refresh() {
    const Mode wanted = WantedMode();
    if (wanted != Mode::Dynamic && settings) settings->velocity = settings->angularVelocity = Vec3(0);
    // Comes before any rebuild, because Enter() keeps the present pose when the mode stays the
    // same and would miss a move of the node.
    if (MovesItsNode()) FollowNode();
    // The parts are compared in order, so the colliders have to be included in the same order each
    // time to avoid a rebuild.
    if (wanted != mode || included != parts || (IsDynamic() && mass != settings->mass)) {
        Leave();
        parts.swap(included);
        Enter(wanted);
    }
    included.clear();
    jointed = false;
}

void Body::BeforeStep() {
    if (!IsSimulated()) return;
    previousPose = pose;
    if (IsDynamic()) {
        // AfterStep() left these equal, so a difference means that someone has set a velocity.
        // Waking the body without one would keep it from ever sleeping.
        if (settings->velocity != FromBullet(bullet->getLinearVelocity()) ||
            settings->angularVelocity != FromBullet(bullet->getAngularVelocity())) {
            bullet->activate();
        }
        bullet->setLinearVelocity(ToBullet(settings->velocity));
        bullet->setAngularVelocity(ToBullet(settings->angularVelocity));
        bullet->setGravity(ToBullet(settings->useGravity ? kGravity : Vec3(0)));
        bullet->setDamping(settings->linearDamping, settings->angularDamping);
    } else {
        pose = ReadNode();
        btVector3 velocity(0, 0, 0), spin(0, 0, 0);
        const bool moved = pose != previousPose;
        if (moved && glm::distance(pose.position, previousPose.position) <= kTeleportDistance) {
            // Reads the old Bullet transform, so it must run before Place(). If a step took 0.02
            // s, a move of 0.1 would give a speed of 5. A teleport keeps zero velocity and so does
            // not hurl what it lands against.
            btTransformUtil::calculateVelocity(bullet->getWorldTransform(), ToBullet(pose * Pose{center}),
                                               Clock::kPhysicsStep, velocity, spin);
        }
        bullet->setLinearVelocity(velocity);
        bullet->setAngularVelocity(spin);
        if (moved) Place();
        // While it is awake, it keeps awake all that touches it.
        bullet->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
    velocityBeforeStep = FromBullet(bullet->getLinearVelocity());
}

void Body::AfterStep() {
    if (!IsDynamic()) return;
    // A sleeping body keeps its pose to the last digit, so its node is not disturbed by rounding.
    if (bullet->isActive()) pose = FromBullet(bullet->getWorldTransform()) * Pose{-center};
    settings->velocity = FromBullet(bullet->getLinearVelocity());
    settings->angularVelocity = FromBullet(bullet->getAngularVelocity());
}

std::optional<Vec3> Body::RiskyTravel() const {
    if (!IsDynamic() || !IsSolid() || !settings->continuous) return std::nullopt;
    const Vec3 travel = WorldCenter() - previousPose * center;
    // With a least extent of 1 the core radius is 0.15: a step of 0.1 is let through, one of 0.2
    // is returned.
    return glm::length(travel) > coreRadius ? std::optional(travel) : std::nullopt;
}

void Body::StopAt(const SurfacePoint& surface) {
    // Puts the centre one core radius off the surface. With a floor at 0, a radius of 0.15 and the
    // centre at -0.4, the body rises by 0.55.
    pose.position += surface.point + surface.normal * coreRadius - WorldCenter();
    Place();
}

void Body::FollowNode() {
    const Pose actual = ReadNode();
    if (actual == shown) return;
    const Pose local = ReadNodeLocally();
    if (!NearlyEqual(actual, shown)) {
        if (local == shownLocally) {
            // An ancestor has moved and carries it along, with the part of its step that is yet to be shown.
            Pose carried = actual * Inverse(shown);
            carried.rotation = glm::normalize(carried.rotation);
            // If the node was shown at 1 while the body was at 1.2, and the parent moves by 10,
            // the node reads 11 and the body goes to 11.2.
            pose = carried * pose;
            previousPose = carried * previousPose;
        } else {
            // Both poses jump, so that interpolation does not draw the node across the gap.
            pose = previousPose = actual;
        }
        Place();
        bullet->activate();
    }
    shown = actual;
    shownLocally = local;
}

void Body::Show(float fraction) {
    const Pose wanted = settings->interpolate ? Blend(previousPose, pose, fraction) : pose;
    if (wanted != ReadNode()) {
        node.SetPosition(wanted.position);
        node.SetRotation(wanted.rotation);
    }
    // Read back rather than copied from `wanted`: passing through the parent's space may round the
    // values, and FollowNode() looks for an exact match first.
    shown = ReadNode();
    shownLocally = ReadNodeLocally();
}

Vec3 Body::SpinFrom(const Vec3& impulse, const Vec3& worldPoint) const {
    return FromBullet(bullet->getInvInertiaTensorWorld() *
                      ToBullet(glm::cross(worldPoint - WorldCenter(), impulse)));
}

Collider* Body::ColliderNearest(const Vec3& point) const {
    const auto distance = [&](const Part& part) {
        return glm::distance(point, ClosestPoint({part.shape->bullet.get(), pose * part.pose}, point));
    };
    return std::ranges::min_element(parts, {}, distance)->collider;
}

bool Body::IsInWorld() const {
    const Vec3 position = node.Position();
    return IsFinite(position) && position.y > kWorldBottom && !IsVanished(node.WorldScale());
}

Body::Mode Body::WantedMode() const {
    // A kinematic body with neither colliders nor joints has nothing to act on and stays out of
    // the world.
    const bool needed = WantsToBeDynamic() || !included.empty() || jointed;
    if (!needed || !IsInWorld()) return Mode::Absent;
    return WantsToBeDynamic() ? Mode::Dynamic : Mode::Kinematic;
}

void Body::Leave() {
    if (!IsSimulated()) return;
    // Whatever sleeps on it has to fall.
    btDispatcher& dispatcher = *world.getDispatcher();
    // Has to precede the removal, which discards the contacts that tell who was touching.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
        if (contact.getBody0() == bullet.get()) contact.getBody1()->activate();
        if (contact.getBody1() == bullet.get()) contact.getBody0()->activate();
    }
    world.removeRigidBody(bullet.get());
}

void Body::Enter(Mode wanted) {
    // Only a change of mode restarts from the node. A rebuild in the same mode keeps both poses,
    // and with them the motion still to be shown.
    if (std::exchange(mode, wanted) != wanted) {
        pose = previousPose = shown = ReadNode();
        shownLocally = ReadNodeLocally();
    }
    if (!IsSimulated()) return;

    BuildShape();
    // Joints refer to the Bullet body, so there is only ever one.
    if (!bullet) {
        bullet = std::make_unique<btRigidBody>(0, nullptr, compound.get());
        bullet->setUserPointer(this);
        bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
        bullet->setFriction(kFriction);
        bullet->setRestitution(kRestitution);
        bullet->setSleepingThresholds(kSleepSpeed, kSleepSpin);
    }
    // BuildShape() has just destroyed the former compound, so the pointer must be replaced before
    // the body is used again.
    bullet->setCollisionShape(compound.get());
    btVector3 inertia(0, 0, 0);
    if (IsDynamic()) {
        // Keeps the unclamped value, since Refresh() compares it with the settings and would
        // otherwise rebuild a very light body every time.
        mass = settings->mass;
        const float usableMass = std::max(mass, kSmallestMass);
        inertia = ToBullet(Vec3(kUnitBallInertia * usableMass));
        if (IsSolid()) compound->calculateLocalInertia(usableMass, inertia);
        bullet->setMassProps(usableMass, inertia);
    } else {
        bullet->setMassProps(0, inertia);
    }
    bullet->setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because Bullet ignores a plain call for a kinematic object.
    bullet->activate(true);
    Place();

    constexpr int kMoving = btBroadphaseProxy::DefaultFilter;
    constexpr int kFixed = btBroadphaseProxy::StaticFilter;
    // Bullet needs both sides to accept a pair, so two kinematic bodies never meet, and a body
    // without colliders meets nothing.
    const int meets = !IsSolid() ? 0 : IsDynamic() ? kMoving | kFixed : kMoving;
    world.addRigidBody(bullet.get(), IsDynamic() ? kMoving : kFixed, meets);
}

void Body::BuildShape() {
    Vec3 weightedCenters{0};
    float totalVolume = 0;
    coreRadius = kInfinity;
    for (const Part& part : parts) {
        const Vec3& size = part.shape->size;
        const float volume = size.x * size.y * size.z;
        // Weighs each part by the volume of its box: volumes of 1 at x = 0 and 3 at x = 4 put the
        // centre at 3.
        weightedCenters += part.pose.position * volume;
        totalVolume += volume;
        coreRadius = std::min(coreRadius, kCoreShare * std::min({size.x, size.y, size.z}));
    }
    center = totalVolume > 0 ? weightedCenters / totalVolume : Vec3(0);
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
    // Bullet takes a body's origin as its centre of mass, hence the shift. The compound does not
    // own these shapes; `parts` keeps them alive.
    for (const Part& part : parts)
        compound->addChildShape(ToBullet(Pose{-center} * part.pose), part.shape->bullet.get());
}

void Body::Place() {
    const btTransform transform = ToBullet(pose * Pose{center});
    bullet->setWorldTransform(transform);
    bullet->setInterpolationWorldTransform(transform);
    bullet->updateInertiaTensor();
    // Bullet is set not to update the bounds of sleeping bodies, so a moved one needs this. During
    // Enter() the body is not in the world yet and has no handle.
    if (bullet->getBroadphaseHandle()) world.updateSingleAabb(bullet.get());
}

}  // namespace Engine::Physics::Detail
