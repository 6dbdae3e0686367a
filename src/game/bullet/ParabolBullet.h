// A shot lobbed to a point ahead of the running player, from where it flies straight on.
#pragma once

#include "game/bullet/Bullet.h"

namespace Game {

class ParabolBullet : public Bullet {
public:
    static void Describe(Schema<ParabolBullet>& schema);

    void SetMove(const Vec3& direction, float suggestedSpeed) override;

    float parabolHeight = 0;
    // The lob lasts this divided by the shot's speed.
    float parabolTime = 0;

private:
    void Moving() override;

    Vec3 startPos{};
    Vec3 endPos{};
    float movingTime = 0;
};

}  // namespace Game
