// Joins the segments that a plane leaves on the triangles it crosses into the outlines of the cut.
#pragma once

#include "kerfline/core/DynamicMesh.h"

namespace Kerfline {

// `cutPoints` holds vertices of `pool` in pairs, one pair for each crossed triangle, each pair a segment from
// its tail to its head. Every segment of non-zero length ends up in exactly one outline, which follows it
// from tail to head, so an outline goes round its section the way its segments do. An outline does not repeat
// its first point at its end; on a mesh that is not closed it may be a line whose ends do not meet.
struct TracedOutlines {
    std::vector<Indices> outlines;
    bool allClosed = true;  // whether every outline comes back to its first point
};
TracedOutlines TraceOutlines(const Indices& cutPoints, const VertexPool& pool);

}  // namespace Kerfline
