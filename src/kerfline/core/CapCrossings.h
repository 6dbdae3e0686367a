// Covers outlines that cross each other, as those of overlapping shells do, face by face: the crossings
// divide what the outlines go round into faces, and each face that is gone round at least once is cut into
// ears. Every part of every outline stays an edge of the cap, and what rounding leaves in doubt is left to
// the tessellator.
#pragma once

#include "kerfline/core/CapTessellator.h"

#include <span>

namespace Kerfline {

// `outlines[chosen[i]]` hold indices into `points`, distinct positions on a plane with the given normal, and
// go round as `TriangulateSection` takes them. When some of the chosen outlines cross, share no point, cross
// each other only clearly, farther than `clearance` from any corner and from each other's crossings, come no
// nearer than that elsewhere, and go round no place more often clockwise than counter-clockwise, this appends
// to `result` triangles that go counter-clockwise about the normal and cover what the outlines go round at
// least once, with the crossings as points of its own after those already there, and the edges they split;
// outlines that cross none are holes in the face that holds them. It then returns true. Otherwise it returns
// false and leaves `result` as it was.
bool CoverCrossings(std::span<const Vec3> points, std::span<const Indices> outlines,
                    std::span<const uint32_t> chosen, const Vec3& normal, double clearance,
                    CapTriangles& result);

}  // namespace Kerfline
