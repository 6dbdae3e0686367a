// Triangles in plain arrays. It needs no GL context: buffers are made when it is first drawn and freed after
// it is dropped. Every vertex array is either empty or as long as `positions`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Revision.h"

namespace Engine {

// The most bones that one mesh can be drawn with.
inline constexpr int kMaxBones = 48;

// The bones that move a vertex, as indices into the bind poses. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

// The arrays alone, which can be copied and moved.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    // (0, 0) is the top-left corner of the texture.
    std::vector<Vec2> uvs;
    // The fourth texture channel.
    std::vector<Vec3> uvs3;
    std::vector<Color> colors;
    std::vector<Vec4> tangents;
    std::vector<BoneWeight> boneWeights;
    // For each bone, from the mesh's space to the bone's.
    std::vector<Mat4> bindPoses;
    // One index list for each material, three indices to a triangle.
    std::vector<std::vector<std::uint32_t>> submeshes;

    // All submeshes as one index list.
    std::vector<std::uint32_t> Triangles() const;
    int TriangleCount() const;
    // Why the mesh cannot be drawn; empty when it can.
    std::string Fault() const;
};

class Mesh : public Asset, public MeshData {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : MeshData(std::move(data)) {}

    // Call after changing the arrays of a mesh that has been drawn or asked for its bounds.
    void MarkChanged() { revision.Advance(); }
    // Empties the arrays and marks the mesh changed.
    void Clear();

    // Both are worked out on first use, so two threads must not ask at once.
    const Bounds& LocalBounds() const;
    // For each bind pose, the box around the vertices that its bone moves, in the bone's space.
    const std::vector<Bounds>& BoneBounds() const;

    const Revision& GetRevision() const { return revision; }

private:
    struct Extents {
        std::uint64_t revision = 0;
        Bounds whole;
        std::vector<Bounds> bones;
    };

    const Extents& Measure() const;

    Revision revision;
    mutable Extents extents;
};

// What carries normals along with `matrix`. It does not keep their length, and is finite at zero scale.
Mat3 NormalMatrix(const Mat4& matrix);

}  // namespace Engine
