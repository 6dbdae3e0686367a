#include "kerfline/core/CutTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kerfline {
namespace {

// The cutter squares distances in floats, which overflow beyond about 1.8e19; a coordinate beyond this leaves
// room for the sums of three squares, and for lengths many times the model's.
constexpr double kFarthestCoordinate = 1e18;

// A float step, at its coarsest, where a model of this largest coordinate lies.
double FloatStep(double largestCoordinate) {
    return largestCoordinate * std::numeric_limits<float>::epsilon();
}

// Rounding moves a cut point by a few float steps; this many steps at the model's place must stay below the
// share of its size given next, or its cut points would stray by that much of its size.
constexpr double kRoundingSteps = 4;
constexpr double kCoarsestStepShare = 1e-3;

}  // namespace

CutTolerance::CutTolerance(std::span<const Vec3> vertices) {
    if (vertices.empty()) return;
    Vec3 low = vertices[0];
    Vec3 high = vertices[0];
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const glm::dvec3 extent = glm::dvec3(high) - glm::dvec3(low);
    const double size = std::max({extent.x, extent.y, extent.z});
    const glm::dvec3 farthest = glm::max(glm::abs(glm::dvec3(low)), glm::abs(glm::dvec3(high)));
    const double largest = std::max({farthest.x, farthest.y, farthest.z});
    if (!(largest <= kFarthestCoordinate)) {
        refusal =
            "the model reaches too far from its origin for a float to hold the squares of its distances";
    } else if (kRoundingSteps * FloatStep(largest) > kCoarsestStepShare * size) {
        refusal = "a float step where the model lies is too coarse for its size";
    }
}

}  // namespace Kerfline
