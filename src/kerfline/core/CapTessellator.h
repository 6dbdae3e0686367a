// Triangulates the section of a cut from its outlines, as polygons with holes. Where outlines overlap, as
// those of overlapping shells do, the triangles cover their union once.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <span>

namespace Kerfline {

struct CapTriangles {
    // A point where outlines cross, or where the triangulation had to join points that nearly coincide.
    struct Crossing {
        Vec3 position{};
        std::array<uint32_t, 4> from{};  // the points it lies between, numbered as in `triangles`
        std::array<float, 4> weights{};  // how much of each; unused slots weigh nothing
    };

    // An edge of an outline that crossings split: the given points at its ends, in the outline's way, and the
    // crossings along it from the first, numbered as in `triangles`.
    struct Split {
        uint32_t from = 0;
        uint32_t to = 0;
        Indices along;
    };

    // Three points a triangle. The given points come first, then the crossings in the order of `crossings`.
    Indices triangles;
    std::vector<Crossing> crossings;
    std::vector<Split> splits;
    // Whether the triangles join the given points only, and have each edge of each outline of three points
    // or more as the edge of one triangle, as the ears and a sliver's own triangle do: then they meet those
    // exactly.
    bool exact = false;
    // Whether the outlines are closed and the triangles have each part of each edge of each outline between
    // the points along it as the edge of a triangle, where `splits` lists all the edges split so, as the ears
    // and the crossings' faces do. Then the cut triangles need only be split at those points.
    bool splitExactly = false;
};

// `outlines` hold indices into `points`, which are distinct positions on a plane with the given normal. An
// outline goes counter-clockwise about the normal round the solid and clockwise round a hole; one that is
// not closed is closed by a straight line. The area that outlines go round more often counter-clockwise than
// clockwise is covered by triangles that go counter-clockwise. The area gone round more often clockwise, as
// by a shell turned inside out, is covered too, by triangles that go clockwise. `samePoint` is the cut's
// same-point distance (see CutTolerance), by which slivers are told. Outlines of two solids or more that
// cross are covered by the faces of their crossings only where `closed`: where the outlines all close by
// themselves and have three points or more, and the cut triangles need then only be split at the crossings
// (the caller leaves it false where faces lie in the plane). Returns false, with no triangles, when the
// triangulation fails. Each thread has a triangulator of its own.
bool TriangulateSection(std::span<const Vec3> points, std::span<const Indices> outlines, const Vec3& normal,
                        float samePoint, bool closed, CapTriangles& result);

}  // namespace Kerfline
