// Strikes once, timed to land as the player arrives at arm's reach: the enemy stands and the blow lands
// there, before the runner's eye comes up against its body. Touching the enemy before the strike hurts too;
// once the blow has landed, nothing more does.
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
    // Waits for the runner to come within reach, through the frames in which the stopped attack is disabled.
    Routine Strike();
    void Hurt(Node& target);

    bool landed = false;
};

}  // namespace Game
