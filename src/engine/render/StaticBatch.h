// Merges scenery that never moves into a few large meshes, so that it takes few draw calls.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

struct PlacedMesh {
    std::shared_ptr<Mesh> mesh;
    // As on a renderer.
    std::vector<std::shared_ptr<Material>> materials;
    Mat4 placement{1};
    bool castShadows = true;
    bool receiveShadows = true;
};

inline constexpr float kDefaultBatchCellSize = 10;

// Gives one mesh for each material, shadow setting and cell of the ground plan, so that what is out of sight
// can still be skipped. The results have one material each and need no placement.
std::vector<PlacedMesh> MergeMeshes(std::span<const PlacedMesh> meshes,
                                    float cellSize = kDefaultBatchCellSize);

// Merges the meshes, which are placed in the space of `parent`, and draws them from new children of it.
void AddBatches(Node& parent, std::span<const PlacedMesh> meshes, float cellSize = kDefaultBatchCellSize);

// When created, takes over the drawing of every enabled MeshRenderer at or below its node, and disables
// those. From then on they move and hide only with this node.
class StaticBatch : public Component {
public:
    static void Describe(Schema<StaticBatch>& schema);

    float cellSize = kDefaultBatchCellSize;

private:
    void OnCreate() override;
};

}  // namespace Engine
