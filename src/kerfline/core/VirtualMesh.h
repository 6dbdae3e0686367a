// A mesh as plain arrays, which any thread may read: what goes into a cut and what comes out of it.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Kerfline {

using Engine::Vec2;
using Engine::Vec3;

struct BoneWeight {
    std::array<uint16_t, 4> bones{};
    Engine::Vec4 weights{};
};

using Indices = std::vector<uint32_t>;

// The assignment of a vertex that belongs to no ragdoll part.
inline constexpr int kNoPart = -1;

// The positions of a mesh's vertices, by ragdoll part index.
using PartGroups = std::map<int, std::vector<Vec3>>;

PartGroups GroupByPart(std::span<const Vec3> positions, std::span<const int> assignments);

struct VirtualMesh {
    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals;
    std::vector<Vec2> UVs;
    std::vector<BoneWeight> BoneWeights;  // empty unless skinned
    std::vector<int> Assignments;         // each vertex's ragdoll part; empty without a ragdoll
    std::vector<Indices> SubMeshes;       // three indices a triangle
    PartGroups DynamicGroups;             // filled for the pieces of a mesh with assignments

    bool HasBoneWeight() const { return !BoneWeights.empty(); }
    bool HasAssignments() const { return !Assignments.empty(); }

    void FillUVs() { UVs.assign(Vertices.size(), Vec2(0)); }

    // Throws std::invalid_argument unless the arrays fit each other and every index is in range.
    void CheckLayout() const;
};

}  // namespace Kerfline
