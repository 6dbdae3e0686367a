// The base of what enemies do to the player. It counts a cool-down while the level is being played, and
// attacks as soon as its subclass says that it may.
#pragma once

#include "game/Prelude.h"

namespace Game {

class EnemyAttack : public Component {
public:
    static void Describe(Schema<EnemyAttack>& schema);

    // The enemy calls this just before it disables the attack.
    virtual void StopAttack() {}

    // Without a finite one, an attack strikes once.
    float coolDown = kInfinity;
    float range = 0;

protected:
    void OnCreate() override;

    virtual bool CanAttack() const { return false; }
    virtual void Attack() {}

    bool IsReady() const { return coolDownRemain <= 0; }
    bool IsPlayerWithin(float distance) const;
    bool IsStunned() const;
    static bool IsPlaying();

    Ref<Animator> animator;
    float coolDownRemain = 0;

private:
    void OnUpdate() override;
};

}  // namespace Game
