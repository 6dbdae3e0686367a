// The row of dots for the current block of five levels.
#pragma once

#include "game/Prelude.h"

namespace Game {

class LevelProgress : public Component {
public:
    static void Describe(Schema<LevelProgress>& schema);

    void SetProcess(int level);
    // Marks a dot as reached, and as the current one when `isActive`.
    static void SetOn(const Node& element, bool isActive);
    static void SetOff(const Node& element);

    // Its children are the dots, each with a base, a reached mark and a current mark. The first stands
    // for level 1. Past the last whole block they are used again, so five dots serve every level.
    Ref<Node> listProcess;
};

}  // namespace Game
