/*
 * Runs one punch at a time through events. HitClick aims a fist and starts its clip, HandAttack
 * switches that fist's collider on, HandBack switches both off, and HandFinish allows the next
 * punch. HandTrigger brings the collider that was touched, which is hurt if its body has Health
 * and otherwise just knocked away. The events are heard only while the component is enabled, and
 * `atkLeftHand` and `atkDirection` carry the punch from one event to the next.
 */
#include "game/character/HandAttack.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/bullet/SplineBullet.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/KnockLoose.h"
#include "game/flow/Constant.h"

namespace Game {

namespace {

constexpr float kPunchDamage = 1000;
// A target left with no more than this is sent flying.
constexpr float kKnockAwayHealth = 100;
constexpr float kImpulseOnLiving = 1000;
constexpr float kImpulseOnThings = 500;

void Stretch(LineRenderer& rope, const Node& model) {
    // Both ends are rewritten in late update, so the rope keeps up with the moving hand.
    rope.points = {rope.GetNode().Position(), model.Position()};
}

}  // namespace

void HandAttack::Describe(Schema<HandAttack>& schema) {
    schema.Required("handLAnimator", &HandAttack::handLAnimator)
        .Required("handRAnimator", &HandAttack::handRAnimator)
        .Required("handLModel", &HandAttack::handLModel)
        .Required("handRModel", &HandAttack::handRModel)
        .Required("handL", &HandAttack::handL)
        .Required("handR", &HandAttack::handR)
        .Required("ropeL", &HandAttack::ropeL)
        .Required("ropeR", &HandAttack::ropeR)
        .Field("targetTags", &HandAttack::targetTags);
}

void HandAttack::OnEnable() {
    // The hands may have been put away in the middle of a punch, before HandFinish came. Without
    // this reset the next taps would be ignored.
    canAttack = true;
    OnHandBack();
    EventCenter::RegisterEvent<&HandAttack::OnAction>(EventName::HitClick, *this);
    EventCenter::RegisterEvent<&HandAttack::OnFinishAttack>(EventName::HandFinish, *this);
    EventCenter::RegisterEvent<&HandAttack::OnHandAttack>(EventName::HandAttack, *this);
    EventCenter::RegisterEvent<&HandAttack::OnHandBack>(EventName::HandBack, *this);
    EventCenter::RegisterEvent<&HandAttack::OnHandTrigger>(EventName::HandTrigger, *this);
}

void HandAttack::OnDisable() {
    EventCenter::UnregisterEvent<&HandAttack::OnAction>(EventName::HitClick, *this);
    EventCenter::UnregisterEvent<&HandAttack::OnFinishAttack>(EventName::HandFinish, *this);
    EventCenter::UnregisterEvent<&HandAttack::OnHandAttack>(EventName::HandAttack, *this);
    EventCenter::UnregisterEvent<&HandAttack::OnHandBack>(EventName::HandBack, *this);
    EventCenter::UnregisterEvent<&HandAttack::OnHandTrigger>(EventName::HandTrigger, *this);
}

void HandAttack::OnLateUpdate() {
    Stretch(*ropeL, *handLModel);
    Stretch(*ropeR, *handRModel);
}

void HandAttack::OnAction(EventName, const Payload& data) {
    // Taps during a punch are dropped, not queued.
    if (!canAttack) return;
    canAttack = false;
    OnHandBack();

    const Vec3 point = data.At<RaycastHit>(Payload::kHitInfo).point;
    Node& hand = atkLeftHand ? *handL : *handR;
    hand.LookAt(point);
    // Kept for the blow, which pushes along the aimed line wherever the fist is when it touches.
    atkDirection = Normalized(point - hand.Position());
    Slave::CrossFadeAnimation(atkLeftHand ? *handLAnimator : *handRAnimator, "Attack",
                              Constant::SoftTransitionTime);
    // Flipped at once, so the later events read it the other way round. It starts false: the right
    // hand punches, the flag becomes true, and OnHandAttack then picks `handR`.
    atkLeftHand = !atkLeftHand;
}

void HandAttack::OnHandAttack() {
    (atkLeftHand ? handR : handL)->Require<Collider>().SetEnabled(true);
}

void HandAttack::OnHandBack() {
    // Both are switched off, so it doesn't matter which hand is out or whether the flag has
    // flipped.
    handL->Require<Collider>().SetEnabled(false);
    handR->Require<Collider>().SetEnabled(false);
}

void HandAttack::OnFinishAttack() {
    canAttack = true;
    // Undoes the LookAt that aimed the pivot. The idle hand is already at rest or is put there
    // too.
    handL->SetLocalRotation(kNoRotation);
    handR->SetLocalRotation(kNoRotation);
}

void HandAttack::OnHandTrigger(EventName, const Payload& data) {
    const auto* entering = data.Find<Ref<Collider>>(Payload::kCollider);
    Collider* collider = entering ? entering->Get() : nullptr;
    const RigidBody* body = collider ? collider->AttachedBody() : nullptr;
    // Colliders without a body, and bodies whose tag is not listed, are passed over without damage
    // or effect.
    if (!body || !Lists(targetTags, body->GetNode().tag)) return;

    // The contact is taken as the point of the collider nearest to the punching fist's model.
    const Vec3 point = collider->ClosestPoint((atkLeftHand ? handRModel : handLModel)->Position());
    if (Health* health = body->GetNode().Get<Health>()) {
        PunchLiving(*collider, *health, point);
    } else {
        PunchThing(*collider);
    }
    Slave::Inst->PlayHandHitFX(point);
}

void HandAttack::PunchLiving(Collider& collider, Health& health, const Vec3& point) {
    // Damage comes first because the health left decides the rest: with 50 left the target flies
    // off, with 200 it stays where it is.
    health.TakeDame(kPunchDamage);
    if (health.value > kKnockAwayHealth) return;
    // Pushed at the point of contact and not at the centre, so an off-centre hit also spins the
    // body.
    KnockLoose(collider).AddImpulseAt(atkDirection * kImpulseOnLiving, point);
    if (Enemy* enemy = health.GetNode().Get<Enemy>()) enemy->SendFlying();
}

void HandAttack::PunchThing(Collider& collider) {
    RigidBody& body = KnockLoose(collider);
    body.AddImpulse(atkDirection * kImpulseOnThings);

    Node& node = body.GetNode();
    Bullet* bullet = node.Get<Bullet>();
    // Other things are only pushed. A bullet is also released from its slowdown.
    if (node.tag != Constant::TagBullet || !bullet) return;
    bullet->StopSlow();
    // A spline bullet is removed outright, and comes last because the node is used up to here.
    if (node.Get<SplineBullet>()) node.Destroy();
}

}  // namespace Game
