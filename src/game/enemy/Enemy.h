// Ties an enemy together: it reacts to blows and to death, and stops the attacks beside it.
#pragma once

#include "game/Prelude.h"
#include "game/enemy/EnemyType.h"
#include "game/flow/EventName.h"

namespace Game {

class EnemyAttack;
class Health;

class Enemy : public Component {
public:
    static void Describe(Schema<Enemy>& schema);

    void OnTakeDame();
    void OnDeath();
    // Stops and disables every attack, and the turning.
    void StopAttack();
    // Removes the enemy when it has flown for a while.
    void OnFly();
    // What a punch or a blast does once it has thrown the body: freezes the pose, stops, and flies.
    void SendFlying();

    EnemyType type = EnemyType::Grumlet_1;
    Ref<Health> health;
    Ref<Animator> animator;
    bool isStun = false;
    // Blows still hurt, but get no reaction.
    bool blockHit = false;
    // Dies once: later blows get neither a reaction nor a second death.
    bool isDead = false;

private:
    void OnCreate() override;

    void Raise(EventName eventName) const;
    Routine Stun(float sec);

    std::vector<Ref<EnemyAttack>> enemyAttacks;
};

}  // namespace Game
