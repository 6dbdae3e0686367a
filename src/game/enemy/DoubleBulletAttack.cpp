/*
 * Fires one shot from each barrel at every shooting event, and counts the whole volley as a single
 * attack towards the limit.
 */
#include "game/enemy/DoubleBulletAttack.h"

#include "engine/content/Schema.h"

namespace Game {

void DoubleBulletAttack::Describe(Schema<DoubleBulletAttack>& schema) {
    schema.Base<RangeAttack>().Required("gunBarrels", &DoubleBulletAttack::gunBarrels);
}

void DoubleBulletAttack::OnAttack() {
    ++attackTime;
    for (const Ref<Node>& barrel : gunBarrels)
        Fire(*barrel, bulletTarget ? AimFrom(*barrel) : Horizontal(AimFrom(*barrel)));
}

}  // namespace Game
