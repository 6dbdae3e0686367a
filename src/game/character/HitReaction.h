// Makes a blow on the runner read at once: the view jolts, the blow bursts before the eyes and the screen
// flashes. A killing blow also throws the view back a step, and while the runner lies dead the view is
// kept out of every enemy's and every prop's body, whatever the enemies or the fall do. The runner itself
// stays where it fell.
#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Game {

class HitReaction : public Component {
public:
    static void Describe(Schema<HitReaction>& schema);

    // After every blow that the runner takes; those after the killing blow are not felt.
    void Struck();

    // How far, and for how many seconds, a killing blow throws the view back.
    float recoil = 0.35f;
    float recoilTime = 0.3f;
    // The least gap between the eye and the box round an enemy's body.
    float clearance = 0.12f;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Routine Recoil();
    // Where the blow came from: the nearest shot aimed at the runner or the nearest enemy, if one is near.
    std::optional<Vec3> FindBlowSource() const;
    // The way that the runner came, which is clear. An eye that a body has engulfed may be past its middle.
    Vec3 Backwards() const;

    // The eye's place on the runner, and how far it is held back from there.
    Vec3 eyePlace{};
    float recoiled = 0;
    float backedOff = 0;
    // From the killing blow until the runner lives again.
    bool fallen = false;
};

}  // namespace Game
