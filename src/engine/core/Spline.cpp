#include "engine/core/Spline.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr size_t kSamplesPerSegment = 32;
// Chords whose unit directions differ by less than this (about a twentieth of a degree) are in line.
constexpr float kInLineTolerance = 1e-3f;
// Where the path stops dead and turns, its direction is read this far into the segment.
constexpr float kCuspStep = 1e-2f;

bool InLine(const Vec3& a, const Vec3& b) {
    return glm::distance(Normalized(a), Normalized(b)) < kInLineTolerance;
}

// The direction in which the path passes from chord `next - 1` to chord `next`.
Vec3 DirectionAtJoint(const std::vector<Vec3>& chords, size_t next) {
    const Vec3& before = chords[next - 1];
    const Vec3& after = chords[next];
    const bool straightBefore = next >= 2 && InLine(chords[next - 2], before);
    const bool straightAfter = next + 1 < chords.size() && InLine(after, chords[next + 1]);

    // The sum leans towards the longer chord, which leaves the bending to the shorter one.
    Vec3 direction = before + after;
    if (straightBefore != straightAfter) direction = straightBefore ? before : after;
    // A crest, a trough and the edge of a level stretch are all passed level.
    if (before.y * after.y <= 0) direction.y = 0;
    return Normalized(direction);
}

// Shortens a handle that would carry the path past the height of the chord's other end.
Vec3 WithinRise(const Vec3& handle, const Vec3& chord) {
    return std::abs(handle.y) > std::abs(chord.y) ? handle * std::abs(chord.y / handle.y) : handle;
}

}  // namespace

Vec3 Spline::Bezier::Position(float u) const {
    // Relative to the start, so that a coordinate that all four points share comes back exactly.
    const float v = 1 - u;
    return start + (startHandle - start) * (3 * v * v * u) + (endHandle - start) * (3 * v * u * u) +
           (end - start) * (u * u * u);
}

Vec3 Spline::Bezier::Velocity(float u) const {
    const float v = 1 - u;
    return (startHandle - start) * (3 * v * v) + (endHandle - startHandle) * (6 * v * u) +
           (end - endHandle) * (3 * u * u);
}

Spline::Spline(std::span<const Vec3> points, const Mat3& measure) {
    if (points.empty()) return;
    origin = points.front();

    std::vector<Vec3> chords;
    Vec3 start = origin;
    for (const Vec3& end : points) {
        if (SamePoint(start, end)) continue;
        const Vec3 chord = end - start;
        chords.push_back(chord);
        segments.push_back({start, start + chord / 3.0f, end - chord / 3.0f, end});
        start = end;
    }

    for (size_t next = 1; next < segments.size(); ++next) {
        const Vec3& before = chords[next - 1];
        const Vec3& after = chords[next];
        // The shorter chord sets the reach, so that a long neighbour cannot throw it into a loop.
        const float reach = std::min(glm::length(before), glm::length(after)) / 3;
        const Vec3 handle = DirectionAtJoint(chords, next) * reach;
        segments[next - 1].endHandle = segments[next].start - WithinRise(handle, before);
        segments[next].startHandle = segments[next].start + WithinRise(handle, after);
    }
    if (segments.size() > 1) {
        // The path does not bend at its two ends.
        segments.front().startHandle = (segments.front().start + segments.front().endHandle) / 2.0f;
        segments.back().endHandle = (segments.back().end + segments.back().startHandle) / 2.0f;
    }
    Measure(measure);
}

void Spline::Measure(const Mat3& measure) {
    constexpr float kStep = 1.0f / kSamplesPerSegment;
    samples.reserve(segments.size() * kSamplesPerSegment);
    double distance = 0;
    for (const Bezier& segment : segments) {
        const auto speedAt = [&](float u) { return glm::length(measure * segment.Velocity(u)); };
        float startSpeed = speedAt(0);
        for (size_t i = 1; i <= kSamplesPerSegment; ++i) {
            const float u = static_cast<float>(i) * kStep;
            const float endSpeed = speedAt(u);
            distance += kStep * (startSpeed + 4 * speedAt(u - kStep / 2) + endSpeed) / 6;  // Simpson's rule
            samples.push_back({static_cast<float>(distance), startSpeed, endSpeed});
            startSpeed = endSpeed;
        }
    }
}

Spline::Place Spline::Locate(float t) const {
    if (t <= 0) return {segments.front(), 0};
    const float distance = t * Length();
    if (!(distance < Length())) return {segments.back(), 1};

    const auto sample = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    const size_t index = static_cast<size_t>(sample - samples.begin());
    const float share = InverseLerp(index == 0 ? 0 : sample[-1].distance, sample->distance, distance);

    // Speed changes linearly over one step, which makes the distance covered a quadratic to solve.
    const float from = sample->startSpeed;
    const float to = sample->endSpeed;
    const float speeds = from + std::sqrt(LerpUnclamped(from * from, to * to, share));
    const float within = speeds > 0 ? share * (from + to) / speeds : share;
    return {segments[index / kSamplesPerSegment],
            (static_cast<float>(index % kSamplesPerSegment) + within) / kSamplesPerSegment};
}

Vec3 Spline::PositionAt(float t) const {
    if (segments.empty()) return origin;
    const Place place = Locate(t);
    return place.segment.Position(place.u);
}

Vec3 Spline::TangentAt(float t) const {
    if (segments.empty()) return Vec3(0);
    const Place place = Locate(t);
    const Vec3 velocity = place.segment.Velocity(place.u);
    if (!IsZero(velocity)) return Normalized(velocity);
    return Normalized(place.segment.Velocity(std::clamp(place.u, kCuspStep, 1 - kCuspStep)));
}

}  // namespace Engine
