#include "kerfline/core/MeshSeperation.h"

#include "kerfline/core/PointIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <span>

namespace Kerfline::MeshSeperation {
namespace {

constexpr uint32_t kUnknown = UINT32_MAX;

size_t CountCorners(const DynamicMesh& mesh) {
    size_t count = 0;
    for (const Indices& indices : mesh.SubIndices) count += indices.size();
    return count;
}

// Disjoint sets of positions, reached through the vertices at them.
class ConnectedPoints {
public:
    ConnectedPoints(const VertexPool& pool, size_t cornerCount)
        : pool(pool), points(std::min(pool.Size(), cornerCount)), pointOf(pool.Size(), kUnknown) {}

    size_t PointCount() const { return parents.size(); }

    // The number of one point that stands for all those connected to the vertex.
    uint32_t SetOf(uint32_t vertex) {
        uint32_t point = pointOf[vertex];
        if (point == kUnknown) point = Learn(vertex);
        while (parents[point] != point) point = parents[point] = parents[parents[point]];
        return point;
    }

    void JoinTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const uint32_t setA = SetOf(a);
        const uint32_t setB = SetOf(b);
        const uint32_t setC = SetOf(c);
        if (setA == setB && setA == setC) return;
        parents[setA] = parents[setB] = parents[setC] = std::min({setA, setB, setC});
    }

private:
    uint32_t Learn(uint32_t vertex) {
        const uint32_t point = points.Identify(pool.Position(vertex));
        if (point == parents.size()) parents.push_back(point);
        return pointOf[vertex] = point;
    }

    const VertexPool& pool;
    PointIndex points;
    Indices pointOf;
    Indices parents;
};

// Copies the 16 bytes at `from` to `to`: a Vec3 and the 4 bytes after it, in one move each way where a
// Vec3 alone would take two.
inline void CopyWide(void* __restrict to, const void* __restrict from) {
    std::memcpy(to, from, 16);
}

// Every mesh has these three attributes, and copying them is most of a cut's time: they share one pass.
// The arrays are sized without being filled (see VertexArray) and written through plain pointers, so
// nothing is filled first and nothing is checked again for each corner. A position or normal is copied 16
// bytes at a time where both arrays go on past it: the 4 bytes too many are the next corner's, written next.
void GatherSurface(const DynamicMesh& mesh, const VertexPool& pool, VirtualMesh& piece) {
    const size_t count = CountCorners(mesh);
    piece.Vertices.resize(count);
    piece.Normals.resize(count);
    piece.UVs.resize(count);
    if (count == 0) return;
    Vec3* __restrict position = piece.Vertices.data();
    Vec3* __restrict normal = piece.Normals.data();
    Vec2* __restrict uv = piece.UVs.data();

    const VirtualMesh& target = pool.Target();
    const Vec3* __restrict positions = target.Vertices.data();
    const Vec3* __restrict normals = target.Normals.data();
    const Vec2* __restrict uvs = target.UVs.data();
    const size_t originalCount = target.Vertices.size();
    // The vertices of the target that are read 16 bytes wide: all but its last.
    const size_t wide = originalCount > 0 ? originalCount - 1 : 0;
    // Copies one corner's vertex without reading or writing past it.
    const auto copyNarrow = [&](size_t corner, uint32_t index) {
        if (index < originalCount) {
            position[corner] = positions[index];
            normal[corner] = normals[index];
            uv[corner] = uvs[index];
            return;
        }
        const Vertex& added = pool.Added(index);
        position[corner] = added.position;
        normal[corner] = added.normal;
        uv[corner] = added.uv;
    };
    size_t corner = 0;
    for (const Indices& indices : mesh.SubIndices) {
        const uint32_t* __restrict index = indices.data();
        // The last corner of all is written alone, with nothing after it to take the bytes too many.
        const size_t widely =
            !indices.empty() && corner + indices.size() == count ? indices.size() - 1 : indices.size();
        // Unrolled, the loop's own counting is shared by several corners.
#pragma GCC unroll 4
        for (size_t i = 0; i < widely; ++i, ++corner) {
            const uint32_t vertex = index[i];
            if (vertex < wide) [[likely]] {
                CopyWide(position + corner, positions + vertex);
                CopyWide(normal + corner, normals + vertex);
                uv[corner] = uvs[vertex];
            } else if (vertex < originalCount) {
                copyNarrow(corner, vertex);
            } else {
                // A vertex of the cut holds its position, normal and texture coordinate one after another.
                const Vertex& added = pool.Added(vertex);
                static_assert(offsetof(Vertex, normal) == 12 && offsetof(Vertex, uv) == 24);
                CopyWide(position + corner, &added.position);
                CopyWide(normal + corner, &added.normal);
                uv[corner] = added.uv;
            }
        }
        if (widely < indices.size()) copyNarrow(corner++, index[widely]);
    }
}

// An optional attribute of every corner, from the target's array or from the vertices that the cut added.
template <class T>
std::vector<T> Gather(const DynamicMesh& mesh, const VertexPool& pool, std::span<const T> original,
                      T Vertex::*attribute) {
    if (original.empty()) return {};
    std::vector<T> gathered;
    gathered.reserve(CountCorners(mesh));
    for (const Indices& indices : mesh.SubIndices) {
        for (const uint32_t index : indices) {
            gathered.push_back(index < original.size() ? original[index] : pool.Added(index).*attribute);
        }
    }
    return gathered;
}

}  // namespace

std::vector<VirtualMesh> GetVirtualMeshes(DynamicMesh side, const VertexPool& pool, bool seperateByClusters) {
    std::vector<VirtualMesh> pieces;
    if (!seperateByClusters) {
        pieces.push_back(ConstructVirtualMeshFromDynamic(std::move(side), pool));
        return pieces;
    }
    for (DynamicMesh& cluster : FloodFillClusters(side, pool)) {
        pieces.push_back(ConstructVirtualMeshFromDynamic(std::move(cluster), pool));
    }
    return pieces;
}

std::vector<DynamicMesh> FloodFillClusters(const DynamicMesh& mesh, const VertexPool& pool) {
    ConnectedPoints connected(pool, CountCorners(mesh));
    for (const Indices& indices : mesh.SubIndices) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            connected.JoinTriangle(indices[i], indices[i + 1], indices[i + 2]);
        }
    }

    std::vector<DynamicMesh> clusters;
    Indices clusterOfSet(connected.PointCount(), kUnknown);
    for (size_t subMesh = 0; subMesh < mesh.SubIndices.size(); ++subMesh) {
        const Indices& indices = mesh.SubIndices[subMesh];
        for (size_t first = 0, end = 0; first < indices.size(); first = end) {
            const uint32_t set = connected.SetOf(indices[first]);
            while (end < indices.size() && connected.SetOf(indices[end]) == set) end += 3;
            if (clusterOfSet[set] == kUnknown) {
                clusterOfSet[set] = static_cast<uint32_t>(clusters.size());
                clusters.emplace_back().SubIndices.resize(mesh.SubIndices.size());
            }
            Indices& cluster = clusters[clusterOfSet[set]].SubIndices[subMesh];
            cluster.insert(cluster.end(), indices.begin() + first, indices.begin() + end);
        }
    }
    return clusters;
}

VirtualMesh ConstructVirtualMeshFromDynamic(DynamicMesh mesh, const VertexPool& pool) {
    const VirtualMesh& target = pool.Target();
    VirtualMesh piece;
    piece.BoneWeights = Gather<BoneWeight>(mesh, pool, target.BoneWeights, &Vertex::boneWeight);
    piece.Assignments = Gather<int>(mesh, pool, target.Assignments, &Vertex::part);
    GatherSurface(mesh, pool, piece);
    piece.SubMeshes = std::move(mesh.SubIndices);
    uint32_t first = 0;
    for (Indices& indices : piece.SubMeshes) {
        std::iota(indices.begin(), indices.end(), first);
        first += static_cast<uint32_t>(indices.size());
    }
    piece.DynamicGroups = GroupByPart(piece.Vertices, piece.Assignments);
    return piece;
}

}  // namespace Kerfline::MeshSeperation
