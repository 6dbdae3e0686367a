#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    uvs3.clear();
    colors.clear();
    tangents.clear();
    boneWeights.clear();
    bindPoses.clear();
    submeshes.clear();
    MarkChanged();
}

std::vector<std::uint32_t> MeshData::Triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& indices : submeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

int MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

std::string MeshData::Fault() const {
    for (const std::size_t size :
         {normals.size(), uvs.size(), uvs3.size(), colors.size(), tangents.size(), boneWeights.size()}) {
        if (size != 0 && size != positions.size()) return "its vertex arrays differ in length";
    }
    if (bindPoses.size() > kMaxBones) return "it has too many bones";
    for (const auto& indices : submeshes) {
        if (indices.size() % 3 != 0) return "an index list ends in part of a triangle";
        if (!indices.empty() && std::ranges::max(indices) >= positions.size()) {
            return "an index lies beyond its vertices";
        }
    }
    return {};
}

const Bounds& Mesh::LocalBounds() const {
    return Measure().whole;
}

const std::vector<Bounds>& Mesh::BoneBounds() const {
    return Measure().bones;
}

const Mesh::Extents& Mesh::Measure() const {
    if (extents.revision == revision.Number()) return extents;
    extents.revision = revision.Number();

    extents.whole = {};
    for (const Vec3& position : positions) extents.whole.Add(position);

    extents.bones.assign(bindPoses.size(), Bounds{});
    for (std::size_t vertex = 0; vertex < std::min(boneWeights.size(), positions.size()); ++vertex) {
        const auto& [bones, weights] = boneWeights[vertex];
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const auto bone = static_cast<std::size_t>(bones[i]);
            if (weights[i] > 0 && bone < bindPoses.size()) {
                extents.bones[bone].Add(TransformPoint(bindPoses[bone], positions[vertex]));
            }
        }
    }
    return extents;
}

Mat3 NormalMatrix(const Mat4& matrix) {
    const Mat3 axes(matrix);
    const Mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                         glm::cross(axes[0], axes[1]));
    const float determinant = glm::dot(axes[0], cofactors[0]);
    return std::isnormal(determinant) ? cofactors / determinant : cofactors;
}

}  // namespace Engine
