/*
 * Checks that a mesh's arrays fit together before anything indexes them, and sorts vertex
 * positions by ragdoll part. CheckLayout runs CheckArrays and then tests the index range.
 * GroupByPart stands apart and checks nothing, as it just stops at the end of the shorter span.
 */
#include "kerfline/core/VirtualMesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Kerfline {

void VirtualMesh::CheckArrays() const {
    const auto needOnePerVertex = [this](size_t count, const char* what) {
        if (count == Vertices.size()) return;
        throw std::invalid_argument(
            fmt::format("the mesh has {} {} for {} vertices", count, what, Vertices.size()));
    };
    needOnePerVertex(Normals.size(), "normals");
    needOnePerVertex(UVs.size(), "texture coordinates");
    if (HasBoneWeight()) needOnePerVertex(BoneWeights.size(), "bone weights");
    if (HasAssignments()) needOnePerVertex(Assignments.size(), "ragdoll assignments");
    for (const Indices& indices : SubMeshes) {
        if (indices.size() % 3 != 0) throw std::invalid_argument("the mesh has an incomplete triangle");
    }
}

void VirtualMesh::CheckLayout() const {
    CheckArrays();
    for (const Indices& indices : SubMeshes) {
        // The largest index answers for the whole submesh, so the range is tested once per
        // submesh. An empty one is skipped, since its 0 would fail against a mesh without
        // vertices.
        uint32_t largest = 0;
        for (const uint32_t index : indices) largest = std::max(largest, index);
        if (!indices.empty()) CheckTriangle(largest, Vertices.size());
    }
}

void ThrowIndexOutOfRange(uint32_t index, size_t vertexCount) {
    throw std::invalid_argument(fmt::format("the mesh has the index {} for {} vertices", index, vertexCount));
}

PartGroups GroupByPart(std::span<const Vec3> positions, std::span<const int> assignments) {
    PartGroups groups;
    const size_t count = std::min(positions.size(), assignments.size());
    // The vertices of a part come in long runs.
    for (size_t first = 0, end = 0; first < count; first = end) {
        // Assignments 2 2 -1 0 give the runs [0,2), [2,3) and [3,4): two positions for part 2,
        // none for -1, one for part 0.
        const int part = assignments[first];
        while (end < count && assignments[end] == part) ++end;
        if (part < 0) continue;
        std::vector<Vec3>& group = groups[part];
        group.insert(group.end(), positions.begin() + first, positions.begin() + end);
    }
    return groups;
}

}  // namespace Kerfline
