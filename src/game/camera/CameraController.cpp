/*
 * Switches views by leaving active only the node of the chosen virtual camera, and shakes by
 * raising the first-person camera's noise until a timed routine silences it.
 */
#include "game/camera/CameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Schema.h"

namespace Game {

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Required("FPSCamera", &CameraController::FPSCamera)
        .Required("TPSCamera", &CameraController::TPSCamera)
        .Required("CameraFollowTarget", &CameraController::CameraFollowTarget)
        .Handler("SwitchtoFPS", &CameraController::SwitchtoFPS)
        .Handler("SwitchtoTPS", &CameraController::SwitchtoTPS);
}

void CameraController::SwitchtoFPS() {
    SwitchTo(*FPSCamera);
}

void CameraController::SwitchtoTPS() {
    SwitchTo(*TPSCamera);
}

void CameraController::SwitchToFollowTarget(Node& target) {
    CameraFollowTarget->lookAt = &target;
    SwitchTo(*CameraFollowTarget);
}

void CameraController::SwitchTo(const VirtualCamera& chosen) {
    for (const auto& camera : {FPSCamera, TPSCamera, CameraFollowTarget})
        camera->GetNode().SetActive(camera == &chosen);
}

void CameraController::ShakeCamera(float time, float amplitudeGain, float frequencyGain) {
    FPSCamera->noise.amplitudeGain = amplitudeGain;
    FPSCamera->noise.frequencyGain = frequencyGain;
    // Without this an older routine would silence the new shake early: of two shakes of 1 second,
    // the second begun at 0.5, the last would end at 1 instead of 1.5.
    stopShakeCor.Stop();
    stopShakeCor = StartRoutine(StopShake(time));
}

Routine CameraController::StopShake(float time) {
    co_await Seconds(time);
    // An amplitude of 0 is enough to still the view; the next shake sets both gains anyway.
    FPSCamera->noise.amplitudeGain = 0;
}

}  // namespace Game
