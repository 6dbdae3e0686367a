#include "game/character/HitReaction.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "game/bullet/Bullet.h"
#include "game/camera/CameraController.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitFlash.h"

namespace Game {

namespace {

// A blow comes from something this near the runner's middle; a shot is spent in the frame in which it
// hits, an enemy strikes at arm's length.
constexpr float kBlowReach = 1.6f;
// The burst is drawn this far before the eye, towards the blow.
constexpr float kBurstDistance = 0.3f;
// A jolt, stronger and quicker than a landing's thump.
constexpr float kShakeTime = 0.4f;
constexpr float kShakeAmplitude = 2.5f;
constexpr float kShakeFrequency = 0.3f;
// Steps in which the eye backs out of a body; a body is never wider than this many.
constexpr float kBackingStep = 0.02f;
constexpr int kMostBackingSteps = 150;

Bounds BodyBounds(Node& enemy) {
    Bounds bounds;
    for (const Renderer* renderer : enemy.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) bounds.Add(renderer->WorldBounds());
    }
    for (const Collider* collider : enemy.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) bounds.Add(collider->WorldBounds());
    }
    return bounds;
}

bool Encloses(const Bounds& bounds, const Vec3& point, float margin) {
    return !bounds.IsEmpty() && glm::all(glm::greaterThan(point, bounds.min - margin)) &&
           glm::all(glm::lessThan(point, bounds.max + margin));
}

// What carries the first-person camera and the blade, so that both back off together and the runner's own
// body stays out of the view.
Node& Eye() {
    return *PlayZone::Inst->cameraController->FPSCamera->GetNode().Parent();
}

}  // namespace

void HitReaction::Describe(Schema<HitReaction>& schema) {
    schema.Field("recoil", &HitReaction::recoil)
        .Field("recoilTime", &HitReaction::recoilTime)
        .Field("clearance", &HitReaction::clearance);
}

void HitReaction::Struck() {
    // The dead feel nothing: a later blow, as from the second shot of a pair, neither flashes nor moves the
    // fallen view.
    if (fallen) return;
    PlayZone::Inst->cameraController->ShakeCamera(kShakeTime, kShakeAmplitude, kShakeFrequency);
    if (HitFlash* flash = GameManager::Inst->gameLayer->GetNode().GetInChildren<HitFlash>()) flash->Play();

    const Node& eye = Eye();
    const std::optional<Vec3> source = FindBlowSource();
    Vec3 towards = source ? Normalized(*source - eye.Position()) : eye.Forward();
    // Behind the eye it would not be seen.
    if (glm::dot(towards, eye.Forward()) < 0.3f) towards = eye.Forward();
    Slave::Inst->PlayTargetHitFX(eye.Position() + towards * kBurstDistance);

    // A blow that leaves the runner standing does not stop the run either.
    if (GetNode().Require<Health>().value > 0) return;
    fallen = true;
    StopAllRoutines();
    StartRoutine(Recoil());
}

Routine HitReaction::Recoil() {
    for (float time = 0; time < recoilTime;) {
        time = std::min(time + Time::Delta(), recoilTime);
        recoiled = Eased(Ease::OutQuad, time / recoilTime) * recoil;
        co_await NextFrame();
    }
}

std::optional<Vec3> HitReaction::FindBlowSource() const {
    const Vec3 middle = GetNode().Position() + Vec3(0, 0.45f, 0);
    std::optional<Vec3> nearest;
    float nearestDistance = kBlowReach;
    const auto consider = [&](const Vec3& point) {
        const float distance = glm::distance(point, middle);
        if (distance >= nearestDistance) return;
        nearestDistance = distance;
        nearest = point;
    };
    Map& map = *LevelManager::Inst->currentMap;
    for (const Bullet* shot : map.GetNode().GetAllInChildren<Bullet>()) {
        if (Lists(shot->targetTag, Constant::TagPlayer)) consider(shot->GetNode().Position());
    }
    for (Node* enemy : map.listEnemy->Children()) {
        if (!enemy->IsActive()) continue;
        const Bounds body = BodyBounds(*enemy);
        if (!body.IsEmpty()) consider(body.Center());
    }
    return nearest;
}

Vec3 HitReaction::Backwards() const {
    const Vec3 back = -Engine::Horizontal(GetNode().Forward());
    return IsZero(back) ? Vec3(0, 0, -1) : Normalized(back);
}

void HitReaction::OnCreate() {
    eyePlace = Eye().LocalPosition();
}

void HitReaction::OnLateUpdate() {
    Node& eye = Eye();
    if (GetNode().Require<Health>().value > 0) {
        // Alive again, after a level load.
        recoiled = backedOff = 0;
        fallen = false;
        if (eye.LocalPosition() != eyePlace) eye.SetLocalPosition(eyePlace);
        return;
    }
    const Vec3 place = eye.Parent()->LocalToWorld() * Vec4(eyePlace, 1);
    const auto eyeAt = [&] { return place + Backwards() * (recoiled + backedOff); };
    const Map& map = *LevelManager::Inst->currentMap;
    std::vector<Node*> bodies = map.listEnemy->Children();
    if (map.listProp) std::ranges::copy(map.listProp->Children(), std::back_inserter(bodies));
    for (Node* thing : bodies) {
        if (!thing->IsActiveInHierarchy()) continue;
        const Bounds body = BodyBounds(*thing);
        for (int step = 0; step < kMostBackingSteps && Encloses(body, eyeAt(), clearance); ++step) {
            backedOff += kBackingStep;
        }
    }
    eye.SetPosition(eyeAt());
}

}  // namespace Game
