/*
 * Replaces the straight first leg of a shot with an arc between two points fixed in SetMove, then
 * hands over to Bullet::Moving.
 */
#include "game/bullet/ParabolBullet.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/character/CharacterMovement.h"
#include "game/level/ActionController.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

// How far ahead of a player who stands still the lob comes down.
constexpr float kLandingGap = 3;

}  // namespace

void ParabolBullet::Describe(Schema<ParabolBullet>& schema) {
    schema.Base<Bullet>()
        .Field("parabolHeight", &ParabolBullet::parabolHeight)
        .Field("parabolTime", &ParabolBullet::parabolTime);
}

void ParabolBullet::SetMove(const Vec3& direction, float suggestedSpeed) {
    Bullet::SetMove(direction, suggestedSpeed);
    startPos = GetNode().Position();
    // With a parabolTime of 1 and a run speed of 5, the lob ends 1 * 5 + 3 = 8 units short of the
    // player.
    const float shortOfPlayer = parabolTime * Player().actionController->moveBehaviour->speed + kLandingGap;
    endPos = Player().GetNode().Position() - direction * shortOfPlayer;
    endPos.y = startPos.y;
}

void ParabolBullet::Moving() {
    if (!IsFlying()) return;
    // Scaled by speed, so slowing the shot stretches the arc as well: a parabolTime of 2 takes
    // half a second at speed 4.
    movingTime += Time::Delta() * speed;
    if (movingTime > parabolTime) {
        Bullet::Moving();
        return;
    }
    const float progress = InverseLerp(0, parabolTime, movingTime);
    GetNode().SetPosition(Lerp(startPos, endPos, progress) + kUp * curve.Evaluate(progress) * parabolHeight);
}

}  // namespace Game
