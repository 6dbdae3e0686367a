// The meshes that grow during a cut. They hold only vertex numbers; the vertex data is copied once, when
// a finished piece becomes a VirtualMesh.
#pragma once

#include "kerfline/core/VirtualMesh.h"

namespace Kerfline {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    BoneWeight boneWeight;
    int part = kNoPart;
};

// Numbers every vertex of a cut: first those of the mesh being cut, then those that the cut adds.
class VertexPool {
public:
    explicit VertexPool(const VirtualMesh& target) : target(target) {}

    const VirtualMesh& Target() const { return target; }
    size_t Size() const { return target.Vertices.size() + added.size(); }

    uint32_t Add(const Vertex& vertex) {
        added.push_back(vertex);
        return static_cast<uint32_t>(Size() - 1);
    }

    // A vertex with no position yet, for the caller to fill through Added.
    uint32_t AddUnset() {
        added.emplace_back();
        return static_cast<uint32_t>(Size() - 1);
    }

    const Vec3& Position(uint32_t index) const {
        return index < target.Vertices.size() ? target.Vertices[index] : Added(index).position;
    }

    // Any vertex, as a copy.
    Vertex At(uint32_t index) const {
        if (index >= target.Vertices.size()) return Added(index);
        Vertex vertex{target.Vertices[index], target.Normals[index], target.UVs[index]};
        if (target.HasBoneWeight()) vertex.boneWeight = target.BoneWeights[index];
        if (target.HasAssignments()) vertex.part = target.Assignments[index];
        return vertex;
    }

    // Only for the vertices that the cut added.
    const Vertex& Added(uint32_t index) const { return added[index - target.Vertices.size()]; }
    Vertex& Added(uint32_t index) { return added[index - target.Vertices.size()]; }

private:
    const VirtualMesh& target;
    std::vector<Vertex> added;
};

// One side of a cut, or one connected piece of a side: triangles by submesh, as numbers in a VertexPool.
struct DynamicMesh {
    std::vector<Indices> SubIndices;

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, size_t subMesh) {
        Indices& indices = SubIndices[subMesh];
        const size_t at = indices.size();
        indices.resize(at + 3);
        indices[at] = a;
        indices[at + 1] = b;
        indices[at + 2] = c;
    }
};

}  // namespace Kerfline
