// Tells the hub of every collider that a punching hand touches.
#pragma once

#include "engine/physics/Contacts.h"
#include "game/Prelude.h"

namespace Game {

class HandTriggerEvent : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
