// A smooth path of cubic Béziers through a list of points. Its parameter, 0..1, is proportional to
// arc length, so equal steps of it cover equal distances.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

class Spline {
public:
    Spline() = default;
    // The path never rises above or dips below the two points it runs between, and three points in a
    // row make a straight stretch. Distances are measured as they would be after `measure` is applied.
    explicit Spline(std::span<const Vec3> points, const Mat3& measure = Mat3(1));

    float Length() const { return samples.empty() ? 0 : samples.back().distance; }
    // `t` is clamped, and counts as the end when it is not a number (as 0 / 0 on an empty path is).
    Vec3 PositionAt(float t) const;
    // The unit direction of travel; zero on a path without length.
    Vec3 TangentAt(float t) const;

private:
    struct Bezier {
        Vec3 start, startHandle, endHandle, end;

        Vec3 Position(float u) const;
        Vec3 Velocity(float u) const;
    };
    // One step of the table that turns distance into a segment's own parameter.
    struct Sample {
        float distance;  // from the start of the path to the end of this step
        float startSpeed;
        float endSpeed;
    };
    struct Place {
        const Bezier& segment;
        float u;
    };

    void Measure(const Mat3& measure);
    Place Locate(float t) const;

    Vec3 origin{};
    std::vector<Bezier> segments;
    std::vector<Sample> samples;
};

}  // namespace Engine
