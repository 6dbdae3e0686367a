/*
 * Finds the two keys around a time and blends them. Euler angles become a quaternion only after
 * blending, so keys at 0 and 360 degrees pass through 180 instead of standing still.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace Engine {
namespace {

Vec4 Interpolate(const Track& track, float time) {
    const auto& keys = track.keys;
    if (time >= keys.back().time) return keys.back().value;
    if (time < keys.front().time || keys.size() == 1) return keys.front().value;

    // Exported keys are evenly spaced, so the guess is right or next to it.
    const float share = InverseLerp(keys.front().time, keys.back().time, time);
    // Capped so that `index + 1` exists. With keys at 0, 3 and 4, time 2 guesses index 1, and the
    // first loop steps back to 0.
    size_t index =
        std::min(static_cast<size_t>(share * static_cast<float>(keys.size() - 1)), keys.size() - 2);
    while (keys[index].time > time) --index;
    while (keys[index + 1].time <= time) ++index;

    const Track::Key& from = keys[index];
    const Track::Key& to = keys[index + 1];
    if (track.stepped) return from.value;
    // The loops leave `time` before `to` and not before `from`, so the divisor is above 0.
    float t = (time - from.time) / (to.time - from.time);
    if (to.ease != Ease::Linear) t = Eased(to.ease, t);
    const bool quaternions = track.property.kind == AnimatedProperty::Kind::Rotation && !track.euler;
    return quaternions ? MixRotations(from.value, to.value, t) : LerpUnclamped(from.value, to.value, t);
}

}  // namespace

Vec4 Track::Sample(float time) const {
    const Vec4 value = Interpolate(*this, time);
    return euler ? AsKeyValue(FromEuler(Vec3(value))) : value;
}

}  // namespace Engine
