// An element of the screen that stays over a node of the world.
#pragma once

#include "game/Prelude.h"

namespace Game {

class WorldMarker : public Component {
public:
    Node* Target() const { return target; }

protected:
    // Takes its place at once, so that it never shows for a frame where it last was.
    void Follow(Node* node);
    // Does nothing without a target.
    void MoveOverTarget();

private:
    void OnUpdate() override { MoveOverTarget(); }

    Ref<Node> target;
};

}  // namespace Game
