// How finely a cut tells points apart, and whether a model can be cut at all. Every distance by which the
// cutter judges points is taken from one length, the same-point distance, so that a model cuts alike at any
// size.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <span>
#include <string_view>

namespace Kerfline {

class CutTolerance {
public:
    // The tolerance for cutting a model with these vertices.
    explicit CutTolerance(std::span<const Vec3> vertices);

    // Points closer than this are one point, and a side with no vertex farther from the plane would be flat.
    float SamePoint() const { return samePoint; }

    // Why no cut of the model can be trusted, or nothing where it can be cut.
    std::string_view Refusal() const { return refusal; }

private:
    float samePoint = Engine::kSamePointDistance;
    std::string_view refusal;
};

}  // namespace Kerfline
