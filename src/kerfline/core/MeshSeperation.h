// Turns one side of a cut into the meshes of its pieces: the whole side, or each connected part of it.
#pragma once

#include "kerfline/core/DynamicMesh.h"

namespace Kerfline::MeshSeperation {

std::vector<VirtualMesh> GetVirtualMeshes(DynamicMesh side, const VertexPool& pool, bool seperateByClusters);

// Splits a mesh into its connected parts: triangles that share an exact position hang together. The parts
// are in the order of their first triangles, and keep the order of the rest.
std::vector<DynamicMesh> FloodFillClusters(const DynamicMesh& mesh, const VertexPool& pool);

// Gives every corner a vertex of its own, numbered in the order of the triangles.
VirtualMesh ConstructVirtualMeshFromDynamic(DynamicMesh mesh, const VertexPool& pool);

}  // namespace Kerfline::MeshSeperation
