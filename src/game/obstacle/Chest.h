// A chest that a stroke in the direction of its arrow opens, for more coins at the end of the level.
#pragma once

#include "game/Prelude.h"
#include "game/blade/ActionCode.h"

namespace Game {

class Chest : public Component {
public:
    static void Describe(Schema<Chest>& schema);

    // Turns the arrow, about its x axis.
    void Load();
    // Pays the first time only: the chest can be struck again before its pieces appear.
    void OnOpen();
    static float GetArrowAngle(ActionCode code) { return ArrowAngle(code); }

    ActionCode actionCode = ActionCode::T_to_B;
    Ref<Node> arrow;

private:
    void OnCreate() override { Load(); }

    bool opened = false;
};

}  // namespace Game
