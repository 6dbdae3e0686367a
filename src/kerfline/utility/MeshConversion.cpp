/*
 * Copies mesh data between the engine's layout and the cutter's, array by array and in the same
 * order, so that an index means the same vertex on both sides.
 */
#include "kerfline/utility/MeshConversion.h"

namespace Kerfline {

VirtualMesh ToVirtualMesh(const Engine::MeshData& mesh) {
    VirtualMesh converted;
    converted.Vertices.assign(mesh.positions.begin(), mesh.positions.end());
    converted.Normals.assign(mesh.normals.begin(), mesh.normals.end());
    converted.UVs.assign(mesh.uvs.begin(), mesh.uvs.end());
    converted.SubMeshes = mesh.submeshes;
    converted.BoneWeights.reserve(mesh.boneWeights.size());
    for (const auto& [bones, weights] : mesh.boneWeights) {
        BoneWeight& weight = converted.BoneWeights.emplace_back();
        // With bones {5, 9, 0, 0} and weights {0.7, 0.3, 0, 0}, slots 2 and 3 come out as bone 5,
        // still with weight 0.
        for (int slot = 0; slot < 4; ++slot) {
            // A cut point blends weights slot by slot, so an unused slot must not name some far-off bone.
            weight.bones[slot] = static_cast<uint16_t>(bones[weights[slot] > 0 ? slot : 0]);
            weight.weights[slot] = weights[slot];
        }
    }
    return converted;
}

// The result is a new mesh, which its owner may alter without touching `mesh`. Bind poses are left
// empty too.
std::shared_ptr<Engine::Mesh> ToEngineMesh(const VirtualMesh& mesh) {
    auto converted = std::make_shared<Engine::Mesh>();
    converted->positions.assign(mesh.Vertices.begin(), mesh.Vertices.end());
    converted->normals.assign(mesh.Normals.begin(), mesh.Normals.end());
    converted->uvs.assign(mesh.UVs.begin(), mesh.UVs.end());
    converted->submeshes = mesh.SubMeshes;
    return converted;
}

// Entry i belongs to vertex i, so the result fits the mesh that `ToEngineMesh` makes from the same
// piece.
std::vector<Engine::BoneWeight> ToEngineWeights(std::span<const BoneWeight> weights) {
    std::vector<Engine::BoneWeight> converted;
    converted.reserve(weights.size());
    for (const auto& [bones, shares] : weights) {
        converted.push_back(
            {{bones[0], bones[1], bones[2], bones[3]}, {shares[0], shares[1], shares[2], shares[3]}});
    }
    return converted;
}

}  // namespace Kerfline
