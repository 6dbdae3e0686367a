// A blade on the route. Running into it puts it in the character's hand for the rest of the level.
#pragma once

#include "engine/physics/Contacts.h"
#include "game/Prelude.h"

namespace Game {

class SwordGift : public Component, public TriggerListener {
public:
    static void Describe(Schema<SwordGift>& schema);

    int swordID = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
