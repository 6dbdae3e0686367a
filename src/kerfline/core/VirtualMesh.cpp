#include "kerfline/core/VirtualMesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Kerfline {

void VirtualMesh::CheckLayout() const {
    const auto needOnePerVertex = [this](size_t count, const char* what) {
        if (count == vertices.size()) return;
        throw std::invalid_argument(
            fmt::format("the mesh has {} {} for {} vertices", count, what, vertices.size()));
    };
    needOnePerVertex(normals.size(), "normals");
    needOnePerVertex(uvs.size(), "texture coordinates");
    if (HasBoneWeight()) needOnePerVertex(boneWeights.size(), "bone weights");
    if (HasAssignments()) needOnePerVertex(assignments.size(), "ragdoll assignments");

    for (const Indices& indices : subMeshes) {
        if (indices.size() % 3 != 0) throw std::invalid_argument("the mesh has an incomplete triangle");
        uint32_t largest = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            largest = std::max(largest, std::max({indices[i], indices[i + 1], indices[i + 2]}));
        }
        if (!indices.empty() && largest >= vertices.size()) {
            throw std::invalid_argument(
                fmt::format("the mesh has the index {} for {} vertices", largest, vertices.size()));
        }
    }
}

PartGroups VirtualMesh::GroupCornersByPart() const {
    PartGroups groups;
    if (!HasAssignments()) return groups;
    // Corners of one part come in long runs, so the map is searched only where a run ends.
    int runPart = kNoPart;
    std::vector<Vec3>* run = nullptr;
    for (const Indices& indices : subMeshes) {
        for (const uint32_t index : indices) {
            const int part = assignments[index];
            if (part < 0) continue;
            if (part != runPart) {
                runPart = part;
                run = &groups[part];
            }
            run->push_back(vertices[index]);
        }
    }
    return groups;
}

}  // namespace Kerfline
