// The hook that the rope is thrown to.
#pragma once

#include "game/Prelude.h"

namespace Game {

class HookObject : public Component {
public:
    static void Describe(Schema<HookObject>& schema);

    // Where the rope attaches.
    Ref<Node> anchor;
};

}  // namespace Game
