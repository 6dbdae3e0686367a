/*
 * Animates a line between the hand and a hook in two timed phases. StartGrapple fixes the hook and
 * splits the duration, OnUpdate advances the clock and picks the phase, and Draw recomputes the
 * points from the hand's present position. When both phases are over the line is emptied.
 */
#include "game/character/Rope.h"

#include "engine/content/Schema.h"
#include "engine/render/LineRenderer.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

// The wave settles in the first third of the pull.
constexpr float kSettleRate = 3;
constexpr int kMostPoints = 1000;

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
    schema.Required("hand", &Rope::hand)
        .Field("resolution", &Rope::resolution)
        .Field("ConnectRatio", &Rope::ConnectRatio)
        .Field("PullRatio", &Rope::PullRatio)
        .Field("variability", &Rope::variability)
        .Field("StartCurve", &Rope::StartCurve)
        .Field("StartYCurve", &Rope::StartYCurve)
        .Field("StartZCurve", &Rope::StartZCurve)
        .Field("EndCurve", &Rope::EndCurve)
        .Check(&Rope::FindProblem);
}

std::string Rope::FindProblem() const {
    // Draw divides by resolution - 1, so a single point would divide by zero.
    if (resolution < 2 || resolution > kMostPoints)
        return "expected a resolution from 2 to " + std::to_string(kMostPoints);
    // StartGrapple divides by this sum.
    return ConnectRatio + PullRatio > 0 ? "" : "expected a ConnectRatio or a PullRatio above 0";
}

void Rope::OnCreate() {
    lineRenderer = &GetNode().Require<LineRenderer>();
}

void Rope::StartGrapple(const Vec3& hook, float duration) {
    showing = true;
    time = 0;
    target = hook;
    // With ratios of 1 and 3 and a duration of 2, the throw takes 0.5 s and the pull 1.5 s.
    connectTime = ConnectRatio * duration / (ConnectRatio + PullRatio);
    pullTime = PullRatio * duration / (ConnectRatio + PullRatio);
    // Draw writes through at(), so the list must have its full length before the first update.
    lineRenderer->points.assign(resolution, hand->Position());
    Player().CrossFade(Constant::StateRopeThrow, Constant::TransitionTime);
}

void Rope::StopGrapple() {
    showing = false;
    lineRenderer->points.clear();
}

void Rope::OnUpdate() {
    if (!showing) return;
    time += Time::Delta();
    // A phase whose ratio is 0 has no time and is skipped, which also keeps that zero out of the
    // division.
    if (connectTime > 0 && time <= connectTime) {
        Draw(time / connectTime, 0);
    } else if (pullTime > 0 && time <= connectTime + pullTime) {
        // With a pullTime of 1.5, 0.25 s into the pull gives 0.25 * 3 / 1.5 = 0.5, and from 0.5 s
        // on the clamp holds it at 1.
        Draw(1, Clamp01((time - connectTime) * kSettleRate / pullTime));
    } else {
        StopGrapple();
    }
}

void Rope::Draw(float flown, float pulled) {
    const Vec3 start = hand->Position();
    const Vec3 tip = Lerp(start, target, flown);
    for (int i = 0; i < resolution; ++i) {
        // The share `flown` enters twice, here and through the tip. Before the wave is added, the
        // last point thus lies at its square: a quarter of the way at 0.5.
        const float along = flown * static_cast<float>(i) / static_cast<float>(resolution - 1);
        const Vec3 wave{StartCurve.Evaluate(along), StartYCurve.Evaluate(along), StartZCurve.Evaluate(along)};
        const Vec3 offset = Lerp(wave, Vec3(EndCurve.Evaluate(along)), pulled);
        lineRenderer->points.at(i) = Lerp(start, tip, along) + offset * variability;
    }
}

}  // namespace Game
