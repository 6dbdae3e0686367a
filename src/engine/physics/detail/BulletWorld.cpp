#include "engine/physics/detail/BulletWorld.h"

#include "engine/physics/detail/Body.h"

namespace Engine::Physics::Detail {
namespace {

// Any deeper overlap is undone without adding speed: the halves of a cut start out touching.
constexpr float kSpringyOverlap = 0.002f;
// Slower landings do not bounce.
constexpr float kBounceSpeed = 1;

}  // namespace

BulletWorld::BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setForceUpdateAllAabbs(false);
    // A contact's lifetime would otherwise shrink with the body, and small pieces would never lie still.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    getSolverInfo().m_splitImpulsePenetrationThreshold = -kSpringyOverlap;
    getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
}

void BulletWorld::integrateTransforms(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& bullet = *m_nonStaticRigidBodies[i];
        const Body& body = *static_cast<const Body*>(bullet.getUserPointer());
        if (!body.IsDynamic()) continue;
        const Vec3 spin = FromBullet(bullet.getAngularVelocity());
        bullet.setAngularVelocity(ToBullet(Limited(spin, body.settings->maxAngularSpeed)));
    }
    btDiscreteDynamicsWorld::integrateTransforms(seconds);
}

}  // namespace Engine::Physics::Detail
