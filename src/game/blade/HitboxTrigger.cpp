/*
 * Forwards each trigger contact as a TriggerSlash event carrying the collider, without knowing who
 * listens.
 */
#include "game/blade/HitboxTrigger.h"

#include "engine/physics/Collider.h"
#include "game/flow/EventCenter.h"

namespace Game {

void HitboxTrigger::OnTriggerEnter(Collider& other) {
    EventCenter::TriggerEvent(EventName::TriggerSlash, {Payload::kCollider, Ref(&other)});
}

}  // namespace Game
