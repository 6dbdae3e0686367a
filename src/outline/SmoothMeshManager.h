// Prepares meshes for outlining. Each vertex of the copy also carries the average of the normals at its
// position, so that the outline stays closed across hard edges. A copy has one submesh, is made once, and is
// kept for as long as its source exists. Main thread only. Both functions throw std::out_of_range for a mesh
// that lacks normals.
#pragma once

#include "engine/render/Mesh.h"

namespace KelvoOutline::SmoothMeshManager {

// The averages go into the fourth texture channel.
std::shared_ptr<Engine::Mesh> CreateOrGetAsNormalMesh(const std::shared_ptr<Engine::Mesh>& sourceMesh);
// The averages go into the tangents, and the copy keeps the bone weights and bind poses.
std::shared_ptr<Engine::Mesh> CreateOrGetAsSkinnedMesh(const std::shared_ptr<Engine::Mesh>& sourceMesh);

}  // namespace KelvoOutline::SmoothMeshManager
