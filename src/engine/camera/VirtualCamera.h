// A point of view that the `CameraDirector` can give to the real camera. The one most recently
// activated is used.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

struct CameraView {
    Vec3 position{};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
};

// Perlin noise on the view. Every shake sets off from rest, in the direction of the amplitudes' signs.
// The defaults make a landing's thump at a frequency gain of 0.1: down and back up in 0.3 seconds.
struct CameraNoise {
    // Nothing shakes at 0.
    float amplitudeGain = 0;
    float frequencyGain = 1;

    Vec3 positionAmplitude{0.005f, -0.03f, 0};
    Vec3 rotationAmplitude{2.4f, 0.3f, 0.7f};
    // Swings a second at a frequency gain of 1.
    float frequency = 66;

    static void Describe(Schema<CameraNoise>& schema);
};

class VirtualCamera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 75;
    // When set, the view turns to this node's position plus the world offset.
    Ref<Node> lookAt;
    Vec3 lookAtOffset{};
    CameraNoise noise;

    CameraView View() const;

    static void Describe(Schema<VirtualCamera>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;

    void AdvanceNoise(float seconds);

    float noisePhase = 0;
    // Follows the amplitude gain, but dies away where that drops, so the view does not snap back.
    float shownGain = 0;
};

}  // namespace Engine
