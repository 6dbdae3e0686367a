/*
 * Brings a collider's shape, pose and bounds up to date, doing as little as the change calls for:
 * nothing if recipe and pose version are unchanged, new bounds after a move, and a new shape after
 * a change of recipe or scale. `changed` is only ever raised here.
 */
#include "engine/physics/detail/ColliderState.h"

#include "engine/physics/detail/Body.h"

namespace Engine::Physics::Detail {
namespace {

// A world scale wavers in its last digits as the node turns, which is no reason for a new shape.
constexpr float kScaleTolerance = 1e-3f;

bool SameScale(const Vec3& a, const Vec3& b) {
    // The tolerance is relative to `a`, axis by axis: a scale of 2 may differ by 0.002, one of 0
    // not at all.
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * kScaleTolerance));
}

}  // namespace

void ColliderState::Refresh() {
    if (std::exchange(isTrigger, collider.isTrigger) != collider.isTrigger) changed = true;

    ShapeRecipe wanted = collider.Recipe();
    if (wanted.kind == ShapeRecipe::Kind::Triangles && (isTrigger || (body && body->WantsToBeDynamic()))) {
        wanted.kind = ShapeRecipe::Kind::Hull;
    }
    const Node& node = collider.GetNode();
    const bool reshaped = wanted != recipe;
    if (!reshaped && poseVersion == node.PoseVersion()) return;

    poseVersion = node.PoseVersion();
    mayHaveNewBody = true;
    if (reshaped) {
        recipe = std::move(wanted);
        hull = recipe.kind == ShapeRecipe::Kind::Hull && recipe.mesh ? ReducedHull(*recipe.mesh)
                                                                     : std::vector<Vec3>();
    }
    const Pose newPose{node.Position(), node.Rotation()};
    const Vec3 newScale = IsFinite(newPose.position) ? node.WorldScale() : Vec3(0);
    // `scale` stays the one that the shape was made with, so small drifts add up until they exceed
    // the tolerance.
    if (reshaped || !SameScale(scale, newScale)) {
        scale = IsFinite(newScale) ? newScale : Vec3(0);
        shape = Shape::Make(recipe, hull, scale);
    } else if (newPose == pose) {
        return;
    }
    pose = newPose;
    bounds = shape ? Placed().WorldBounds() : Bounds();
    changed = true;
}

}  // namespace Engine::Physics::Detail
