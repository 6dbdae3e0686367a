// The working state of one cut, which the stages of the cut and of its cap pass on: the two sides as they
// grow, and the segments that the plane leaves on the triangles it crosses.
#pragma once

#include "kerfline/core/CutTolerance.h"
#include "kerfline/core/DynamicMesh.h"
#include "kerfline/core/VirtualPlane.h"

namespace Kerfline {

struct InternalData {
    InternalData(const VirtualMesh& mesh, const VirtualPlane& plane, const CutTolerance& tolerance,
                 std::vector<uint8_t> places)
        : Plane(plane), tolerance(tolerance), pool(mesh), places(std::move(places)) {
        for (DynamicMesh& side : Sides) side.SubIndices.resize(mesh.SubMeshes.size() + 1);
    }

    const VirtualPlane& Plane;
    const CutTolerance& tolerance;
    VertexPool pool;
    std::vector<uint8_t> places;  // where each of the mesh's vertices lies, as the cut sorts them
    std::array<DynamicMesh, 2> Sides;
    // The segments, two points each, from tail to head: first one for each crossed triangle, then those
    // that splitting them adds.
    Indices AddedVertices;

    // For each segment, where the two triangles went that have it as an edge, one on each side.
    struct SegmentTriangles {
        uint32_t subMesh;
        std::array<uint32_t, 2> offset;  // into the side's indices of that submesh, or kNoTriangle
    };
    static constexpr uint32_t kNoTriangle = UINT32_MAX;
    std::vector<SegmentTriangles> segmentTriangles;

    // The triangles that lie in the plane and that their corners would have given to the other side than
    // the one they bound (see SortInPlane).
    struct FaceInPlane {
        uint32_t subMesh;
        int side;         // the side it bounds, which has it
        uint32_t offset;  // into that side's indices of the submesh
    };
    std::vector<FaceInPlane> facesInPlane;
};

inline void AddWoundTriangle(DynamicMesh& mesh, bool forwards, uint32_t a, uint32_t b, uint32_t c,
                             size_t subMesh) {
    mesh.AddTriangle(forwards ? a : c, b, forwards ? c : a, subMesh);
}

// Replaces the triangle at `offset`, which has an edge between `from` and `to`, by a fan that has the points
// of `path` (from `from` to `to`) along that edge, winding as it did. The edge from path[i] to path[i + 1]
// is then that of the triangle at `offset` for i = 0 and of the (i - 1)th one added for the others; counted
// from the end of the path instead when the result is kReversed.
enum class Split { kNone, kForwards, kReversed };
Split SplitTriangleAlong(DynamicMesh& mesh, size_t subMesh, uint32_t offset, Indices path);

// A point along the segment from `start` to `end`, at `position`, with what it has of theirs.
Vertex PointBetween(const Vertex& start, const Vertex& end, const Vec3& position);

// Splits the triangles of the segment along `path`, which runs from its tail to its head; the segment itself
// is left as it is.
void SplitSegmentTriangles(InternalData& data, size_t segment, const Indices& path);

}  // namespace Kerfline
