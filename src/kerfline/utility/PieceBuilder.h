// Builds the nodes of one piece of a cut: a plain mesh, or a copy of the target that draws the piece.
#pragma once

#include "kerfline/utility/MeshCreation.h"
#include "kerfline/utility/MeshTarget.h"

namespace Kerfline {

class PieceBuilder {
public:
    using Materials = std::vector<std::shared_ptr<Engine::Material>>;

    // `index` is the piece's place in `info.CreatedMeshes`. The target must still exist.
    PieceBuilder(const Info& info, size_t index, const Materials& materials,
                 const MeshCreation::Options& options);

    // Puts the piece into the world. Returns its mesh target, whose root is the piece's holder.
    MeshTarget& Build();

private:
    Behaviour ChooseBehaviour() const;

    void CreateMesh();
    void CreateAnimatedMesh();
    void CreateRagdoll();

    Engine::Node& AnimatedRoot() const;
    void SpawnInactive(std::unique_ptr<Engine::Node> tree);
    void CopyAround(const Engine::Node& root);
    void RemovePhysicsOutside(const DynamicRagdoll& ragdoll);
    void DrawOnCopy();
    void CreateSkinnedMeshRenderer();
    void MoveMeshIntoItsNode();
    void HandOnSettings();

    const Info& info;
    const MeshTarget& target;
    const VirtualMesh& virtualMesh;
    const size_t index;
    const int bt;
    const Materials& materials;
    const MeshCreation::Options& options;

    std::shared_ptr<Engine::Mesh> mesh;
    Engine::Mat4 meshToWorld;
    Engine::Ref<Engine::Node> holder;
    Engine::Ref<MeshTarget> piece;
};

}  // namespace Kerfline
