// Chooses which of the three virtual cameras drives the real one, and shakes the first-person view.
#pragma once

#include "game/Prelude.h"

namespace Game {

class CameraController : public Component {
public:
    static void Describe(Schema<CameraController>& schema);

    void SwitchtoFPS();
    void SwitchtoTPS();
    void SwitchToFollowTarget(Node& target);
    // A new shake replaces the end of the one before.
    void ShakeCamera(float time, float amplitudeGain, float frequencyGain);
    void ShakeForLanding() { ShakeCamera(0.3f, 1, 0.1f); }

    Ref<VirtualCamera> FPSCamera;
    Ref<VirtualCamera> TPSCamera;
    Ref<VirtualCamera> CameraFollowTarget;

private:
    void SwitchTo(const VirtualCamera& chosen);
    Routine StopShake(float time);

    RoutineHandle stopShakeCor;
};

}  // namespace Game
