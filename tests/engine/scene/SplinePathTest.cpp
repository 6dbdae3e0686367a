/*
 * Checks that a spline path moves, turns and stretches with its node, and that lengths and
 * positions come out in world space.
 */
#include "engine/scene/SplinePath.h"

#include "support/TestWorld.h"

namespace Engine {
namespace {

using Testing::Near;
using SplinePaths = Testing::TestWorld;

TEST_F(SplinePaths, FollowTheirNodeAndMeasureInWorldUnits) {
    Node& node = Build(
        "{position: [1, 2, 3], rotation: [0, 90, 0], components: {SplinePath: {points: [0, [0, 0, 4]]}}}");
    auto& path = node.Require<SplinePath>();
    EXPECT_NEAR(path.Length(), 4, 1e-4f);
    // Turned by 90 degrees, the path runs along +X from (1, 2, 3). A quarter of its 4 units leads
    // to x = 2.
    EXPECT_TRUE(Near(path.PositionAt(0.25f), {2, 2, 3}));
    EXPECT_TRUE(Near(path.TangentAt(0), kRight));

    // The path lies along the node's own Z, so tripling that axis makes 4 units into 12.
    node.SetLocalScale({1, 1, 3});
    EXPECT_NEAR(path.Length(), 12, 1e-4f);
    path.SetPoints({Vec3(0), kUp});
    EXPECT_TRUE(Near(path.PositionAt(1), {1, 3, 3}));
}

}  // namespace
}  // namespace Engine
