// The last stage of a cap: the traced outlines are triangulated together, the cut triangles are split where
// the cap has points along their edges, and both sides get the cap's triangles, facing away from them.
#pragma once

#include "kerfline/core/CutOutlines.h"
#include "kerfline/core/CutState.h"

#include <string_view>

namespace Kerfline {

// Closes both sides with one cap that covers the section of the solid, made from all outlines together, and
// adds the centre of each outline round solid to `faceCenters`. Returns why it cannot, as without a crack, or
// nothing when it has. `segmentsOnly` tells that every edge of the outlines is a segment of a cut triangle.
std::string_view FillFace(const TracedOutlines& traced, bool segmentsOnly, InternalData& data,
                          std::vector<Vec3>& faceCenters);

}  // namespace Kerfline
