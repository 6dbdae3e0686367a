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

// Gives vector elements that are made without a value no value at all, so that resizing a vertex array
// leaves it unfilled for the cutter to write once. Filling it first would cost as much as the copy.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <class U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) noexcept {}

    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            ::new (static_cast<void*>(at)) U;
        } else {
            ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
        }
    }
};

// A per-vertex array: `resize` adds elements that hold nothing yet.
template <class T>
using VertexArray = std::vector<T, UnfilledAllocator<T>>;

// The assignment of a vertex that belongs to no ragdoll part.
inline constexpr int kNoPart = -1;

// The positions of a mesh's vertices, by ragdoll part index.
using PartGroups = std::map<int, std::vector<Vec3>>;

[[noreturn]] void ThrowIndexOutOfRange(uint32_t index, size_t vertexCount);

// Throws std::invalid_argument unless a triangle's largest index is below the vertex count.
inline void CheckTriangle(uint32_t largest, size_t vertexCount) {
    if (largest >= vertexCount) [[unlikely]]
        ThrowIndexOutOfRange(largest, vertexCount);
}

PartGroups GroupByPart(std::span<const Vec3> positions, std::span<const int> assignments);

struct VirtualMesh {
    VertexArray<Vec3> Vertices;
    VertexArray<Vec3> Normals;
    VertexArray<Vec2> UVs;
    std::vector<BoneWeight> BoneWeights;  // empty unless skinned
    std::vector<int> Assignments;         // each vertex's ragdoll part; empty without a ragdoll
    std::vector<Indices> SubMeshes;       // three indices a triangle
    PartGroups DynamicGroups;             // filled for the pieces of a mesh with assignments

    bool HasBoneWeight() const { return !BoneWeights.empty(); }
    bool HasAssignments() const { return !Assignments.empty(); }

    void FillUVs() { UVs.assign(Vertices.size(), Vec2(0)); }

    // Throws std::invalid_argument unless the arrays fit each other and every index is in range.
    void CheckLayout() const;
    // The same but for the indices, which a reader of every triangle checks as it goes (see CheckTriangle).
    void CheckArrays() const;
};

}  // namespace Kerfline
