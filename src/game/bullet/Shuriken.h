// Moves its node in a straight line, and does nothing else.
#pragma once

#include "game/Prelude.h"

namespace Game {

class Shuriken : public Component {
public:
    static void Describe(Schema<Shuriken>& schema);

    // The direction is used as it is, without normalising.
    void SetMove(const Vec3& direction, float newSpeed);

    Vec3 movementDirection{};
    float speed = 0;

private:
    void OnUpdate() override;
};

}  // namespace Game
