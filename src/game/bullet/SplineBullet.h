// A shot that follows a path on its shooter's barrel, and hangs where the path ends.
#pragma once

#include "game/bullet/Bullet.h"

namespace Game {

class SplineBullet : public Bullet {
public:
    void SetMove(const Vec3& direction, float suggestedSpeed) override;
    void Stop() { speed = 0; }

    // Set by the shooter.
    Ref<SplinePath> containerPath;

private:
    void Moving() override {}
    void Place(const Vec3& position, const Vec3& tangent);
};

}  // namespace Game
