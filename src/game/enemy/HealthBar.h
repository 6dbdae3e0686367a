// A row of pips over an enemy, one for each hundred hit points. The row is a mark on the screen, which keeps
// its size in bounds and keeps off the in-level display's widgets.
#pragma once

#include "game/Prelude.h"

namespace Game {

class Health;

class HealthBar : public Component {
public:
    static void Describe(Schema<HealthBar>& schema);

    Ref<Health> health;
    // Each child is a pip, whose own first child is its empty look and second its full look.
    Ref<Node> elements;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Game
