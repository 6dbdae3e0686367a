#include "engine/render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 middle(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, middle) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace Engine
