// The second stage of a cap. Where two surfaces lie against each other, as a piece's cap does against a face
// that lay in the plane of the cut that made it, a new cut crosses both along one line, and the segments of
// one end at points along those of the other, which go back along that line. Every segment is split at such
// points, so that the cut triangles on either side of the line meet edge to edge, and the outlines traced
// after see the segments of the two surfaces go there and back between the same points.
#pragma once

#include "kerfline/core/CutState.h"

namespace Kerfline {

void SplitSegmentsAtEachOther(InternalData& data);

}  // namespace Kerfline
