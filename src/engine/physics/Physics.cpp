/*
 * Each function walks the simulation's fresh colliders once. The two queries measure against the
 * placed shapes and return what they find, while the other two change only what the simulation
 * remembers: where a sweep starts and which touches it has seen.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/Simulation.h"

namespace Engine::Physics {

using namespace Detail;

void MarkTeleported(Node& node) {
    for (ColliderState* state : Simulation::Current().FreshColliders()) {
        if (state->collider.GetNode().IsWithin(node)) state->sweepStart.reset();
    }
}

void ReportTouchesAgain(Node& node) {
    Simulation& simulation = Simulation::Current();
    for (ColliderState* state : simulation.FreshColliders()) {
        if (state->collider.GetNode().IsWithin(node)) simulation.ForgetTouches(*state);
    }
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    // One sum tests both vectors, since an infinite or undefined part in either makes the sum so
    // too.
    if (IsZero(unitRay.direction) || !IsFinite(unitRay.origin + unitRay.direction)) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (ColliderState* state : Simulation::Current().FreshColliders()) {
        if (!state->shape || state->collider.GetNode().layer == Layer::IgnoreRay) continue;
        if (const auto hit = CastRay(state->Placed(), state->bounds, unitRay, maxDistance)) {
            nearest = {hit->point, hit->normal, hit->distance, &state->collider};
            // Later colliders have to beat this hit: after one at 4, a shape at 6 is out of reach.
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation) {
    // Only a distance of 0 counts, so the search may stop early: a gap of 0.5 comes back as 0.01.
    constexpr float kAnyGap = 0.01f;
    const auto shape = Shape::Make({.kind = ShapeRecipe::Kind::Box, .size = halfExtents * 2.0f}, {}, Vec3(1));
    const PlacedShape box{shape->bullet.get(), {center, rotation}};
    const Bounds bounds = box.WorldBounds();
    std::vector<Collider*> found;
    for (ColliderState* state : Simulation::Current().FreshColliders()) {
        if (Intersect(bounds, state->bounds) && Distance(box, state->Placed(), kAnyGap) == 0)
            found.push_back(&state->collider);
    }
    return found;
}

}  // namespace Engine::Physics
