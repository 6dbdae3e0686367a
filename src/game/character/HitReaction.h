// Makes a blow on the runner read at once: the view jolts, the blow bursts before the eyes and the screen
// flashes. A killing blow also throws the runner back a step, and while the runner lies dead the view is
// kept out of every enemy's body, whatever the enemies or the fall do.
#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Game {

class HitReaction : public Component {
public:
    static void Describe(Schema<HitReaction>& schema);

    // After every blow that the runner takes.
    void Struck();

    // How far, and for how many seconds, a blow throws the runner back.
    float recoil = 0.35f;
    float recoilTime = 0.3f;
    // The least gap between the eye and the box round an enemy's body.
    float clearance = 0.12f;

private:
    void OnLateUpdate() override;

    Routine Recoil(Vec3 offset);
    // Where the blow came from: the nearest shot aimed at the runner or the nearest enemy, if one is near.
    std::optional<Vec3> FindBlowSource() const;
    // The way that the runner came, which is clear. An eye that a body has engulfed may be past its middle.
    Vec3 Backwards() const;
    void KeepEyeOutOfBodies();
};

}  // namespace Game
