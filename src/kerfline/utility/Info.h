// The record of one cut, from the request to the pieces, and the callbacks that report on it.
#pragma once

#include "engine/scene/Object.h"
#include "kerfline/core/MeshCutting.h"

#include <any>
#include <functional>

namespace Engine {
class Mesh;
class Node;
}  // namespace Engine

namespace Kerfline {

class MeshTarget;
struct Info;

// Both lists are indexed like `Info::CreatedMeshes`. An entry is empty when its piece was not built.
struct MeshCreationData {
    std::vector<Engine::Ref<Engine::Node>> CreatedObjects;
    std::vector<Engine::Ref<MeshTarget>> CreatedTargets;
};

using OnCut = std::function<void(bool success, const Info& info)>;
using OnCreated = std::function<void(const Info& info, const MeshCreationData& creationData)>;

// A worker thread sees only the CutGeometry part.
struct Info : CutGeometry {
    // Takes the target's mesh as it is posed now. Throws when it has none.
    Info(Kerfline::MeshTarget& target, const VirtualPlane& plane, OnCut onCut, OnCreated onCreated,
         std::any boxed);

    Engine::Ref<Kerfline::MeshTarget> MeshTarget;
    std::shared_ptr<const Engine::Mesh> TargetOriginalMesh;
    // For a skinned target: they make the pose that was cut the rest pose of the pieces.
    std::vector<Engine::Mat4> Bindposes;
    // Where the mesh was when the outcome was delivered; by the time its pieces are reported it has gone.
    Engine::Mat4 MeshToWorld;
    OnCut OnCutCallback;
    OnCreated OnCreatedCallback;
    std::any BoxedUserData;

    std::vector<Vec3> GetWorldFaceCenters() const;
};

}  // namespace Kerfline
