// Plays the shooting animation, whose event fires a shot at the player or at a set target.
#pragma once

#include "game/enemy/EnemyAttack.h"

namespace Game {

class RangeAttack : public EnemyAttack {
public:
    static void Describe(Schema<RangeAttack>& schema);

    // The most shots that it fires.
    int limitAttackTime = 1;
    std::shared_ptr<Prefab> bulletPrefab;
    // Where a shot starts. It also carries the path of a shot that follows one.
    Ref<Node> gunBarrel;
    // When none, the player's thrower is aimed at.
    Ref<Node> bulletTarget;
    // The shots fired so far.
    int attackTime = 0;

protected:
    virtual void OnAttack();
    // From the barrel to what is aimed at.
    Vec3 AimFrom(const Node& barrel) const;
    void Fire(const Node& barrel, const Vec3& aim) const;

private:
    bool CanAttack() const override;
    void Attack() override;
    void OnShootEvent();
    virtual std::vector<Ref<Node>> Barrels() const { return {gunBarrel}; }
    std::string FindProblem() const;
};

}  // namespace Game
