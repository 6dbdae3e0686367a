// Sections drawn as outlines on the plane y = 0.3, whose normal is +y, for the tests of the cap's
// triangulations.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace Kerfline {

// An outline's corners in x and z.
using Outline2 = std::vector<std::array<double, 2>>;

// Twice the area the outline goes round counter-clockwise about +y, which turns from +x towards -z.
inline double DoubledArea(const Outline2& outline) {
    double sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto& [x0, z0] = outline[i];
        const auto& [x1, z1] = outline[(i + 1) % outline.size()];
        sum += z0 * x1 - x0 * z1;
    }
    return sum;
}

// The outline going counter-clockwise about +y, or clockwise with `hole`.
inline Outline2 Turned(Outline2 corners, bool hole) {
    if ((DoubledArea(corners) < 0) != hole) std::ranges::reverse(corners);
    return corners;
}

inline Outline2 Rectangle(double x0, double z0, double x1, double z1, bool hole = false) {
    return Turned({{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}}, hole);
}

// The outlines as points on the plane and indices into them, all of them chosen.
struct FlatSection {
    std::vector<Vec3> points;
    std::vector<Indices> outlines;
    Indices chosen;
};

inline FlatSection OnThePlane(const std::vector<Outline2>& drawn) {
    FlatSection section;
    for (const Outline2& outline : drawn) {
        Indices& indices = section.outlines.emplace_back();
        for (const auto& [x, z] : outline) {
            indices.push_back(static_cast<uint32_t>(section.points.size()));
            section.points.emplace_back(x, 0.3f, z);
        }
    }
    section.chosen.resize(section.outlines.size());
    std::iota(section.chosen.begin(), section.chosen.end(), 0);
    return section;
}

}  // namespace Kerfline
