// A shot that shows an arrow, and that only a stroke in the arrow's direction cuts.
#pragma once

#include "game/blade/ActionCode.h"
#include "game/bullet/Bullet.h"

namespace Game {

class DirectionBullet : public Bullet {
public:
    static void Describe(Schema<DirectionBullet>& schema);

    // Draws a direction and turns the arrow to it.
    void Load();
    static float GetArrowAngle(ActionCode actionCode) { return ArrowAngle(actionCode); }

    ActionCode direction = ActionCode::Empty;
    Ref<Node> arrow;

private:
    void OnCreate() override;
};

}  // namespace Game
