/*
 * Points the chest's arrow along its action code at creation or on the `Load` handler, and on the
 * first `OnOpen` adds 50 coins to the user data and plays the effect.
 */
#include "game/obstacle/Chest.h"

#include "engine/content/Schema.h"
#include "game/effects/Slave.h"
#include "game/flow/UserData.h"

namespace Game {

namespace {

constexpr int kCoins = 50;

}  // namespace

void Chest::Describe(Schema<Chest>& schema) {
    schema.Field("actionCode", &Chest::actionCode)
        .Required("arrow", &Chest::arrow)
        .Handler("Load", &Chest::Load)
        .Handler("OnOpen", &Chest::OnOpen);
}

void Chest::Load() {
    arrow->SetLocalEuler({GetArrowAngle(actionCode), 0, 0});
}

void Chest::OnOpen() {
    if (std::exchange(opened, true)) return;
    UserData::Instance().coinCollect += kCoins;
    Slave::Inst->PlayChestExplosionFX(GetNode().Position());
}

}  // namespace Game
