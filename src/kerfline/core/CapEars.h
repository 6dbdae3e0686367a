// Triangulates the common section, whose outlines neither cross nor touch and nest as solid and holes do, by
// cutting ears off each solid outline with its holes joined in. Anything else is left to the tessellator.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <span>

namespace Kerfline {

// `outlines[chosen[i]]` hold indices into `points`, positions on a plane with the given normal, going
// counter-clockwise about it round solid and clockwise round holes. When those outlines are simple, meet
// nowhere, use no point twice, cover every place at most once and have a few thousand corners at most,
// appends triangles that go counter-clockwise about the normal and cover exactly what they enclose, and
// returns true. Otherwise, or where rounding leaves any doubt, returns false and leaves `triangles` as they
// were.
bool ClipEars(std::span<const Vec3> points, std::span<const Indices> outlines,
              std::span<const uint32_t> chosen, const Vec3& normal, Indices& triangles);

}  // namespace Kerfline
