// Passes the events of a hand's animation on to the hub.
#pragma once

#include "game/Prelude.h"

namespace Game {

class HandEvent : public Component {
public:
    static void Describe(Schema<HandEvent>& schema);

    void HandAttack();
    void HandBack();
    void AttackFinish();
};

}  // namespace Game
