// Measures on the plane of a cut that the stages of its cap share: areas of outlines and triangles, and where
// a point lies along a segment. All are taken in double precision, as the points lie within rounding of each
// other where a plane passes through or beside a corner.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <span>

namespace Kerfline {

// A share of a section's area by which rounding may change the area that a cap covers, either way.
inline constexpr double kAreaRoundingShare = 1e-6;

// The area that the outline goes round counter-clockwise about the normal, less what it goes round clockwise.
inline double SignedArea(std::span<const uint32_t> outline, std::span<const Vec3> points,
                         const glm::dvec3& normal) {
    if (outline.size() < 3) return 0;
    const glm::dvec3 origin = points[outline[0]];
    glm::dvec3 sum{};
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        sum +=
            glm::cross(glm::dvec3(points[outline[i]]) - origin, glm::dvec3(points[outline[i + 1]]) - origin);
    }
    return glm::dot(sum, normal) / 2;
}

inline double TriangleArea(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    return glm::length(glm::cross(b - a, c - a)) / 2;
}

// The summed area of the triangles, three points a triangle, each point's position given by `position`.
template <typename Position>
double SummedArea(std::span<const uint32_t> triangles, Position position) {
    double area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += TriangleArea(position(triangles[i]), position(triangles[i + 1]), position(triangles[i + 2]));
    }
    return area;
}

// Where a point lies along the line of a segment: `t` runs from 0 at the segment's start to 1 at its end,
// and `offSquared` is the squared distance from the line. Along a segment of no length, `t` is not a number.
struct PlaceAlong {
    double t;
    double offSquared;

    bool Within(double reach) const { return t >= 0 && t <= 1 && offSquared <= reach * reach; }
};

inline PlaceAlong Along(const glm::dvec3& point, const glm::dvec3& start, const glm::dvec3& end) {
    const glm::dvec3 span = end - start;
    const glm::dvec3 offset = point - start;
    const double t = glm::dot(offset, span) / glm::dot(span, span);
    const glm::dvec3 off = offset - span * t;
    return {t, glm::dot(off, off)};
}

}  // namespace Kerfline
