// Runs the character in a straight line to a point, and completes the checkpoint there.
#pragma once

#include "game/Prelude.h"

namespace Game {

class CharacterMovement : public Component {
public:
    static void Describe(Schema<CharacterMovement>& schema);

    void MoveTo(const Vec3& point);
    // Goes over to running, but only from standing or dashing.
    void PlayAnimation();
    virtual void Stop();
    float GetRealSpeed() const;
    void SetSpeed(float value) { speed = value; }

    // 0 switches the mover off. Enemies lead the player by this speed.
    float speed = 0;
    // How much of the remaining turn is made in a second.
    float rotationSpeed = 0;
    // Added to `speed`.
    float tempSpeed = 0;

protected:
    void SetOut(const Vec3& point);
    // The direction to turn towards.
    virtual Vec3 Facing() const { return movementDirection; }

    // Zero when idle.
    Vec3 movementDirection{};
    Vec3 target{};

private:
    void OnUpdate() override;

    bool IsMoving() const { return speed != 0 && !IsZero(movementDirection); }
    void Move();
    void RotateToMoveDirection();
    void SetMovementDirection(const Vec3& direction) { movementDirection = Normalized(direction); }
    Routine CompleteNextFrame();
};

}  // namespace Game
