// Measurements by which a cut is judged: whether its pieces are closed, and how much they hold.
#pragma once

#include "kerfline/core/VirtualMesh.h"

namespace Kerfline {

// The signed volume of the cone from `about` to the triangles. Taken about a point of the cut's plane the
// caps add nothing.
double Volume(const VirtualMesh& mesh, const Vec3& about);

// The summed area of the triangles of the mesh's last submesh, which holds a cut piece's caps.
double CapArea(const VirtualMesh& mesh);

// Edges, matched by exact position, that an odd number of triangles share. One of no length is no edge.
int CountOpenEdges(const VirtualMesh& mesh);

}  // namespace Kerfline
