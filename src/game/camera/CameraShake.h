// Shakes its own node, and leaves it where it was.
#pragma once

#include "game/Prelude.h"

namespace Game {

class CameraShake : public Component {
public:
    float shakeTime = 0.3f;
    Vec3 positionShakeStrength{0.05f, 0.05f, 0};
    Vec3 rotationShakeStrength{2};
    int vibrato = 6;

    void ShakeCamera();
    // Turns only, by `strength` degrees about every axis.
    void ShakeCameraCustom(float seconds, float strength, int swings);

    static void Describe(Schema<CameraShake>& schema);
};

}  // namespace Game
