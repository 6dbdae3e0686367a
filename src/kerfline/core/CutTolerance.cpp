#include "kerfline/core/CutTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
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

// Four floats that the compiler keeps in one register and compares at once.
using Float4 = float __attribute__((vector_size(16)));

// The least and the greatest coordinates of the vertices. Four vertices at a time are taken as twelve floats
// in three registers of four, each float compared on its own, as a vertex's coordinates alone would be.
std::pair<Vec3, Vec3> Bounds(std::span<const Vec3> vertices) {
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    constexpr size_t kRegisters = 3;
    std::array<Float4, kRegisters> low{};
    for (size_t r = 0; r < kRegisters; ++r) {
        for (int lane = 0; lane < 4; ++lane) low[r][lane] = vertices[0][static_cast<int>((4 * r + lane) % 3)];
    }
    std::array<Float4, kRegisters> high = low;
    const size_t wholeRuns = vertices.size() / 4;
    for (size_t run = 0; run < wholeRuns; ++run) {
        const auto* coordinates = reinterpret_cast<const std::byte*>(&vertices[4 * run]);
        for (size_t r = 0; r < kRegisters; ++r) {
            Float4 four;
            std::memcpy(&four, coordinates + sizeof(Float4) * r, sizeof(Float4));
            low[r] = four < low[r] ? four : low[r];
            high[r] = high[r] < four ? four : high[r];
        }
    }
    Vec3 least = vertices[0];
    Vec3 greatest = vertices[0];
    for (size_t r = 0; r < kRegisters; ++r) {
        for (int lane = 0; lane < 4; ++lane) {
            const auto axis = static_cast<int>((4 * r + lane) % 3);
            least[axis] = std::min(least[axis], low[r][lane]);
            greatest[axis] = std::max(greatest[axis], high[r][lane]);
        }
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
