/*
 * Sends blows and corrections alike through SetValue, which clamps at 0, refreshes the label and
 * reports death.
 */
#include "game/character/Health.h"

#include "engine/content/Schema.h"
#include "engine/render/TextMesh.h"
#include "game/effects/Slave.h"

#include <fmt/core.h>

namespace Game {

void Health::Describe(Schema<Health>& schema) {
    schema.Field("value", &Health::value)
        .Field("bloodFxPosition", &Health::bloodFxPosition)
        .Field("textHP", &Health::textHP)
        .Handler("SetValue", &Health::SetValue)
        .Handler("UpdateValue", &Health::UpdateValue)
        .Handler("TakeDame", &Health::TakeDame);
}

void Health::SetValue(float v) {
    value = std::max(v, 0.0f);
    if (textHP) textHP->text = fmt::format("{}", value);
    if (value <= 0 && OnDeath) OnDeath();
}

// With 30 left, a blow of 50 gives max(-20, 0) = 0: OnDeath runs first, no blood is shown, and
// OnTakeDame still follows.
void Health::TakeDame(float amount) {
    SetValue(value - amount);
    if (value > 0) Slave::Inst->PlayBloodFX((bloodFxPosition ? *bloodFxPosition : GetNode()).Position());
    if (OnTakeDame) OnTakeDame();
}

}  // namespace Game
