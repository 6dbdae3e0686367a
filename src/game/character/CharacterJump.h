// Carries the character along an arc to a landing point, turning it towards the leg after.
#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Game {

class CheckPoint;

class CharacterJump : public Component {
public:
    static void Describe(Schema<CharacterJump>& schema);

    void JumpTo(const Vec3& position);
    // Lands, and completes the checkpoint.
    void Stop();
    // Gives up the jump without a landing.
    void Cancel() { jumping = false; }

    // The height over the jump's progress, scaled by `jumpHeight`, whose y is set by each jump's length.
    Curve curve;
    Vec3 jumpHeight{};
    // Along the straight line to the landing point.
    float speed = 1;

private:
    void OnUpdate() override { Jumping(); }

    void Jumping();

    bool jumping = false;
    uint64_t startFrame = 0;
    float time = 0;
    float jumpTime = 0;
    Vec3 startPos{};
    Vec3 jumpTarget{};
    Vec3 movementDirection{};
    Quat startRotate = kNoRotation;
    Ref<CheckPoint> nextPoint;
};

}  // namespace Game
