/*
 * Responds only to the player's tag: the pickup goes, the sword is set, and the effect plays.
 */
#include "game/obstacle/SwordGift.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "game/blade/Sword.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

void SwordGift::Describe(Schema<SwordGift>& schema) {
    schema.Field("swordID", &SwordGift::swordID);
}

void SwordGift::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != Constant::TagPlayer) return;
    GetNode().Destroy();
    Player().SetSword(swordID);
    // Comes after SetSword, so that usingSword is read once the change has been made.
    Slave::Inst->PlayTransferFX(Player().usingSword->GetNode().Position());
}

}  // namespace Game
