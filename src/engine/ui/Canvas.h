// The root of a tree of interface elements, drawn over the 3D picture. It places its node so that it
// covers the screen and world units are pixels from the bottom-left corner: giving an element's node
// a projected screen point as its world position puts it there.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Canvas : public Component {
public:
    // Pixels for each unit of the canvas: the `CanvasScaler`'s factor, or 1 without one.
    float ScaleFactor() const;
    // The screen in the canvas's own units, with the origin in the middle.
    Rect LocalRect() const;
    // Places the canvas's own node, and returns `LocalRect`.
    Rect FitToScreen();
    // Brings the tree up to date. Inactive parts are included only when the screen has changed.
    void Refresh();

    static void Describe(Schema<Canvas>& schema);

    // A canvas with a higher order is drawn later and gets presses first.
    int sortOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect laidOutRect;
};

}  // namespace Engine
