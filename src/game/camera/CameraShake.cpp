/*
 * Shakes the node with tweens, either from the described fields or from a caller's values.
 */
#include "game/camera/CameraShake.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"

namespace Game {

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("shakeTime", &CameraShake::shakeTime)
        .Field("positionShakeStrength", &CameraShake::positionShakeStrength)
        .Field("rotationShakeStrength", &CameraShake::rotationShakeStrength)
        .Field("vibrato", &CameraShake::vibrato)
        .Handler("ShakeCamera", &CameraShake::ShakeCamera);
}

void CameraShake::ShakeCamera() {
    // Brings a shake still running to its end first, so that the new one starts from the rest pose
    // and not from a displaced one.
    Tweens::CompleteWithoutCallbacks(GetNode());
    Tweens::ShakePosition(GetNode(), shakeTime, {positionShakeStrength, vibrato});
    Tweens::ShakeRotation(GetNode(), shakeTime, {rotationShakeStrength, vibrato});
}

void CameraShake::ShakeCameraCustom(float seconds, float strength, int swings) {
    Tweens::CompleteWithoutCallbacks(GetNode());
    Tweens::ShakeRotation(GetNode(), seconds, {Vec3(strength), swings});
}

}  // namespace Game
