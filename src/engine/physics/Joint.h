// A ragdoll's ball joint: it holds the rigid body on its node to another, within a cone and a range of twist.
// Its rest pose is the one that the two have when it takes hold, which is when either is first dynamic.
#pragma once

#include "engine/physics/RigidBody.h"

namespace Engine {

class Joint final : public Component {
public:
    // May be changed at any time. Without one the joint holds nothing.
    Ref<RigidBody> connectedBody;
    // The pivot and the axis of twist, in the node's space.
    Vec3 anchor{0};
    Vec3 axis = kUp;
    // Degrees to either side.
    float swingLimit = 40;
    float twistLimit = 25;

    static void Describe(Schema<Joint>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
