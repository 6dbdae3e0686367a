// A blast that hurts the enemies around it, throws the weak ones, and slows time.
#pragma once

#include "game/Prelude.h"
#include "game/Tags.h"

namespace Game {

class Explosion : public Component {
public:
    static void Describe(Schema<Explosion>& schema);

    void Active();
    void ApplyForce(Collider* collider) const;

    // An enemy with no more health than this is thrown. The blow itself is always the same.
    float damage = 0;
    float forceStrength = 0;
    float range = 0;
    // The tags of the bodies that it affects.
    Tags targetTags;
};

}  // namespace Game
