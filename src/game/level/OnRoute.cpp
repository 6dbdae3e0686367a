/*
 * Turns a leg and a distance into a spot on the route and moves the node there, offset relative to
 * the direction of travel.
 */
#include "game/level/OnRoute.h"

#include "engine/content/Schema.h"
#include "game/level/Map.h"

namespace Game {

void OnRoute::Describe(Schema<OnRoute>& schema) {
    schema.Field("leg", &OnRoute::leg)
        .Field("at", &OnRoute::at)
        .Field("ahead", &OnRoute::ahead)
        .Field("side", &OnRoute::side)
        .Field("up", &OnRoute::up);
}

void OnRoute::Place(const std::vector<Leg>& legs) const {
    const Leg& way = legs.at(leg);
    // An `at` of -2 on a leg 10 long gives 8.
    const Ray spot = way.At(at < 0 ? way.Length() + at : at);
    const Vec3 forward = Normalized(Horizontal(spot.direction));
    Node& node = GetNode();
    node.SetPosition(spot.origin + forward * ahead + glm::cross(kUp, forward) * side + kUp * up);
    // Builds on the present rotation, so a second call would turn the node again.
    node.SetRotation(LookRotation(-forward) * node.LocalRotation());
}

}  // namespace Game
