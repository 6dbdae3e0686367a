// A shot that shows an arrow, and that only a stroke in the arrow's direction cuts.
#pragma once

#include "game/blade/ActionCode.h"
#include "game/bullet/Bullet.h"

namespace Game {

class DirectionBullet : public Bullet {
public:
    static void Describe(Schema<DirectionBullet>& schema);

    // Draws a direction, or takes the set one, and turns the arrow to it.
    void Load();
    static float GetArrowAngle(ActionCode actionCode) { return ArrowAngle(actionCode); }

    ActionCode direction = ActionCode::Empty;
    Ref<Node> arrow;
    // A first meeting asks for the same stroke on every try; `Empty` draws one at random.
    ActionCode fixedDirection = ActionCode::Empty;

private:
    void OnCreate() override;
};

}  // namespace Game
