/*
 * Builds and pools the mesh copies that outlines draw. A request looks up the source mesh in the
 * current world's pool for its kind; on a miss it copies the shared geometry, averages the normals
 * by position, and lets a callback store the averages where that kind needs them.
 */
#include "outline/SmoothMeshManager.h"

#include <map>
#include <stdexcept>

#include "engine/scene/World.h"

namespace KelvoOutline::SmoothMeshManager {

using namespace Engine;

namespace {

using Pool = std::map<std::weak_ptr<Mesh>, std::shared_ptr<Mesh>, std::owner_less<>>;

// The two kinds of copy differ, so a mesh that is outlined in both ways needs one of each.
struct Pools {
    Pool normal;
    Pool skinned;
};

// Gives one unit normal per vertex, in vertex order. At a cube's corner three vertices with
// normals (1,0,0), (0,1,0) and (0,0,1) sum to (1,1,1), so all three get about (0.58, 0.58, 0.58).
std::vector<Vec3> AveragedNormals(const Mesh& mesh) {
    if (mesh.normals.size() < mesh.positions.size()) {
        throw std::out_of_range("the mesh '" + mesh.AssetName() + "' needs normals to be outlined");
    }
    // Positions must match exactly to be merged; vertices that differ by a rounding error keep
    // separate averages.
    const auto key = [](const Vec3& position) { return std::array{position.x, position.y, position.z}; };
    std::map<std::array<float, 3>, Vec3> sums;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // The first vertex at a position starts the sum at zero, and later ones add to it.
        sums.try_emplace(key(mesh.positions[i]), 0).first->second += mesh.normals[i];
    }
    std::vector<Vec3> averages;
    for (const Vec3& position : mesh.positions) averages.push_back(Normalized(sums.at(key(position))));
    return averages;
}

template <class Complete>
std::shared_ptr<Mesh> CreateOrGet(Pool& pool, const std::shared_ptr<Mesh>& source, Complete complete) {
    if (const auto found = pool.find(source); found != pool.end()) return found->second;
    // Copies of vanished sources are dropped here, on a miss. The weak keys compare by owner, so
    // their order holds even after they expire.
    std::erase_if(pool, [](const auto& entry) { return entry.first.expired(); });

    auto copy = std::make_shared<Mesh>(MeshData{.positions = source->positions,
                                                .normals = source->normals,
                                                .uvs = source->uvs,
                                                .submeshes = {source->Triangles()}});
    copy->SetAssetName(source->AssetName());
    // Throws if normals are lacking, before the pool is given the copy, so no half-made mesh is
    // ever found there.
    complete(*copy, AveragedNormals(*source));
    return pool[source] = copy;
}

}  // namespace

std::shared_ptr<Mesh> CreateOrGetAsNormalMesh(const std::shared_ptr<Mesh>& sourceMesh) {
    return CreateOrGet(World::Current().Get<Pools>().normal, sourceMesh,
                       [](Mesh& copy, const std::vector<Vec3>& averages) { copy.uvs3 = averages; });
}

std::shared_ptr<Mesh> CreateOrGetAsSkinnedMesh(const std::shared_ptr<Mesh>& sourceMesh) {
    return CreateOrGet(World::Current().Get<Pools>().skinned, sourceMesh,
                       [&](Mesh& copy, const std::vector<Vec3>& averages) {
                           copy.boneWeights = sourceMesh->boneWeights;
                           copy.bindPoses = sourceMesh->bindPoses;
                           for (const Vec3& average : averages) copy.tangents.emplace_back(average, 1);
                       });
}

}  // namespace KelvoOutline::SmoothMeshManager
