/*
 * Chooses the slopes of curve keys and evaluates the cubic between two of them. `Evaluate` finds
 * its pair by binary search, which is why keys must be in order of time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Constant(float value) {
    return Curve({{0, value, 0, 0}});
}

Curve Curve::Linear(float fromValue, float toValue) {
    return Through({{0, fromValue}, {1, toValue}});
}

Curve Curve::Through(const std::vector<Vec2>& points) {
    const auto chord = [&](size_t i) {
        const Vec2 step = points[i + 1] - points[i];
        // Points that do not advance in time count as level, which avoids a division by zero.
        return step.x > 0 ? step.y / step.x : 0;
    };
    std::vector<Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        float slope = 0;
        if (points.size() > 1) {
            // An end point has one neighbour and uses that chord twice: for a slope of 2, 2 * 2 *
            // 2 / (2 + 2) is 2 again, so two points give a line.
            const float before = chord(i > 0 ? i - 1 : i);
            const float after = chord(i + 1 < points.size() ? i : i - 1);
            // The harmonic mean keeps the curve between neighbouring points; a peak stays level.
            if (before * after > 0) slope = 2 * before * after / (before + after);
        }
        keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN ends here too.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The returns above leave a key on each side, with `a.time <= time < b.time`, so `span` is
    // above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - u * span * b.inSlope);
}

}  // namespace Engine
