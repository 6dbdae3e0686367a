/*
 * Translates its node by direction times speed each update, and rests while either is zero.
 */
#include "game/bullet/Shuriken.h"

#include "engine/content/Schema.h"

namespace Game {

void Shuriken::Describe(Schema<Shuriken>& schema) {
    schema.Field("movementDirection", &Shuriken::movementDirection).Field("speed", &Shuriken::speed);
}

void Shuriken::SetMove(const Vec3& direction, float newSpeed) {
    // A direction of length 2 doubles the pace, as only the product counts.
    movementDirection = direction;
    speed = newSpeed;
}

void Shuriken::OnUpdate() {
    if (speed != 0 && !IsZero(movementDirection))
        GetNode().Translate(movementDirection * speed * Time::Delta());
}

}  // namespace Game
