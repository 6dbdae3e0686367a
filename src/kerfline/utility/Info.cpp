/*
 * Records a cut at the moment it is asked for. The constructor reads the target's mesh and bind
 * poses through `MeshCreation::GetMeshInfo`, turns the mesh into plain arrays for the cutter and
 * keeps the engine's mesh beside them. `GetWorldFaceCenters` later takes results from the space of
 * the cut back to the world.
 */
#include "kerfline/utility/Info.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "kerfline/ragdoll/DynamicRagdoll.h"
#include "kerfline/utility/MeshConversion.h"
#include "kerfline/utility/MeshCreation.h"
#include "kerfline/utility/MeshTarget.h"

#include <stdexcept>

namespace Kerfline {

Info::Info(Kerfline::MeshTarget& target, const VirtualPlane& plane, OnCut onCut, OnCreated onCreated,
           std::any boxed)
    : CutGeometry{.Plane = plane, .SeparateMeshes = target.SeparateMeshes},
      MeshTarget(&target),
      MeshToWorld(target.MeshToWorld()),
      OnCutCallback(std::move(onCut)),
      OnCreatedCallback(std::move(onCreated)),
      BoxedUserData(std::move(boxed)) {
    auto [mesh, bindposes] = MeshCreation::GetMeshInfo(target);
    if (!mesh) throw std::logic_error(target.GetNode().Path() + " has no mesh to cut");
    TargetVirtualMesh = ToVirtualMesh(*mesh);
    TargetOriginalMesh = std::move(mesh);
    Bindposes = std::move(bindposes);

    // A rigid target that a ragdoll merely holds, such as a shield, has no parts.
    if (DynamicRagdoll* ragdoll = target.DynamicRagdoll; ragdoll && target.IsSkinned()) {
        // `SetUp` comes before the ragdoll's renderer and assignments are read. Another skinned
        // mesh held by the same ragdoll fails the comparison and goes without assignments.
        ragdoll->SetUp();
        if (ragdoll->Renderer == target.SkinnedMeshRenderer())
            TargetVirtualMesh.Assignments = ragdoll->Assignments;
    }
}

std::vector<Vec3> Info::GetWorldFaceCenters() const {
    std::vector<Vec3> centers;
    for (const Vec3& center : LocalFaceCenters)
        centers.push_back(Engine::TransformPoint(MeshToWorld, center));
    return centers;
}

}  // namespace Kerfline
