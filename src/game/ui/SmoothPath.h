// For trying out smooth lines: when a drag on its element ends, it draws an arch through three fixed points.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

#include <span>

namespace Engine {
class Polyline;
}

namespace Game {

class SmoothPath : public Component, public DragHandler {
public:
    static void Describe(Schema<SmoothPath>& schema);

    // Ten points from each control point towards the next, and then the last.
    static std::vector<Vec3> ComputeCatmullRomSpline(std::span<const Vec3> controlPoints);
    // Shows the waypoints, in the line's own units.
    void UpdateLines();

    std::vector<Vec3> waypoints;
    Ref<Polyline> line;

private:
    void OnEndDrag(const PointerEvent&) override;
};

}  // namespace Game
