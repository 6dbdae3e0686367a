// Draws a mesh that bones bend. A vertex goes to the world through each of its bones' bind pose and then that
// bone's world matrix; where the renderer's own node is plays no part. What hangs on a missing bone, and a
// mesh without weights, follows the node instead.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    // A character's shadow on itself would be blotchy at the shadow map's resolution.
    SkinnedMeshRenderer() { receiveShadows = false; }

    std::shared_ptr<Mesh> mesh;
    // In the order of the mesh's bind poses.
    std::vector<Ref<Node>> bones;
    Ref<Node> rootBone;

    // The mesh as it is posed now, without weights or bind poses. Its space has the node's world position and
    // rotation but not its scale: world = node.Position() + node.Rotation() * baked. Needs no GL context.
    MeshData Bake() const;

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;

private:
    std::size_t SubmeshCount() const override { return mesh ? mesh->submeshes.size() : 0; }
    bool HasSkin() const;
    const Node* Bone(std::size_t index) const { return index < bones.size() ? bones[index].Get() : nullptr; }
    // From the mesh's space to the world's, for each bind pose.
    std::vector<Mat4> SkinMatrices() const;

    std::vector<Mat4> drawnMatrices;
};

}  // namespace Engine
