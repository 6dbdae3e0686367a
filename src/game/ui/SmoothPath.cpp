/*
 * Turns a few control points into a smooth curve and hands its points to a line element. The end
 * of a drag replaces the waypoints with the arch's curve and then copies them to the line, which
 * does not change until UpdateLines runs.
 */
#include "game/ui/SmoothPath.h"

#include "engine/content/Schema.h"
#include "engine/ui/Polyline.h"

namespace Game {

namespace {

constexpr int kPointsPerSegment = 10;
constexpr Vec3 kArch[] = {{0, 0, 0}, {250, 500, 0}, {500, 0, 0}};

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cube = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + square * t * t + cube * t * t * t);
}

}  // namespace

void SmoothPath::Describe(Schema<SmoothPath>& schema) {
    schema.Field("waypoints", &SmoothPath::waypoints)
        .Required("line", &SmoothPath::line)
        .Handler("UpdateLines", &SmoothPath::UpdateLines);
}

std::vector<Vec3> SmoothPath::ComputeCatmullRomSpline(std::span<const Vec3> controlPoints) {
    // Needed because `last` would be -1 below, and the clamp would have no valid range.
    if (controlPoints.empty()) return {};
    const int last = static_cast<int>(controlPoints.size()) - 1;
    // The ends stand in for their missing neighbours.
    const auto at = [&](int i) { return controlPoints[glm::clamp(i, 0, last)]; };

    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < kPointsPerSegment; ++step) {
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                       static_cast<float>(step) / kPointsPerSegment));
        }
    }
    // Each segment stops at t = 0.9, as the next begins on the joint, so the end is added here.
    // Three control points give 2 * 10 + 1 = 21.
    curve.push_back(at(last));
    return curve;
}

void SmoothPath::UpdateLines() {
    line->points.clear();
    for (const Vec3& waypoint : waypoints) line->points.emplace_back(waypoint);
}

void SmoothPath::OnEndDrag(const PointerEvent&) {
    waypoints = ComputeCatmullRomSpline(kArch);
    UpdateLines();
}

}  // namespace Game
