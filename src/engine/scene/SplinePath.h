// A smooth path through points in the node's local space, read in world space.
#pragma once

#include "engine/core/Spline.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class SplinePath : public Component {
public:
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> localPoints);

    // `t` runs from 0 to 1 in proportion to distance.
    Vec3 PositionAt(float t) const;
    // Of unit length, or zero on a path without length.
    Vec3 TangentAt(float t) const;
    float Length() const;

    static void Describe(Schema<SplinePath>& schema);

private:
    const Spline& Measured() const;

    std::vector<Vec3> points;
    mutable std::optional<Spline> spline;
    mutable Mat3 measuredStretch{1};
};

}  // namespace Engine
