/*
 * Turns a HitClick event into a flying bullet. OnAction filters the hit by tag, the hit overload
 * of Throw respects the cooldown and plays the animation, and the direction overload announces the
 * throw, spawns the bullet and restarts the cooldown. The subscription lasts while the component
 * is enabled.
 */
#include "game/character/ThrowBehaviour.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/bullet/Bullet.h"
#include "game/character/Character.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kThrowSpeed = 3;

}  // namespace

void ThrowBehaviour::Describe(Schema<ThrowBehaviour>& schema) {
    schema.Required("shurikenPrefab", &ThrowBehaviour::shurikenPrefab)
        .Check([](const ThrowBehaviour& thrower) {
            return Bullet::FindTemplateProblem(*thrower.shurikenPrefab);
        });
}

void ThrowBehaviour::OnEnable() {
    EventCenter::RegisterEvent<&ThrowBehaviour::OnAction>(EventName::HitClick, *this);
}

void ThrowBehaviour::OnDisable() {
    EventCenter::UnregisterEvent<&ThrowBehaviour::OnAction>(EventName::HitClick, *this);
}

void ThrowBehaviour::OnUpdate() {
    // May end a little below 0, which Throw also counts as ready.
    if (coolDown > 0) coolDown -= Time::Delta();
}

void ThrowBehaviour::OnAction(EventName, const Payload& data) {
    const auto& hit = data.At<RaycastHit>(Payload::kHitInfo);
    // A collider can sit on a different node from its body. The body's node decides when there is
    // one.
    const RigidBody* body = hit.collider->AttachedBody();
    const Node& struck = body ? body->GetNode() : hit.collider->GetNode();
    if (struck.tag == Constant::TagActive) Throw(hit);
}

void ThrowBehaviour::Throw(const RaycastHit& hit) {
    if (coolDown > 0) return;
    Player().CrossFade("Shuriken", Constant::TransitionTime);
    // Measured from the point where the bullet spawns, so that its line leads through the tapped
    // point.
    Throw(Normalized(hit.point - GetNode().Position()));
}

void ThrowBehaviour::Throw(const Vec3& direction) {
    EventCenter::TriggerEvent(EventName::MainThrowShuriken);
    Bullet::Spawn(*shurikenPrefab, GetNode().Position()).SetMove(direction, kThrowSpeed);
    // Set in this overload, so that a direct throw, which ignores the cooldown itself, still
    // delays the next tapped one.
    coolDown = COOL_DOWN;
}

}  // namespace Game
