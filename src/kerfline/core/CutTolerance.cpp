#include "kerfline/core/CutTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Kerfline {
namespace {

// The same-point distance as a share of the model's size, its largest extent along an axis: the engine's
// same-point distance for the game's models, which are about a unit across.
constexpr double kSamePointShare = Engine::kSamePointDistance;

// A float step, at its coarsest, where a model of this largest coordinate lies.
double FloatStep(double largestCoordinate) {
    return largestCoordinate * std::numeric_limits<float>::epsilon();
}

// Rounding moves a cut point by a few float steps, so the same-point distance is at least this many steps at
// the model's place. Where that is more than the share of the model's size given next, its cut points would
// stray by that much of its size, and it is refused.
constexpr double kRoundingSteps = 4;
constexpr double kCoarsestShare = 1e-3;

// The cutter squares distances in floats, which overflow beyond about 1.8e19; a coordinate beyond this leaves
// room for the sums of three squares, and for lengths many times the model's.
constexpr double kFarthestCoordinate = 1e18;
// Below this, the squares of a model's same-point distances fall out of a float's normal range.
constexpr double kLeastSamePoint = 1e-15;

// The least and the greatest coordinates of the vertices. Four vertices at a time are taken as twelve floats,
// each kept apart, so that the comparisons of one vertex need not wait for those of the last.
std::pair<Vec3, Vec3> Bounds(std::span<const Vec3> vertices) {
    constexpr size_t kLanes = 12;
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    std::array<float, kLanes> low{};
    std::array<float, kLanes> high{};
    for (size_t lane = 0; lane < kLanes; ++lane)
        low[lane] = high[lane] = vertices[0][static_cast<int>(lane % 3)];
    const size_t wholeRuns = vertices.size() / 4;
    for (size_t run = 0; run < wholeRuns; ++run) {
        const float* coordinates = &vertices[4 * run].x;
        for (size_t lane = 0; lane < kLanes; ++lane) {
            low[lane] = std::min(low[lane], coordinates[lane]);
            high[lane] = std::max(high[lane], coordinates[lane]);
        }
    }
    Vec3 least = vertices[0];
    Vec3 greatest = vertices[0];
    for (size_t lane = 0; lane < kLanes; ++lane) {
        const auto axis = static_cast<int>(lane % 3);
        least[axis] = std::min(least[axis], low[lane]);
        greatest[axis] = std::max(greatest[axis], high[lane]);
    }
    for (const Vec3& vertex : vertices.subspan(4 * wholeRuns)) {
        least = glm::min(least, vertex);
        greatest = glm::max(greatest, vertex);
    }
    return {least, greatest};
}

}  // namespace

CutTolerance::CutTolerance(std::span<const Vec3> vertices) {
    if (vertices.empty()) return;
    const auto [low, high] = Bounds(vertices);
    const glm::dvec3 extent = glm::dvec3(high) - glm::dvec3(low);
    const double size = std::max({extent.x, extent.y, extent.z});
    const glm::dvec3 farthest = glm::max(glm::abs(glm::dvec3(low)), glm::abs(glm::dvec3(high)));
    const double largest = std::max({farthest.x, farthest.y, farthest.z});
    const double step = kRoundingSteps * FloatStep(largest);
    samePoint = static_cast<float>(std::max(kSamePointShare * size, step));
    if (!(largest <= kFarthestCoordinate)) {
        refusal =
            "the model reaches too far from its origin for a float to hold the squares of its distances";
    } else if (step > kCoarsestShare * size) {
        refusal = "a float step where the model lies is too coarse for its size";
    } else if (samePoint < kLeastSamePoint) {
        refusal = "the model is too small for a float to tell its points apart";
    }
}

}  // namespace Kerfline
