#include "kerfline/core/CapCrossings.h"

#include "kerfline/core/FlatSections.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace Kerfline {
namespace {

constexpr double kClearance = 1e-5;

Outline2 Circle(int corners, double radius, double x, double z, bool hole = false) {
    Outline2 outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * (i + 0.5) / corners;
        outline.push_back({x + radius * std::cos(angle), z + radius * std::sin(angle)});
    }
    return Turned(outline, hole);
}

// How often the outlines go round the point counter-clockwise about +y.
int Winding(const std::vector<Outline2>& outlines, double x, double z) {
    int winding = 0;
    for (const Outline2& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const auto& [x0, z0] = outline[i];
            const auto& [x1, z1] = outline[(i + 1) % outline.size()];
            if ((z0 <= z) == (z1 <= z)) continue;
            const double crossX = x0 + (z - z0) * (x1 - x0) / (z1 - z0);
            // Counter-clockwise about +y turns from +x towards -z, so an edge going towards -z passes left of
            // the point on its way.
            if (crossX > x) winding += z1 < z0 ? 1 : -1;
        }
    }
    return winding;
}

struct Section {
    const char* name;
    std::vector<Outline2> outlines;
    bool covered;   // whether the crossings cover it
    int crossings;  // how many, where they do
};

const Section kSections[] = {
    {"TwoOverlappingSquares", {Rectangle(0, 0, 1, 1), Rectangle(0.5, 0.5, 1.5, 1.5)}, true, 2},
    {"ThreeOverlappingCircles",
     {Circle(40, 0.6, 0, 0), Circle(40, 0.6, 0.7, 0), Circle(40, 0.6, 0.35, 0.6)},
     true,
     6},
    // The square covers part of the ring's hole.
    {"SquareAcrossARing",
     {Circle(48, 1, 0, 0), Circle(32, 0.5, 0, 0, true), Rectangle(-0.2, -1.2, 0.2, 1.2)},
     true,
     8},
    // Squares apart inside the overlap and inside one square alone are holes in the faces around them.
    {"SquaresApartInsideTheFaces",
     {Rectangle(0, 0, 1, 1), Rectangle(0.5, 0.5, 1.5, 1.5), Rectangle(0.6, 0.6, 0.9, 0.9),
      Rectangle(0.1, 0.1, 0.3, 0.3)},
     true,
     2},
    // A star of five points drawn in one stroke goes round its middle twice.
    {"PentagramInOneStroke",
     {[] {
         Outline2 star;
         for (int i = 0; i < 5; ++i) {
             const double angle = 2 * std::numbers::pi * 2 * i / 5 + 0.1;
             star.push_back({std::cos(angle), std::sin(angle)});
         }
         return Turned(star, false);
     }()},
     true,
     5},
    // Outlines that cross nowhere, what rounding leaves in doubt, and what is gone round clockwise, are left
    // to the tessellator.
    {"SquareInsideASquare", {Rectangle(0, 0, 1, 1), Rectangle(0.25, 0.25, 0.75, 0.75)}, false, 0},
    {"CornerOnAnEdge", {Rectangle(0, 0, 1, 1), Rectangle(0.5, 1, 1.5, 2)}, false, 0},
    {"CrossingNearACorner", {Rectangle(0, 0, 1, 1), Rectangle(0.5, 0.5, 1 + 1e-7, 1.5)}, false, 0},
    {"EdgesNearEachOther", {Rectangle(0, 0, 1, 1), Rectangle(1 + 1e-6, 0.2, 2, 0.8)}, false, 0},
    {"FigureEight", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, false, 0},
    {"HoleOutsideItsSolid",
     {Rectangle(0, 0, 1, 1), Rectangle(0.5, 0.5, 1.5, 1.5), Rectangle(2, 0, 3, 1, true)},
     false,
     0},
};

class Crossings : public testing::TestWithParam<Section> {};

TEST_P(Crossings, CoverWhatIsGoneRoundOnceWithEveryOutlineAnEdge) {
    const Section& section = GetParam();
    auto [points, outlines, chosen] = OnThePlane(section.outlines);
    CapTriangles result;
    result.triangles = {7, 7, 7};  // what was there stays
    ASSERT_EQ(CoverCrossings(points, outlines, chosen, {0, 1, 0}, kClearance, result), section.covered);
    ASSERT_THAT(std::span(result.triangles).first(3), testing::Each(7));
    if (!section.covered) {
        EXPECT_EQ(result.triangles.size(), 3);
        EXPECT_TRUE(result.crossings.empty());
        return;
    }
    ASSERT_EQ(result.crossings.size(), section.crossings);
    std::vector<glm::dvec3> all(points.begin(), points.end());
    for (const CapTriangles::Crossing& crossing : result.crossings) {
        // Where it lies between the points it names.
        glm::dvec3 between{};
        for (int slot = 0; slot < 4; ++slot)
            between += double{crossing.weights[slot]} * all[crossing.from[slot]];
        EXPECT_LT(glm::distance(between, glm::dvec3(crossing.position)), 1e-6);
        all.emplace_back(crossing.position);
    }
    const std::span<const uint32_t> triangles = std::span(result.triangles).subspan(3);
    ASSERT_EQ(triangles.size() % 3, 0);

    // Each place is covered once where the outlines go round it, and nowhere else.
    const auto flat = [&](uint32_t point) { return glm::dvec2(all[point].x, all[point].z); };
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::dvec2 a = flat(triangles[i]), b = flat(triangles[i + 1]), c = flat(triangles[i + 2]);
        // Counter-clockwise about +y.
        EXPECT_LT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << "triangle " << i / 3;
    }
    constexpr int kSamples = 120;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            // Off any line of the shapes above.
            const double x = -1.3 + 3.1 * (column + 0.4371) / kSamples;
            const double z = -1.3 + 3.5 * (row + 0.5813) / kSamples;
            int covering = 0;
            for (size_t i = 0; i < triangles.size(); i += 3) {
                const glm::dvec2 p(x, z);
                const glm::dvec2 a = flat(triangles[i]), b = flat(triangles[i + 1]),
                                 c = flat(triangles[i + 2]);
                const auto side = [&](const glm::dvec2& from, const glm::dvec2& to) {
                    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x) < 0;
                };
                covering += side(a, b) && side(b, c) && side(c, a);
            }
            ASSERT_EQ(covering, Winding(section.outlines, x, z) > 0 ? 1 : 0) << "at " << x << ", " << z;
        }
    }

    // Every part of every outline between the points along it is an edge of a triangle.
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = triangles[i + k];
            const uint32_t to = triangles[i + (k + 1) % 3];
            edges.emplace(std::min(from, to), std::max(from, to));
        }
    }
    for (const Indices& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const glm::dvec3 start = all[outline[i]];
            const glm::dvec3 end = all[outline[(i + 1) % outline.size()]];
            std::vector<std::pair<double, uint32_t>> along;
            for (uint32_t point = 0; point < all.size(); ++point) {
                const glm::dvec3 span = end - start;
                const double t = glm::dot(all[point] - start, span) / glm::dot(span, span);
                if (t >= 0 && t <= 1 && glm::distance(start + span * t, all[point]) < 1e-6)
                    along.emplace_back(t, point);
            }
            std::ranges::sort(along);
            for (size_t k = 0; k + 1 < along.size(); ++k) {
                const uint32_t a = along[k].second;
                const uint32_t b = along[k + 1].second;
                EXPECT_TRUE(edges.contains({std::min(a, b), std::max(a, b)}))
                    << "no triangle has the edge from " << a << " to " << b;
            }
        }
    }
}

TEST(Crossings, OutlinesThatShareAPointAreLeftAlone) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {2, 0, -1}, {2, 0, 0}};
    const std::vector<Indices> outlines{{0, 1, 2}, {1, 4, 3}};
    const Indices chosen{0, 1};
    CapTriangles result;
    EXPECT_FALSE(CoverCrossings(points, outlines, chosen, {0, 1, 0}, kClearance, result));
    EXPECT_TRUE(result.triangles.empty());
}

INSTANTIATE_TEST_SUITE_P(CapCrossings, Crossings, testing::ValuesIn(kSections),
                         [](const auto& section) { return section.param.name; });

}  // namespace
}  // namespace Kerfline
