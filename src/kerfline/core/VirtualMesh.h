// A mesh as plain arrays, which any thread may read: what goes into a cut and what comes out of it.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <map>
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

// The positions of a mesh's triangle corners, by ragdoll part index.
using PartGroups = std::map<int, std::vector<Vec3>>;

struct VirtualMesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<BoneWeight> boneWeights;  // empty unless skinned
    std::vector<int> assignments;         // each vertex's ragdoll part; empty without a ragdoll
    std::vector<Indices> subMeshes;       // three indices a triangle
    PartGroups dynamicGroups;             // filled for the pieces of a mesh with assignments

    bool HasBoneWeight() const { return !boneWeights.empty(); }
    bool HasAssignments() const { return !assignments.empty(); }

    void FillUVs() { uvs.assign(vertices.size(), Vec2(0)); }

    // Throws std::invalid_argument unless the arrays fit each other and every index is in range.
    void CheckLayout() const;

    // A position is listed once for every corner at it. Pieces share no vertices, so only this count can
    // be compared between a piece and the mesh that it came from.
    PartGroups GroupCornersByPart() const;
};

}  // namespace Kerfline
