// The geometric cut: splits a mesh along a plane and closes both sides with caps that cover the section.
// It works on plain arrays and keeps no state, so any thread may run it.
#pragma once

#include "kerfline/core/VirtualMesh.h"
#include "kerfline/core/VirtualPlane.h"

#include <span>
#include <string>

namespace Kerfline {

// Values of `CutGeometry::BT` (bottom or top), which index a target's per-side settings.
inline constexpr int kLowerSide = 0;
inline constexpr int kUpperSide = 1;

// The part of a cut request that the geometric cut reads and writes.
struct CutGeometry {
    VirtualPlane Plane;
    VirtualMesh TargetVirtualMesh;
    bool SeparateMeshes = false;  // one piece for each connected part of a side, not one for the side

    // The pieces, those of the front side first. Each has the target's submeshes and then one of caps, and
    // three vertices of its own for every triangle.
    std::vector<VirtualMesh> CreatedMeshes;
    std::vector<int> Sides;              // for each piece, kFrontSide or kBackSide
    std::vector<int> BT;                 // for each piece, kLowerSide or kUpperSide
    std::vector<Vec3> LocalFaceCenters;  // the centre of each outline that goes round solid, not a hole
    // Why a plane that divides the mesh was refused, as where its section cannot be capped, or why the model
    // cannot be cut at all, as when it is too coarse for floats; empty when the mesh was cut, or the plane
    // misses it.
    std::string Refusal;
};

namespace MeshCutting {

// Fills in the results. Returns false, with no pieces, when the plane misses the mesh or only touches it, or
// when rounding leaves a section of a single solid that cannot be capped without a crack.
// Throws std::invalid_argument for a malformed mesh.
bool Cut(CutGeometry& info);

Vec3 GetVerticeCenter(std::span<const Vec3> points);
// The four bones that weigh most over all of `weights`, heaviest first, adding up to 1.
BoneWeight GetBoneweightCenter(std::span<const BoneWeight> weights);

}  // namespace MeshCutting
}  // namespace Kerfline
