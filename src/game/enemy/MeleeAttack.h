// Strikes once, timed to land as the player arrives. The strike is for show: it is touching the enemy
// that hurts, before it or after.
#pragma once

#include "engine/physics/Contacts.h"
#include "game/Tags.h"
#include "game/enemy/EnemyAttack.h"

namespace Game {

class MeleeAttack : public EnemyAttack, public TriggerListener {
public:
    static void Describe(Schema<MeleeAttack>& schema);

    Tags targetTags;
    bool isSlowOnAttack = false;
    // The length of the wind-up.
    float timeToAttack = 0;
    float halfSize = 0;

private:
    void OnCreate() override;
    bool CanAttack() const override;
    void Attack() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
