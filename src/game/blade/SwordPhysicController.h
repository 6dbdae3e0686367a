// A blade panel with inertia: drags push the aim target, which then coasts to rest. It moves a blade but
// cannot feed a slasher.
#pragma once

#include "game/blade/SwordRig.h"

namespace Game {

class SwordPhysicController : public SwordRig {
public:
    void InputHandle(const PointerEvent& eventData);
    // A drag's movement as a change of velocity: `speed` for the whole width of the screen.
    Vec2 GetOffset(const PointerEvent& eventData) const;

    // Of the aim target.
    Vec3 targetVelocity{};

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent&) override { StartPlayIfPaused(); }
    void OnDrag(const PointerEvent& eventData) override { InputHandle(eventData); }
};

}  // namespace Game
