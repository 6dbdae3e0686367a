// Turns its node towards a target at a steady speed, and back again when it lets go.
#pragma once

#include "game/Prelude.h"

namespace Game {

class SmoothLookAt : public Component {
public:
    // Degrees a second.
    float rotationSpeed = 30;
    Ref<Node> target;

    void LookAt(Node* newTarget, float rotateSpeed);
    void StopLookTarget();

    static void Describe(Schema<SmoothLookAt>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine TurnBack();

    Quat oriRotation = kNoRotation;
};

}  // namespace Game
