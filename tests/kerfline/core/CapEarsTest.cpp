#include "kerfline/core/CapEars.h"

#include "kerfline/core/FlatSections.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace Kerfline {
namespace {

struct Section {
    const char* name;
    std::vector<Outline2> outlines;
    bool simple;  // whether the ears may be cut
    double area;  // of the section, where they may
};

// A star of `points` tips about the origin, between the two radii; a circle where they are equal.
Outline2 Star(int points, float outer, float inner, bool hole = false) {
    Outline2 corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = std::numbers::pi * i / points;
        const double radius = i % 2 == 0 ? outer : inner;
        corners.push_back(
            {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
    }
    return Turned(corners, hole);
}

// A comb of narrow teeth standing on a thin back.
Outline2 Comb(int teeth) {
    Outline2 corners{{0, 0}};
    const float width = 1.0f / (2 * teeth - 1);
    for (int i = 0; i < teeth; ++i) {
        const float left = 2 * i * width;
        corners.insert(corners.end(), {{left, 0.05f}, {left, 1}, {left + width, 1}, {left + width, 0.05f}});
    }
    corners.push_back({1, 0});
    return Turned(corners, false);
}

double Area(const std::vector<Outline2>& outlines) {
    double sum = 0;
    for (const Outline2& outline : outlines) sum += DoubledArea(outline) / 2;
    return sum;
}

Section Large(const char* name, std::vector<Outline2> outlines) {
    const double area = Area(outlines);
    return {name, std::move(outlines), true, area};
}

double Cross(const Vec3& a, const Vec3& b, const Vec3& c) {
    return glm::dot(glm::cross(glm::dvec3(b - a), glm::dvec3(c - a)), glm::dvec3(0, 1, 0));
}

const Section kSections[] = {
    {"Square", {Rectangle(0, 0, 1, 1)}, true, 1},
    {"SquareWithAHole", {Rectangle(0, 0, 1, 1), Rectangle(0.25f, 0.25f, 0.75f, 0.5f, true)}, true, 0.875},
    {"TwoHolesSideBySide",
     {Rectangle(0, 0, 2, 1), Rectangle(0.2f, 0.2f, 0.8f, 0.8f, true),
      Rectangle(1.2f, 0.2f, 1.8f, 0.8f, true)},
     true,
     2 - 2 * 0.36},
    {"LetterU",
     {{{0, 1}, {1, 1}, {1, 0}, {0.7f, 0}, {0.7f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0}, {0, 0}}},
     true,
     0.76},
    {"IslandInAHole",
     {Rectangle(0, 0, 3, 3), Rectangle(0.5f, 0.5f, 2.5f, 2.5f, true), Rectangle(1, 1, 2, 2)},
     true,
     9 - 4 + 1},
    {"ApartSquares", {Rectangle(0, 0, 1, 1), Rectangle(2, 0, 3, 1)}, true, 2},
    // Sections of thousands of corners, many not convex.
    Large("RingOfThousandsOfCorners", {Star(1000, 1, 1), Star(1000, 0.6f, 0.6f, true)}),
    Large("StarWithAStarHole", {Star(400, 1, 0.8f), Star(300, 0.5f, 0.3f, true)}),
    Large("CombOfManyTeeth", {Comb(300)}),
    Large("CircleWithManyHoles",
          [] {
              std::vector<Outline2> outlines{Star(600, 1, 1)};
              for (int i = 0; i < 8; ++i) {
                  for (int j = 0; j < 8; ++j) {
                      Outline2 hole = Star(12, 0.04f, 0.02f, true);
                      for (auto& [x, z] : hole) {
                          x += -0.6f + 0.17f * i;
                          z += -0.6f + 0.17f * j;
                      }
                      outlines.push_back(hole);
                  }
              }
              return outlines;
          }()),
    // Overlapping shells, which only the tessellator covers as their union.
    {"OverlappingSquares", {Rectangle(0, 0, 1, 1), Rectangle(0.5f, 0.5f, 1.5f, 1.5f)}, false, 0},
    {"SquareInsideSquare", {Rectangle(0, 0, 1, 1), Rectangle(0.25f, 0.25f, 0.75f, 0.75f)}, false, 0},
    {"HoleOutsideItsSolid", {Rectangle(0, 0, 1, 1), Rectangle(2, 0, 3, 1, true)}, false, 0},
    {"FigureEight", {{{0, 1}, {1, 0}, {1, 1.5f}, {0, 0}}}, false, 0},
    // A hole whose edge lies along the solid's.
    {"HoleTouchingItsEdge", {Rectangle(0, 0, 1, 1), Rectangle(0, 0.25f, 0.5f, 0.75f, true)}, false, 0},
};

class Ears : public testing::TestWithParam<Section> {};

TEST_P(Ears, CoverSimpleSectionsExactlyAndLeaveTheRestAlone) {
    const Section& section = GetParam();
    const auto [points, outlines, chosen] = OnThePlane(section.outlines);
    Indices triangles{7, 7, 7};  // what was there stays
    ASSERT_EQ(ClipEars(points, outlines, chosen, {0, 1, 0}, triangles), section.simple);
    ASSERT_THAT(std::span(triangles).first(3), testing::Each(7));
    if (!section.simple) {
        EXPECT_EQ(triangles.size(), 3);
        return;
    }
    ASSERT_EQ(triangles.size() % 3, 0);
    double area = 0;
    for (size_t i = 3; i < triangles.size(); i += 3) {
        const double doubled =
            Cross(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
        // Counter-clockwise about the normal; together with the summed area this rules out any overlap.
        EXPECT_GT(doubled, 0) << "triangle " << i / 3;
        area += doubled / 2;
    }
    EXPECT_NEAR(area, section.area, 1e-6 * std::max(1.0, section.area));
    // Every corner of the outlines, and no other point, is a corner of the triangles.
    std::vector<int> used(points.size());
    for (size_t i = 3; i < triangles.size(); ++i) ++used[triangles[i]];
    EXPECT_THAT(used, testing::Each(testing::Gt(0)));
}

INSTANTIATE_TEST_SUITE_P(CapEars, Ears, testing::ValuesIn(kSections),
                         [](const auto& section) { return section.param.name; });

}  // namespace
}  // namespace Kerfline
