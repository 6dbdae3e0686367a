// A shot that the blade knocks back, fast, to cut down the enemy that it kills.
#pragma once

#include "game/bullet/Bullet.h"

namespace Game {

class ReverseBullet : public Bullet {
public:
    // Only the first call turns it.
    void Reverse();

    bool revered = false;

private:
    void GetHurt(Collider& other, bool isHeadshot) override;
};

}  // namespace Game
