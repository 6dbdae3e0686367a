/*
 * Flies a shot each frame and settles what it touches. SetMove gives the direction and speed
 * without which the shot hangs still; each update then moves it, turns it and, near the player,
 * slows both the shot and the run. Trigger contacts are sorted by the tag lists into hits,
 * headshots and breaks. StopSlow also runs on destruction, so a shot that is gone does not leave
 * the run slowed.
 */
#include "game/bullet/Bullet.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/blade/DynamicSlasher.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/character/SplinePathMove.h"
#include "game/effects/Slave.h"
#include "game/enemy/KnockLoose.h"
#include "game/flow/Constant.h"
#include "game/level/ActionController.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

// Multiplied by the frame time, this is the share of the remaining turn made in a frame: a third
// at 60 frames a second.
constexpr float kTurnRate = 20;
// How far ahead of the shot its hit splashes.
constexpr float kSplashDepth = 0.5f;

}  // namespace

void Bullet::Describe(Schema<Bullet>& schema) {
    schema.Field("oriSpeed", &Bullet::oriSpeed)
        .Field("slowRatio", &Bullet::slowRatio)
        .Field("rangeSlow", &Bullet::rangeSlow)
        .Field("targetTag", &Bullet::targetTag)
        .Field("targetHeadTag", &Bullet::targetHeadTag)
        .Field("breakTag", &Bullet::breakTag)
        .Field("damage", &Bullet::damage)
        .Field("headshotDamage", &Bullet::headshotDamage)
        .Field("curve", &Bullet::curve)
        .Handler("StopSlow", &Bullet::StopSlow);
}

Bullet& Bullet::Spawn(const Prefab& original, const Vec3& position) {
    Node& map = LevelManager::Inst->currentMap->GetNode();
    // Placed before it comes to life, so that it is not swept there from the map's origin.
    std::unique_ptr<Node> copy = original.Copy();
    copy->SetLocalPosition(map.InverseTransformPoint(position));
    return Node::Spawn(std::move(copy), &map).Require<Bullet>();
}

std::string Bullet::FindTemplateProblem(const Prefab& original) {
    // Matches the Require in Spawn, which looks for the component on the root node of the copy.
    return original.Root().Get<Bullet>() ? "" : "expected a Bullet on " + original.AssetPath();
}

void Bullet::OnCreate() {
    mainMove = Player().actionController->splinePathMove;
}

void Bullet::SetMove(const Vec3& direction, float) {
    movementDirection = direction;
    canSlow = true;
    speed = oriSpeed;
}

void Bullet::StopSlow() {
    canSlow = false;
    if (mainMove) mainMove->tempSpeed = 0;
    speed = oriSpeed;
}

void Bullet::OnUpdate() {
    Moving();
    Turn();
    SlowWhenNear();
}

void Bullet::Moving() {
    if (IsFlying()) GetNode().Translate(movementDirection * speed * Time::Delta());
}

void Bullet::Turn() {
    if (!IsFlying()) return;
    GetNode().SetRotation(
        Slerp(GetNode().Rotation(), LookRotation(movementDirection), Time::Delta() * kTurnRate));
}

void Bullet::SlowWhenNear() {
    if (!canSlow || !Lists(targetTag, Constant::TagPlayer)) return;
    if (glm::distance(GetNode().Position(), Player().GetNode().Position()) >
        Constant::Default_Range + rangeSlow)
        return;
    mainMove->tempSpeed = -slowRatio * mainMove->speed;
    // Taken from oriSpeed and not from the current speed, so repeating it each frame does not
    // compound: with a slowRatio of 0.7 and an oriSpeed of 10, the shot stays at 3. Moving out of
    // range undoes nothing; StopSlow does.
    speed = (1 - slowRatio) * oriSpeed;
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (IsKnockedLoose(GetNode())) return;
    const std::string& tag = other.GetNode().tag;
    // The lists are tested one by one, so a tag that stands in two of them triggers both outcomes.
    if (Lists(targetTag, tag)) OnHitTarget(other, false);
    if (Lists(targetHeadTag, tag)) OnHitTarget(other, true);
    if (Lists(breakTag, tag)) Break();
}

void Bullet::OnHitTarget(Collider& other, bool isHeadshot) {
    // The lines below still use the node, so they rely on Destroy leaving it usable until this
    // call ends.
    GetNode().Destroy();
    Slave::Inst->PlayBloodFX(GetNode().Position() + movementDirection * kSplashDepth);
    GetHurt(other, isHeadshot);
    if (OnTrigger) OnTrigger(other.GetNode());
}

void Bullet::GetHurt(Collider& other, bool isHeadshot) {
    const RigidBody* body = other.AttachedBody();
    // A collider without a body, or a body without Health, takes no damage here, yet the shot is
    // still spent.
    Health* health = body ? body->GetNode().Get<Health>() : nullptr;
    if (health) health->TakeDame(isHeadshot ? headshotDamage : damage);
}

void Bullet::Break() {
    if (auto* target = GetNode().GetInChildren<MeshTarget>())
        Player().slashBehaviour->Slash(kUp, *target, GetNode().Position());
}

}  // namespace Game
