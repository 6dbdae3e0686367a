// Points of a cut's plane in two dimensions: axes on the plane, and which way three points turn, with the
// doubt that rounding leaves in it.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <cmath>
#include <utility>

namespace Kerfline {

using Point2 = glm::dvec2;

// Twice the signed area of the triangle: positive when it goes counter-clockwise.
inline double Orient(const Point2& a, const Point2& b, const Point2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

inline double SquaredDistance(const Point2& a, const Point2& b) {
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

// Where the lines from one point to two others make an angle whose sine is smaller than this, the three may
// lie on one line, or turn either way: the triangulation never relies on them, and outlines that come this
// near each other are left to the tessellator.
inline constexpr double kLeastSine = 1e-9;
inline constexpr double kLeastSineSquared = kLeastSine * kLeastSine;

// Whether the angle at a between the lines to b and to c is too small to tell which way a, b and c turn,
// given `orient`, twice that triangle's signed area.
inline bool Doubtful(double orient, const Point2& a, const Point2& b, const Point2& c) {
    return orient * orient <= kLeastSineSquared * SquaredDistance(a, b) * SquaredDistance(a, c);
}

// Whether c lies clearly left of the line from a through b.
inline bool ClearlyLeft(const Point2& a, const Point2& b, const Point2& c) {
    const double orient = Orient(a, b, c);
    return orient > 0 && !Doubtful(orient, a, b, c);
}

// Whether c and d lie clearly on one side of the line through a and b, the same side.
inline bool BothClearlyOnOneSide(const Point2& a, const Point2& b, const Point2& c, const Point2& d) {
    const double first = Orient(a, b, c);
    const double second = Orient(a, b, d);
    return (first > 0) == (second > 0) && !Doubtful(first, a, b, c) && !Doubtful(second, a, b, d);
}

// Axes on the plane with the given normal, so that counter-clockwise about the normal is counter-clockwise on
// them. The first is square to the x axis, or to the y axis where the normal lies within about 53 degrees of
// x: either way the cross product is at least 0.6 long.
inline std::pair<glm::dvec3, glm::dvec3> PlaneAxes(const glm::dvec3& n) {
    constexpr double kMostAlongX = 0.6;
    const glm::dvec3 u = glm::normalize(std::abs(n.x) < kMostAlongX ? glm::cross(n, glm::dvec3(1, 0, 0))
                                                                    : glm::cross(n, glm::dvec3(0, 1, 0)));
    return {u, glm::cross(n, u)};
}

inline Point2 Project(const glm::dvec3& position, const glm::dvec3& origin, const glm::dvec3& u,
                      const glm::dvec3& v) {
    const glm::dvec3 offset = position - origin;
    return {glm::dot(offset, u), glm::dot(offset, v)};
}

}  // namespace Kerfline
