/*
 * Merges placed meshes into batches. MergeMeshes picks a batch for each material of a mesh by
 * material, shadow flags and ground cell, and Append copies the vertices into it, already moved to
 * the common space. AddBatches draws the results from child nodes. StaticBatch does all this once,
 * on creation, in the space of its own node.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <limits>

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();

struct BatchKey {
    const Material* material;
    bool castShadows;
    bool receiveShadows;
    Vec2 cell;

    bool operator==(const BatchKey&) const = default;
};

// Copies only the vertices that the indices use.
void Append(MeshData& batch, const MeshData& mesh, const std::vector<std::uint32_t>& indices,
            const Mat4& placement) {
    const Mat3 normalMatrix = NormalMatrix(placement);
    // Maps each vertex of the mesh to its copy, so that triangles go on sharing vertices. In an
    // empty batch, the indices 5, 7, 5 copy two vertices and become 0, 1, 0.
    std::vector<std::uint32_t> copies(mesh.positions.size(), kNotCopied);
    auto& merged = batch.submeshes.front();
    const auto first = std::ssize(merged);
    for (const std::uint32_t index : indices) {
        if (copies[index] == kNotCopied) {
            copies[index] = static_cast<std::uint32_t>(batch.positions.size());
            batch.positions.push_back(TransformPoint(placement, mesh.positions[index]));
            // Gaps are filled with defaults because the batch's arrays must stay as long as its
            // positions, whichever meshes go into it.
            batch.normals.push_back(mesh.normals.empty() ? kUp
                                                         : Normalized(normalMatrix * mesh.normals[index]));
            batch.uvs.push_back(mesh.uvs.empty() ? Vec2(0) : mesh.uvs[index]);
            batch.colors.push_back(mesh.colors.empty() ? kWhite : mesh.colors[index]);
        }
        merged.push_back(copies[index]);
    }
    const bool mirrored = glm::determinant(Mat3(placement)) < 0;
    // Mirroring turns the winding of triangles around, and reversing the indices turns it back: 0
    // 1 2 3 4 5 becomes 5 4 3 2 1 0, with the same two triangles. It starts at `first` to leave
    // earlier meshes alone.
    if (mirrored) std::reverse(merged.begin() + first, merged.end());
}

}  // namespace

std::vector<PlacedMesh> MergeMeshes(std::span<const PlacedMesh> meshes, float cellSize) {
    std::vector<BatchKey> keys;
    std::vector<PlacedMesh> batches;
    for (const PlacedMesh& placed : meshes) {
        if (!placed.mesh || placed.mesh->submeshes.empty()) continue;
        const Mesh& mesh = *placed.mesh;
        // Append indexes the arrays unchecked, so a mesh that reports a fault stays out.
        if (const std::string fault = mesh.Fault(); !fault.empty()) {
            Log::Error("The mesh '{}' cannot be merged: {}", mesh.AssetName(), fault);
            continue;
        }
        const Vec3 middle = TransformPoint(placed.placement, mesh.LocalBounds().Center());
        // A mesh goes whole into the cell of its middle. With cells of 10, a middle at x = 14
        // falls in cell 1 and one at x = 16 in cell 2.
        const Vec2 cell = glm::round(Vec2(middle.x, middle.z) / cellSize);

        for (std::size_t i = 0; i < placed.materials.size(); ++i) {
            const BatchKey key{placed.materials[i].get(), placed.castShadows, placed.receiveShadows, cell};
            // Keys and batches grow together, so a position in one is valid in the other; for a
            // new key it is that of the batch added next.
            const auto found = static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
            if (found == keys.size()) {
                keys.push_back(key);
                batches.push_back({.mesh = std::make_shared<Mesh>(MeshData{.submeshes = {{}}}),
                                   .materials = {placed.materials[i]},
                                   .castShadows = placed.castShadows,
                                   .receiveShadows = placed.receiveShadows});
            }
            // Materials beyond the number of submeshes draw the last submesh again.
            const auto& indices = mesh.submeshes[std::min(i, mesh.submeshes.size() - 1)];
            Append(*batches[found].mesh, mesh, indices, placed.placement);
        }
    }
    return batches;
}

void AddBatches(Node& parent, std::span<const PlacedMesh> meshes, float cellSize) {
    for (const PlacedMesh& batch : MergeMeshes(meshes, cellSize)) {
        parent.AddChild("Batch").Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = batch.mesh;
            renderer.materials = batch.materials;
            renderer.castShadows = batch.castShadows;
            renderer.receiveShadows = batch.receiveShadows;
        });
    }
}

void StaticBatch::Describe(Schema<StaticBatch>& schema) {
    // MergeMeshes divides by the cell size.
    schema.Field("cellSize", &StaticBatch::cellSize).Check([](const StaticBatch& batch) {
        return batch.cellSize > 0 ? "" : "expected a cellSize above 0";
    });
}

void StaticBatch::OnCreate() {
    const Mat4 fromWorld = GetNode().WorldToLocal();
    std::vector<PlacedMesh> meshes;
    for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        meshes.push_back({renderer->mesh, renderer->materials, fromWorld * renderer->GetNode().LocalToWorld(),
                          renderer->castShadows, renderer->receiveShadows});
        renderer->SetEnabled(false);
    }
    // The new renderers are added only after the loop, so they are not among those it disables.
    AddBatches(GetNode(), meshes, cellSize);
}

}  // namespace Engine
