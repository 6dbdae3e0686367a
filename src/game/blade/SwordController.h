// The blade panel: drags move an aim point inside a rectangle, and the blade follows it. When the finger
// lifts, the blade goes back to rest. The first touch starts the run.
#pragma once

#include "game/blade/SwordRig.h"

namespace Game {

class SwordController : public SwordRig, public PressHandler {
public:
    static void Describe(Schema<SwordController>& schema);

    void InputHandle(const PointerEvent& eventData);
    void LoadOriSword() override;
    // A drag's movement in the aim point's units: `speed` of them to the inch.
    Vec2 GetOffset(const PointerEvent& eventData) const;
    // From the lifting of the finger until the blade is back at rest or the next drag. A blade on its way
    // back is not a stroke.
    bool IsReturning() const { return isReturning; }

    // Half the size of the rectangle.
    float rangeMoveX = 0.6f;
    float rangeMoveY = 0.6f;
    // Towards the lower right corner of the rectangle the blade points almost away from the eye and hides
    // behind the fist. There it looks at a point moved by this much, in the rectangle's units, so that it
    // shows its length. The shift grows from nothing along the rectangle's middle lines to all of it at the
    // corner; in the other quarters there is none.
    Vec2 cornerTurn{};
    // Of the aim target. Its length is the speed of the blade.
    Vec3 velocity{};
    // The aim point, towards which the aim target is smoothed.
    Vec3 targetVelocity{};

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { StartPlayIfPaused(); }
    void OnDrag(const PointerEvent& eventData) override { InputHandle(eventData); }
    void OnEndDrag(const PointerEvent&) override;
    float LowerRightShare() const;

    bool isReturning = false;
};

}  // namespace Game
