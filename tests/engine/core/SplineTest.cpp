/*
 * Walks splines in small steps to check that the parameter from 0 to 1 measures distance along the
 * path, however unevenly the points lie. Two tests share one uneven path for speed and overshoot.
 * The others cover a straight run and paths with repeated points.
 */
#include "engine/core/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

const std::vector<Vec3> kUneven{{0, 0, 0}, {0, 0, 30}, {1, 0, 31}, {3, 2, 31}, {20, 2.1f, 40}, {20, 0, 41}};

TEST(Spline, EqualStepsCoverEqualDistancesAlongTheTangent) {
    const Spline spline(kUneven);
    constexpr int kSteps = 2000;
    const float step = spline.Length() / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 move = spline.PositionAt((i + 1.0f) / kSteps) - spline.PositionAt(1.0f * i / kSteps);
        // The chord may differ from the arc by 2%, which leaves room for the bends.
        ASSERT_NEAR(glm::length(move), step, step * 0.02f) << i;
        ASSERT_LT(Angle(move, spline.TangentAt((i + 0.5f) / kSteps)), 3) << i;
    }
    EXPECT_TRUE(SamePoint(spline.PositionAt(-1), kUneven.front()));
    EXPECT_TRUE(SamePoint(spline.PositionAt(2), kUneven.back()));
}

TEST(Spline, UnevenSpacingNeitherOvershootsNorBendsALongLeg) {
    const Spline spline(kUneven);
    for (float t = 0; t <= 1; t += 0.001f) {
        const Vec3 p = spline.PositionAt(t);
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.y, 2.1001f);
        // The first leg runs up z to 30 with x and y at zero, so a bulge from the later points
        // would show here.
        if (p.z > 30) continue;
        ASSERT_EQ(p.y, 0);
        ASSERT_NEAR(p.x, 0, 0.01f);
    }
}

TEST(Spline, PointsInARowStayStraightUpToTheBend) {
    const Spline spline(std::vector<Vec3>{{0, 0, 0}, {1, 0, 1}, {4, 0, 4}, {12, 0, 4}});
    // The straight run ends at (4, 0, 4), which is sqrt(32) or about 5.66 along the path.
    for (float t = 0; t * spline.Length() < std::sqrt(32.0f); t += 0.01f) {
        ASSERT_NEAR(spline.PositionAt(t).x, spline.PositionAt(t).z, 1e-4f);
    }
}

TEST(Spline, DegeneratePathsStayFinite) {
    const Vec3 p{1, 2, 3};
    const Spline still(std::vector{p, p});
    EXPECT_EQ(still.Length(), 0);
    EXPECT_EQ(still.PositionAt(NAN), p);
    EXPECT_EQ(still.TangentAt(0.5f), Vec3(0));
    EXPECT_EQ(Spline().PositionAt(0.5f), Vec3(0));

    const Spline thereAndBack(std::vector{p, p, p + kUp, p});
    EXPECT_NEAR(thereAndBack.Length(), 2, 1e-3f);
    EXPECT_TRUE(SamePoint(thereAndBack.PositionAt(NAN), p));
    // The path turns back at its middle, so the tangent may point up or down.
    EXPECT_NEAR(std::abs(thereAndBack.TangentAt(0.5f).y), 1, 1e-4f);
}

}  // namespace
}  // namespace Engine
