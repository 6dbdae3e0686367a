// A fast straight move that turns early towards the leg after it.
#pragma once

#include "game/character/CharacterMovement.h"

namespace Game {

class CharacterDash : public CharacterMovement {
public:
    void MoveTo(const Vec3& point);
    void Stop() override;

private:
    Vec3 Facing() const override;

    // The facing for the last stretch.
    Vec3 rotateDir{};
};

}  // namespace Game
