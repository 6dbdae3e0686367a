// Stands its node on the map's route, facing the runner as it comes, so that a designer can reshape a
// route without moving everything on it. The node's own rotation is added.
#pragma once

#include "game/Prelude.h"

namespace Game {

struct Leg;

class OnRoute : public Component {
public:
    static void Describe(Schema<OnRoute>& schema);

    // The map calls this when it is created, before anything on it.
    void Place(const std::vector<Leg>& legs) const;

    // The index of the checkpoint on the way to which it stands.
    int leg = 0;
    // The distance along that leg; when negative, back from its end.
    float at = 0;
    // Straight on from there, to the runner's right, and upwards.
    float ahead = 0;
    float side = 0;
    float up = 0;
};

}  // namespace Game
