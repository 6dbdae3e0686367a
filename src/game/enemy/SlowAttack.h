// Brings the player's run almost to a halt until this enemy dies, which gives time for several blows.
#pragma once

#include "game/enemy/EnemyAttack.h"

namespace Game {

class SplinePathMove;

class SlowAttack : public EnemyAttack {
public:
    static void Describe(Schema<SlowAttack>& schema);

    // Lifts the slow only if the enemy is dead.
    void StopAttack() override;
    void ForceStop();

    // The share of the run's speed that it takes away.
    float slowRatio = 0.9f;

private:
    void OnCreate() override;
    bool CanAttack() const override { return IsReady() && IsPlayerWithin(range); }
    void Attack() override;
    Routine SlowDown();

    Ref<SplinePathMove> moveAction;
};

}  // namespace Game
