// Goes off when something with one of its tags touches it.
#pragma once

#include "engine/physics/Contacts.h"
#include "game/Prelude.h"
#include "game/Tags.h"

namespace Game {

class Explosion;

class Bomb : public Component, public TriggerListener {
public:
    static void Describe(Schema<Bomb>& schema);

    Tags activeTags;
    Ref<Explosion> explosion;

private:
    void OnTriggerEnter(Collider& other) override;

    bool exploded = false;
};

}  // namespace Game
