// Relays the collisions of its node to handlers bound in content.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/physics/Contacts.h"
#include "game/Prelude.h"

namespace Game {

class CollisionEvent : public Component, public CollisionListener {
public:
    Callbacks<Collision> collisionEnterEvent;

    void OnCollisionEnter(const Collision& collision) override { collisionEnterEvent.Invoke(collision); }

    static void Describe(Schema<CollisionEvent>& schema);
};

}  // namespace Game
