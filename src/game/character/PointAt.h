// Keeps its node's +Z on a target, so that the forearm runs to the elbow however the blade turns.
#pragma once

#include "game/Prelude.h"

namespace Game {

class PointAt : public Component {
public:
    static void Describe(Schema<PointAt>& schema);

    Ref<Node> target;

private:
    void OnLateUpdate() override { GetNode().LookAt(target->Position()); }
};

}  // namespace Game
