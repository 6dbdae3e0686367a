/*
 * Hands the joint to the current simulation when the component is enabled and takes it out when it
 * is disabled, and names its five settings for the schema.
 */
#include "engine/physics/Joint.h"

#include "engine/content/Schema.h"
#include "engine/physics/detail/Simulation.h"

namespace Engine {

void Joint::OnEnable() {
    Physics::Detail::Simulation::Current().Add(*this);
}

void Joint::OnDisable() {
    Physics::Detail::Simulation::Current().Remove(*this);
}

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("swingLimit", &Joint::swingLimit)
        .Field("twistLimit", &Joint::twistLimit);
}

}  // namespace Engine
