// A shot that shows an arrow, and that only a stroke in the arrow's direction cuts.
#pragma once

#include "game/blade/ActionCode.h"
#include "game/bullet/Bullet.h"
#include "game/ui/ScreenMarker.h"

namespace Game {

class DirectionBullet : public Bullet, public PlacedAfterCameras {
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
    void OnEnable() override;
    void OnDisable() override;
    void PlaceAfterCameras() override { PlaceArrow(); }

    // Beside the shot as the player's camera sees it, never over it, and never so large that it fills the
    // view: its template's size is a wish that the screen's share bounds. Where the screen's edge leaves no
    // room beside the shot, above it; and always whole on the screen and off the display's widgets.
    void PlaceArrow();

    // The corners of the arrow's meshes in its own frame, its reach from its centre there, and the scale
    // that its template gives it in the world.
    std::vector<Vec3> arrowCorners;
    float arrowRadius = 0;
    float wishedScale = 1;
};

}  // namespace Game
