/*
 * Poses a mesh by its bones, either for a draw call or in memory. SkinMatrices joins bones and
 * bind poses into matrices from mesh to world; Prepare hands these to the draw call, while Bake
 * blends them for each vertex itself. WorldBounds looks at no vertices and moves one box per bone
 * instead.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/content/Schema.h"

namespace Engine {
namespace {

using Affine = glm::mat4x3;

Affine Blended(const std::vector<Affine>& matrices, const BoneWeight& influence) {
    Affine sum(0);
    for (std::size_t i = 0; i < influence.bones.size(); ++i) {
        const auto bone = static_cast<std::size_t>(influence.bones[i]);
        // A bone index without a matrix adds nothing instead of reading past the end. The sum is
        // not divided by the weights, so they are expected to add up to 1.
        if (influence.weights[i] != 0 && bone < matrices.size()) sum += matrices[bone] * influence.weights[i];
    }
    return sum;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

// The mesh must be set; callers check that first.
bool SkinnedMeshRenderer::HasSkin() const {
    return !mesh->bindPoses.empty() && mesh->boneWeights.size() == mesh->positions.size();
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Mat4> matrices(mesh->bindPoses.size());
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const Node* bone = Bone(i);
        matrices[i] = bone ? bone->LocalToWorld() * mesh->bindPoses[i] : GetNode().LocalToWorld();
    }
    return matrices;
}

MeshData SkinnedMeshRenderer::Bake() const {
    if (!mesh) return {};
    const Node& node = GetNode();
    // The node's scale is left out of this inverse and so stays in the baked positions: on a node
    // without a parent and with scale 2, an unskinned vertex at x = 1 is baked to x = 2.
    const Mat4 fromWorld = glm::inverse(Compose(node.Position(), node.Rotation(), Vec3(1)));
    const Affine rigid(fromWorld * node.LocalToWorld());
    std::vector<Affine> matrices;
    for (const Mat4& matrix : SkinMatrices()) matrices.emplace_back(fromWorld * matrix);

    MeshData baked{.positions = mesh->positions,
                   .normals = mesh->normals,
                   .uvs = mesh->uvs,
                   .uvs3 = mesh->uvs3,
                   .colors = mesh->colors,
                   .tangents = mesh->tangents,
                   .submeshes = mesh->submeshes};
    const bool skinned = HasSkin();
    for (std::size_t i = 0; i < baked.positions.size(); ++i) {
        const Affine matrix = skinned ? Blended(matrices, mesh->boneWeights[i]) : rigid;
        // Directions take only the 3x3 part, so that translation does not shift them.
        const Mat3 axes(matrix);
        baked.positions[i] = matrix * Vec4(baked.positions[i], 1);
        if (i < baked.normals.size()) baked.normals[i] = Normalized(axes * baked.normals[i]);
        if (i < baked.tangents.size()) {
            baked.tangents[i] = Vec4(Normalized(axes * Vec3(baked.tangents[i])), baked.tangents[i].w);
        }
    }
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const auto atNode = [this] { return mesh->LocalBounds().Transformed(GetNode().LocalToWorld()); };
    if (!HasSkin()) return atNode();

    Bounds bounds;
    const std::vector<Bounds>& parts = mesh->BoneBounds();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].IsEmpty()) continue;
        const Node* bone = Bone(i);
        // What hangs on a missing bone is drawn at the node, and the box of the whole mesh there
        // covers it.
        bounds.Add(bone ? parts[i].Transformed(bone->LocalToWorld()) : atNode());
    }
    return bounds;
}

Geometry SkinnedMeshRenderer::Prepare(const Transform&) {
    if (!mesh || !HasSkin()) return {.mesh = mesh.get(), .model = GetNode().LocalToWorld()};
    // The geometry only refers to the matrices, so they live in a member and stay valid until the
    // next Prepare of a skinned mesh.
    drawnMatrices = SkinMatrices();
    return {.mesh = mesh.get(), .bones = drawnMatrices};
}

}  // namespace Engine
