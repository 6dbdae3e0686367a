// Tells the hub of every collider that the blade touches.
#pragma once

#include "engine/physics/Contacts.h"
#include "game/Prelude.h"

namespace Game {

class HitboxTrigger : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
