#include "engine/scene/SplinePath.h"

#include "engine/content/Schema.h"

#include <algorithm>

namespace Engine {
namespace {

// Turning a node changes its stretch by rounding errors, which are no reason to measure again.
constexpr float kSameStretchShare = 1e-4f;

bool SameStretch(const Mat3& a, const Mat3& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (glm::distance(a[axis], b[axis]) > kSameStretchShare * glm::length(a[axis])) return false;
    }
    return true;
}

}  // namespace

void SplinePath::Describe(Schema<SplinePath>& schema) {
    schema.Field("points", &SplinePath::points).Check([](const SplinePath& path) {
        return std::ranges::all_of(path.points, IsFinite) ? "" : "expected finite points";
    });
}

void SplinePath::SetPoints(std::vector<Vec3> localPoints) {
    points = std::move(localPoints);
    spline.reset();
}

Vec3 SplinePath::PositionAt(float t) const {
    return GetNode().TransformPoint(Measured().PositionAt(t));
}

Vec3 SplinePath::TangentAt(float t) const {
    return Normalized(TransformVector(GetNode().LocalToWorld(), Measured().TangentAt(t)));
}

float SplinePath::Length() const {
    return Measured().Length();
}

const Spline& SplinePath::Measured() const {
    const Mat3 axes(GetNode().LocalToWorld());
    // What the node does to lengths, with its rotation cancelled out.
    const Mat3 stretch = glm::transpose(axes) * axes;
    if (!spline || !SameStretch(stretch, measuredStretch)) {
        spline.emplace(points, axes);
        measuredStretch = stretch;
    }
    return *spline;
}

}  // namespace Engine
