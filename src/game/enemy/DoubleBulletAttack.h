// A ranged attack that fires from several barrels at once. Shots at the player fly level.
#pragma once

#include "game/enemy/RangeAttack.h"

namespace Game {

class DoubleBulletAttack : public RangeAttack {
public:
    static void Describe(Schema<DoubleBulletAttack>& schema);

    std::vector<Ref<Node>> gunBarrels;

private:
    void OnAttack() override;
    std::vector<Ref<Node>> Barrels() const override { return gunBarrels; }
};

}  // namespace Game
