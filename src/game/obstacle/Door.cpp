/*
 * Listens for WinLevel only while enabled, and plays each confetti effect when it comes.
 * Registering and unregistering must name the same event and method.
 */
#include "game/obstacle/Door.h"

#include "engine/content/Schema.h"
#include "game/flow/EventCenter.h"

namespace Game {

void Door::Describe(Schema<Door>& schema) {
    schema.Field("confetties", &Door::confetties);
}

void Door::OnEnable() {
    EventCenter::RegisterEvent<&Door::OnWin>(EventName::WinLevel, *this);
}

void Door::OnDisable() {
    EventCenter::UnregisterEvent<&Door::OnWin>(EventName::WinLevel, *this);
}

void Door::OnWin() {
    for (const Ref<ParticleEffect>& confetti : confetties) confetti->Play();
}

}  // namespace Game
