// Marks a blade's model under the character's sword holder.
#pragma once

#include "game/Prelude.h"

namespace Game {

class Sword : public Component {
public:
    static void Describe(Schema<Sword>& schema);

    Ref<Node> trail;
};

}  // namespace Game
