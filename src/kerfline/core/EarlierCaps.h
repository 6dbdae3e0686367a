// The fourth stage of a cap, after the outlines are traced, for a piece of overlapping shells that has been
// cut before. Such a piece has, for each shell, the part of its wall on the piece's side of the earlier cuts,
// and the earlier caps, which cover the shells' union. In the plane of a new cut, an outline round a shell
// then ends where its wall meets an earlier cap inside another shell's section: the rest of the way round
// that shell runs along the earlier cap, which the union's outline covers only once. This finds the way on
// along the earlier cap's segments, forwards to where an outline begins, so that each shell is gone round
// again and their union is what is gone round.
#pragma once

#include "kerfline/core/CutState.h"

namespace Kerfline {

// Segments are pairs in `cutPoints`, as in `data.AddedVertices`; the ways on are added to them as segments.
// Returns false, adding nothing, where an end lies on no segment or no beginning is found along the way, as
// on a mesh that is not closed.
bool CloseAlongEarlierCaps(const InternalData& data, Indices& cutPoints);

}  // namespace Kerfline
