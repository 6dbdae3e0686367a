// The volume that a projection shows, for skipping what lies outside it.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    // Never false for a box that is partly inside; now and then true for one just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    // Each is positive on its inner side.
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
