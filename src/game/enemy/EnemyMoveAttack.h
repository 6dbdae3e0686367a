// Walks straight at the player while the player is in range.
#pragma once

#include "game/enemy/EnemyAttack.h"

namespace Game {

class EnemyMoveAttack : public EnemyAttack {
public:
    static void Describe(Schema<EnemyMoveAttack>& schema);

    void StopAttack() override { speed = 0; }

    float speed = 0;

private:
    void OnUpdate() override;
    bool CanAttack() const override { return IsPlayerWithin(range) && !IsStunned(); }
    void Move();

    bool moving = false;
};

}  // namespace Game
