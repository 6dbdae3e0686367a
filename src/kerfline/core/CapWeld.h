// The first stage of a cap: cut points that nearly coincide are made one. Rounding leaves clusters of them
// where the plane passes through or beside a corner, and a triangulation that told them apart would join
// other points than the cut triangles do.
#pragma once

#include "kerfline/core/CutState.h"

namespace Kerfline {

// Moves every cut point that lies within the weld distance (kWeldDistance) of an earlier one, or of a corner
// of a face in the plane whose edges join the segments, onto it. Equal points are moved alike.
void WeldCutPoints(InternalData& data);

}  // namespace Kerfline
