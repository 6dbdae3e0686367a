// Asks the map's scenery for ground under this node: a paved islet, or an arena where it lies on the track.
#pragma once

#include "engine/scene/Node.h"

namespace Game {

class Platform : public Engine::Component {
public:
    static void Describe(Engine::Schema<Platform>& schema);

    // In world units, whatever the node's scale.
    float radius = 0.9f;
};

}  // namespace Game
