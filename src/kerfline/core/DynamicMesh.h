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
    size_t Size() const { return target.vertices.size() + added.size(); }

    uint32_t Add(const Vertex& vertex) {
        added.push_back(vertex);
        return static_cast<uint32_t>(Size() - 1);
    }

    Vertex TargetVertex(uint32_t index) const {
        return {target.vertices[index], target.normals[index], target.uvs[index],
                target.HasBoneWeight() ? target.boneWeights[index] : BoneWeight{},
                target.HasAssignments() ? target.assignments[index] : kNoPart};
    }

    const Vec3& Position(uint32_t index) const {
        return index < target.vertices.size() ? target.vertices[index] : Added(index).position;
    }

    // Only for the vertices that the cut added.
    const Vertex& Added(uint32_t index) const { return added[index - target.vertices.size()]; }

private:
    const VirtualMesh& target;
    std::vector<Vertex> added;
};

// One side of a cut, or one connected piece of a side: triangles by submesh, as numbers in a VertexPool.
struct DynamicMesh {
    std::vector<Indices> subIndices;

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, size_t subMesh) {
        Indices& indices = subIndices[subMesh];
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

}  // namespace Kerfline
