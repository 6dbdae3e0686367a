/*
 * Reacts to the first touch by a listed tag by removing the bomb, showing the effect and setting
 * off the linked Explosion.
 */
#include "game/obstacle/Bomb.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/obstacle/Explosion.h"

namespace Game {

void Bomb::Describe(Schema<Bomb>& schema) {
    schema.Field("activeTags", &Bomb::activeTags).Required("explosion", &Bomb::explosion);
}

void Bomb::OnTriggerEnter(Collider& other) {
    // Tags are tested before the flag is set, so an unlisted touch does not use up the bomb.
    const std::string& tag = other.GetNode().tag;
    // It is still there until the frame ends, and goes off only once.
    if (!Lists(activeTags, tag) || std::exchange(exploded, true)) return;
    GetNode().Destroy();
    if (tag == Constant::TagBullet && other.AttachedBody()) other.AttachedBody()->GetNode().Destroy();
    Slave::Inst->PlayExplosionFX(explosion->GetNode().Position());
    explosion->Active();
}

}  // namespace Game
