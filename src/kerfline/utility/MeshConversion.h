// Between the engine's meshes and the cutter's plain arrays.
#pragma once

#include "engine/render/Mesh.h"
#include "kerfline/core/VirtualMesh.h"

namespace Kerfline {

VirtualMesh ToVirtualMesh(const Engine::MeshData& mesh);

// Leaves out the bone weights, which a rigid piece does not need.
std::shared_ptr<Engine::Mesh> ToEngineMesh(const VirtualMesh& mesh);
std::vector<Engine::BoneWeight> ToEngineWeights(std::span<const BoneWeight> weights);

}  // namespace Kerfline
