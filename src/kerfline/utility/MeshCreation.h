// The cutter's dealings with the scene: reads a target's mesh, and turns cut meshes into nodes that can
// be cut again. Main thread only.
#pragma once

#include "kerfline/utility/Info.h"

#include <optional>

namespace Engine {
class Material;
}

namespace Kerfline::MeshCreation {

struct MeshInfo {
    // A skinned mesh is baked in its present pose. None when there is no mesh.
    std::shared_ptr<const Engine::Mesh> mesh;
    std::vector<Engine::Mat4> bindposes;
};

MeshInfo GetMeshInfo(const MeshTarget& target);

struct Options {
    // For the caps, when the target offers no material.
    std::shared_ptr<Engine::Material> defaultMaterial;
    // A piece with fewer vertices is not built.
    int vertexCreationThreshold = 0;
    // None for the top of the scene.
    Engine::Node* parent = nullptr;
    // Runs on every piece that is a copy of the target's tree, while it is still dormant.
    std::function<void(Engine::Node& copy)> prepareCopy;
};

// Builds the pieces of a successful cut where the target now is. Nothing when it is gone, has been
// replaced or has lost its renderer.
std::optional<MeshCreationData> CreateObjects(const Info& info, const Options& options);

// Moves each piece `separation` away from the plane, unless its target says not to.
void TranslateCreatedObjects(const Info& info, std::span<const Engine::Ref<Engine::Node>> createdObjects,
                             std::span<const Engine::Ref<MeshTarget>> targets, float separation);

// Removes from a tree every component but those that draw, animate or simulate a mesh, or make it cuttable.
void StripBehaviours(Engine::Node& tree);

}  // namespace Kerfline::MeshCreation
