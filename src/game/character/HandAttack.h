// The hand power-up: each tap sends the left or the right fist, by turns, towards the tapped point, and
// what the fist touches is hurt and knocked away.
#pragma once

#include "game/Tags.h"
#include "game/flow/EventCenter.h"

namespace Game {

class Health;

class HandAttack : public Component {
public:
    static void Describe(Schema<HandAttack>& schema);

    Ref<Animator> handLAnimator, handRAnimator;
    Ref<Node> handLModel, handRModel;
    // The pivots that turn towards the target. Each carries its hand's collider.
    Ref<Node> handL, handR;
    // Stretched from their own position to the models.
    Ref<LineRenderer> ropeL, ropeR;
    // The tags of the bodies that a punch affects.
    Tags targetTags;

    bool canAttack = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnAction(EventName, const Payload& data);
    void OnHandAttack();
    void OnHandBack();
    void OnFinishAttack();
    void OnHandTrigger(EventName, const Payload& data);
    void PunchLiving(Collider& collider, Health& health, const Vec3& point);
    void PunchThing(Collider& collider);

    Vec3 atkDirection{};
    // The hand that punches next, so the one that is punching is the other.
    bool atkLeftHand = false;
};

}  // namespace Game
