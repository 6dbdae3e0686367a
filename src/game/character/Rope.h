// Draws the swing's rope: its tip flies from the hand to the hook with a wave in the line, which is then
// pulled straight.
#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Game {

class Rope : public Component {
public:
    static void Describe(Schema<Rope>& schema);

    void StartGrapple(const Vec3& hook, float duration);
    void StopGrapple();

    Ref<Node> hand;
    // The number of points in the line.
    int resolution = 2;
    // How the duration is shared between the throw and the pull.
    float ConnectRatio = 1;
    float PullRatio = 1;
    // The wave along each world axis over the rope's length, its size, and the shape it settles to.
    Curve StartCurve, StartYCurve, StartZCurve;
    float variability = 0;
    Curve EndCurve;

private:
    void OnCreate() override;
    void OnUpdate() override;

    // `flown` is the share of the rope that is out, and `pulled` how far its wave has settled.
    void Draw(float flown, float pulled);
    std::string FindProblem() const;

    Ref<LineRenderer> lineRenderer;
    bool showing = false;
    float time = 0;
    float connectTime = 0;
    float pullTime = 0;
    Vec3 target{};
};

}  // namespace Game
