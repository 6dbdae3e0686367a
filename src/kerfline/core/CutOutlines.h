// Joins the segments that a plane leaves on the triangles it crosses into the outlines of the cut.
#pragma once

#include "kerfline/core/DynamicMesh.h"

namespace Kerfline {

// `cutPoints` holds vertices of `pool` in pairs, one pair for each crossed triangle. Every pair of
// non-zero length ends up in exactly one outline. An outline does not repeat its first point at its end;
// on a mesh with holes it may stop before it gets back there.
std::vector<Indices> TraceOutlines(const Indices& cutPoints, const VertexPool& pool);

}  // namespace Kerfline
