/*
 * Turns linear progress into eased progress. Sine, Quad, Cubic and Back are written once, in their
 * slow-start form, and Out and InOut mirror them; elastic and bounce have formulas of their own.
 * Eased picks the curve and pins both ends.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Engine {
namespace {

// Goes a tenth of the way backwards before it sets off.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticDecay = 10;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Negative until `t` reaches 1.70158 / 2.70158, about 0.63.
float Back(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// The curve at half size, then its mirror image: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    constexpr float kFalls = 1 + 1 + 0.5f + 0.25f;
    float sinceApex = t * kFalls;
    float halfLength = 1;
    // Each pass moves on to the next arc, measured from its apex: `t` = 0.5 gives 1.375, then
    // -0.125 with a half length of 0.5, so about 0.766. The lower limit keeps rounding near the
    // end from starting a fourth bounce.
    while (sinceApex > halfLength && halfLength > 0.125f) {
        sinceApex -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - Quad(halfLength) + Quad(sinceApex);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Left to its formula, OutElastic would end near 1.0005.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic:
            return 1 - std::exp2(-kElasticDecay * t) * std::cos(2 * kPi * t / kElasticPeriod);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace Engine
