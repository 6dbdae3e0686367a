// At its first blow the enemy jumps, lets the player go, and flees along a path out of the blade's reach.
// Where the path ends it stands and fights again. It must come after the `Enemy` on its node.
#pragma once

#include "game/enemy/EnemyAttack.h"

namespace Game {

class Enemy;

class RunAway : public EnemyAttack {
public:
    static void Describe(Schema<RunAway>& schema);

    void StartAction();
    void Stop() { moveCoroutine.Stop(); }

    float speed = 0;
    // Switched off during the flight.
    Ref<Collider> collider;
    // It must not move with the enemy.
    Ref<SplinePath> containerPath;

private:
    void OnCreate() override;

    Routine Flee();
    void Place(const Vec3& position, const Vec3& tangent);
    void Animate(std::string_view stateName) const;

    Ref<Enemy> enemyComponent;
    RoutineHandle moveCoroutine;
};

}  // namespace Game
