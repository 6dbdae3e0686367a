/*
 * Raises a HandTrigger event with a reference to the touched collider as its payload, then logs
 * the contact.
 */
#include "game/character/HandTriggerEvent.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/flow/EventCenter.h"

namespace Game {

void HandTriggerEvent::OnTriggerEnter(Collider& other) {
    EventCenter::TriggerEvent(EventName::HandTrigger, {Payload::kCollider, Ref(&other)});
    Log::Info("Trigger");
}

}  // namespace Game
