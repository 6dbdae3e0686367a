// Bullet's dynamics world, with the parts that it needs and the two rules that we change.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Engine::Physics::Detail {

struct BulletParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

class BulletWorld final : private BulletParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld();

private:
    // Kinematic bodies are given their velocities from their nodes.
    void saveKinematicState(btScalar) override {}
    // Applies the spin limit between solving and moving.
    void integrateTransforms(btScalar seconds) override;
};

}  // namespace Engine::Physics::Detail
