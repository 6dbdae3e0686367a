// What the simulation knows of one collider: its shape, where it is, and where the triggers last saw it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Shape.h"

#include <utility>

namespace Engine::Physics::Detail {

class Body;

class ColliderState {
public:
    explicit ColliderState(Collider& collider) : collider(collider) {}

    // Catches up with the node and the collider's settings.
    void Refresh();
    // Only for one that has a shape.
    PlacedShape Placed() const { return {shape->bullet.get(), pose * shape->offset}; }

    Collider& collider;
    // None while there is nothing to collide with.
    std::shared_ptr<const Shape> shape;
    Pose pose;
    Bounds bounds;
    bool isTrigger = false;

    // While it is enabled: the body that it is part of, or the one that stands in for it as solid scenery.
    Body* body = nullptr;
    Body* scenery = nullptr;
    // The node has moved, so it may also have a new parent.
    bool mayHaveNewBody = true;

    // Since the triggers last looked. One that has just appeared or been teleported has no start.
    bool changed = true;
    std::optional<Pose> sweepStart;

private:
    ShapeRecipe recipe;
    std::vector<Vec3> hull;
    Vec3 scale{0};
    std::optional<uint32_t> poseVersion;
};

}  // namespace Engine::Physics::Detail
