#include "kerfline/core/CapTessellator.h"

#include <gmock/gmock.h>

namespace Kerfline {
namespace {

// The summed area of the triangles, however they go round.
double CoveredArea(std::span<const Vec3> points, const Indices& triangles) {
    double area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::dvec3 a = points[triangles[i]];
        area += glm::length(glm::cross(glm::dvec3(points[triangles[i + 1]]) - a,
                                       glm::dvec3(points[triangles[i + 2]]) - a)) /
                2;
    }
    return area;
}

// Slivers of three points, on the plane z = 0 whose normal is +z.
TEST(CapTessellator, SliversAreCoveredOnceOrLeftOpenAsTheyGoRound) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        std::vector<Indices> outlines;
        double area;
    };
    const Case cases[] = {
        // Straight, so that no turn can be told: its own triangle closes the cut triangles along it.
        {"a straight outline alone", {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}, {{0, 1, 2}}, 0},
        // A hollow's sliver inside a solid touches nothing and stays open.
        {"a sliver hole inside a square",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.2f, 0.5f, 0}, {0.8f, 0.5f, 0}, {0.5f, 0.50001f, 0}},
         {{0, 1, 2, 3}, {4, 6, 5}},
         1 - 0.6 * 0.00001 / 2},
    };
    for (const Case& test : cases) {
        CapTriangles cap;
        ASSERT_TRUE(
            TriangulateSection(test.points, test.outlines, {0, 0, 1}, Engine::kSamePointDistance, true, cap))
            << test.name;
        EXPECT_NEAR(CoveredArea(test.points, cap.triangles), test.area, 1e-7) << test.name;
        if (test.outlines.size() == 1) {
            EXPECT_THAT(cap.triangles, testing::ElementsAre(0, 1, 2)) << test.name;
        }
    }
}

}  // namespace
}  // namespace Kerfline
