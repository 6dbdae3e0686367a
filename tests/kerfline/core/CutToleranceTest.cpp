#include "kerfline/core/CutTolerance.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kerfline {
namespace {

// The tolerance depends on the bounds alone, so any vertices give that of the two corners of their bounds.
float SamePointOfBounds(std::span<const Vec3> vertices) {
    Vec3 low = vertices[0];
    Vec3 high = vertices[0];
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const std::array<Vec3, 2> corners{low, high};
    return CutTolerance(corners).SamePoint();
}

// A small model but for one vertex far out along one axis, in every place of a list of up to nine, so that
// the far vertex is met wherever the bounds are taken: in each lane of a run of four vertices, and after the
// runs.
TEST(CutTolerance, FollowsTheBoundsWhereverTheirVertexLies) {
    for (size_t count = 2; count <= 9; ++count) {
        for (size_t far = 0; far < count; ++far) {
            for (int axis = 0; axis < 3; ++axis) {
                for (const float reach : {40.0f, -40.0f}) {
                    std::vector<Vec3> vertices;
                    for (size_t i = 0; i < count; ++i) {
                        const float offset = 0.01f * static_cast<float>(i);
                        vertices.emplace_back(0.2f + offset, 0.3f - offset, 0.25f + offset);
                    }
                    vertices[far][axis] = reach;
                    const float samePoint = CutTolerance(vertices).SamePoint();
                    EXPECT_EQ(samePoint, SamePointOfBounds(vertices))
                        << count << " vertices, the far one at " << far << " along axis " << axis << " to "
                        << reach;
                    EXPECT_GT(samePoint, 1e-5f * std::abs(reach) / 2) << count << " vertices, far at " << far;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Kerfline
