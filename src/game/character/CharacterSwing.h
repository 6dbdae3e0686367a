// The rope swing. The character hops off the edge in slowed time while a prompt marks the hook; a tap in
// time throws the rope and swings it to the landing point, and without one it falls.
#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Game {

class CheckPoint;
class Rope;

class CharacterSwing : public Component {
public:
    static void Describe(Schema<CharacterSwing>& schema);

    void StartSwing(Node& anchor, const Vec3& landingPoint);
    // The catch.
    void OnHitHook();
    void StartGlapple();
    // Gives up the swing and its time-out, without a fall or a landing.
    void Cancel();

    Ref<Rope> rope;
    // How long the hop lasts.
    float jumpTime = 1;
    float speed = 1;
    // Over the progress of the hop and of the swing: the share of the way to the landing point, and
    // the height as a share of the hook's (of half that, for the hop).
    Curve preGrappleXCurve, preGrappleYCurve;
    Curve xCurve, yCurve;

private:
    void OnUpdate() override;

    // Moves `time` on and returns the progress through a phase of this length.
    float Advance(float duration);
    void Hop();
    void Swing();
    void CantConnect();
    void StopSwing();

    bool moving = false;
    bool connected = false;
    float time = 0;
    // How long the swing after the catch lasts.
    float gapJamTime = 0;
    Vec3 startPos{};
    Vec3 dropPos{};
    Vec3 maxY{};
    Vec3 movementDirection{};
    Ref<Node> target;
    Ref<CheckPoint> nextPoint;
    RoutineHandle timeOut;
};

}  // namespace Game
