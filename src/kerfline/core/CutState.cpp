/*
 * Divides triangles already held by a cut's sides into fans, at points along one edge, and blends
 * vertex data for such points. Both triangles of a segment get the same path, so their edges still
 * match point for point.
 */
#include "kerfline/core/CutState.h"

#include "kerfline/core/SectionGeometry.h"

#include <algorithm>

namespace Kerfline {

Split SplitTriangleAlong(DynamicMesh& mesh, size_t subMesh, uint32_t offset, Indices path) {
    Indices& indices = mesh.SubIndices[subMesh];
    const std::array<uint32_t, 3> corners{indices[offset], indices[offset + 1], indices[offset + 2]};
    Split split = Split::kForwards;
    auto at = static_cast<int>(std::ranges::find(corners, path.front()) - corners.begin());
    if (at == 3) return Split::kNone;
    // With corners 7, 8, 9, the path 8, 5, 7 runs against the winding; turned round, it gives 7,
    // 5, 9 and 5, 8, 9. Nothing is written until both ends match, so kNone leaves the mesh
    // unchanged.
    if (corners[(at + 1) % 3] != path.back()) {
        std::ranges::reverse(path);
        split = Split::kReversed;
        at = static_cast<int>(std::ranges::find(corners, path.front()) - corners.begin());
        if (at == 3 || corners[(at + 1) % 3] != path.back()) return Split::kNone;
    }
    const uint32_t opposite = corners[(at + 2) % 3];
    indices[offset] = path[0];
    indices[offset + 1] = path[1];
    indices[offset + 2] = opposite;
    for (size_t i = 1; i + 1 < path.size(); ++i) mesh.AddTriangle(path[i], path[i + 1], opposite, subMesh);
    return split;
}

// Bones and part come from `start` alone, so swapping the ends can change the result.
Vertex PointBetween(const Vertex& start, const Vertex& end, const Vec3& position) {
    const auto t = static_cast<float>(Along(position, start.position, end.position).t);
    return {
        .position = position,
        .normal = Engine::LerpUnclamped(start.normal, end.normal, t),
        .uv = Engine::LerpUnclamped(start.uv, end.uv, t),
        .boneWeight = {start.boneWeight.bones,
                       Engine::LerpUnclamped(start.boneWeight.weights, end.boneWeight.weights, t)},
        .part = start.part,
    };
}

void SplitSegmentTriangles(InternalData& data, size_t segment, const Indices& path) {
    const InternalData::SegmentTriangles& held = data.segmentTriangles[segment];
    for (const int side : {kFrontSide, kBackSide}) {
        // The held offset stays valid, but then names just the fan's triangle at one end of the
        // path.
        if (held.offset[side] != InternalData::kNoTriangle)
            SplitTriangleAlong(data.Sides[side], held.subMesh, held.offset[side], path);
    }
}

}  // namespace Kerfline
