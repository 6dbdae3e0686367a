// A shape in the physical world, scaled with its node. It belongs to the nearest rigid body on its node or
// above; without one it is scenery. Its settings may be changed at any time.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace Engine {

class RigidBody;

namespace Physics::Detail {
class ColliderState;
struct ShapeRecipe;
}  // namespace Physics::Detail

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger stops nothing: it tells each `TriggerListener` what enters it.
    bool isTrigger = false;

    // None for scenery.
    RigidBody* AttachedBody() const;
    // A point inside the collider is its own closest point. Both also work while it is disabled.
    Vec3 ClosestPoint(const Vec3& point) const;
    Bounds WorldBounds() const;

    static void Describe(Schema<Collider>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics::Detail::ColliderState;

    virtual Physics::Detail::ShapeRecipe Recipe() const = 0;

    std::unique_ptr<Physics::Detail::ColliderState> state;
};

}  // namespace Engine
