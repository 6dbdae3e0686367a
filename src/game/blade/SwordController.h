// The blade panel: a press puts the blade under the finger, drags then move its aim point inside a
// rectangle, and the blade follows it. When the finger lifts, the blade finishes its stroke and goes back to
// rest. The first touch starts the run.
#pragma once

#include "game/blade/SwordRig.h"

#include <optional>

namespace Game {

class SwordController : public SwordRig, public PressHandler {
public:
    static void Describe(Schema<SwordController>& schema);

    void InputHandle(const PointerEvent& eventData);
    void LoadOriSword() override;
    // A drag's movement in the aim point's units: `speed` of them to the inch.
    Vec2 GetOffset(const PointerEvent& eventData) const;
    // From the finger's first move after a press until the stroke has followed through. Only then does the
    // blade strike: not at rest, not where a press has just put it, and not on its way back.
    bool IsStriking() const { return phase == Phase::Drawn || phase == Phase::FollowingThrough; }
    // A dead runner's blade hangs still.
    static bool CanSwing();

    // Half the size of the rectangle.
    float rangeMoveX = 0.6f;
    float rangeMoveY = 0.6f;
    // Towards the lower right corner of the rectangle the blade points almost away from the eye and hides
    // behind the fist. There it looks at a point moved by this much, in the rectangle's units, so that it
    // shows its length. The shift grows from nothing along the rectangle's middle lines to all of it at the
    // corner; in the other quarters there is none.
    Vec2 cornerTurn{};
    // How far before the grip, along the rectangle's normal, a press points the blade at what is under the
    // finger: about where the blade meets what comes at it.
    float pressReach = 1.4f;
    // Of the aim target. Its length is the speed of the blade.
    Vec3 velocity{};
    // The aim point, towards which the aim target is smoothed.
    Vec3 targetVelocity{};

private:
    enum class Phase { AtRest, Placed, Drawn, FollowingThrough, Returning };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override { InputHandle(eventData); }
    void OnPointerUp(const PointerEvent&) override;
    void ReturnToRest();
    float LowerRightShare() const;
    // Where in the rectangle the blade points through what is under this screen point at `pressReach`.
    std::optional<Vec2> AimUnder(const Vec2& screenPoint) const;

    Phase phase = Phase::AtRest;
    // Of the follow-through, in scaled seconds.
    float followThroughLeft = 0;
};

}  // namespace Game
