/*
 * Finds what a scripted player could notice around them. Scan goes through the colliders of the
 * current map, has Recognise sort out the ones that matter, and compares them with the previous
 * scan to get their speed and the moment from which the player knows of them. It is meant to run
 * once a frame, because the speed is worked out over the last frame's time.
 */
#include "playtest/Lookout.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/blade/DynamicSlasher.h"
#include "game/bullet/DirectionBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/flow/Constant.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/obstacle/Chest.h"

#include <algorithm>

namespace Playtest {

using namespace Game;

namespace {

constexpr float kSightRange = 10;
// The point of a tall thing that a player goes for is no higher than this above its foot.
constexpr float kHighestAim = 0.6f;

bool IsOnScreen(const Vec3& point) {
    const Vec3 projected = Player().camera->WorldToScreenPoint(point);
    // A point behind the camera can still be projected into the screen's rectangle; its z gives it
    // away.
    return projected.z > 0 && Rect{{}, World::Current().GetScreen().Size()}.Contains(Vec2(projected));
}

std::optional<Sighting> Recognise(Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    if (!collider.IsActiveAndEnabled() || !collider.isTrigger || !body) return {};
    const Node& root = body->GetNode();
    const Health* health = root.Get<Health>();
    if (health && health->value <= 0) return {};

    Sighting sighting{&collider};
    // Checked first, so the tag decides whatever else the root carries.
    if (root.tag == Constant::TagActive) {
        sighting.kind = Sighting::Kind::ThrowTarget;
    } else if (const Bullet* shot = root.Get<Bullet>()) {
        const auto* reversible = root.Get<ReverseBullet>();
        // Leaves out shots that are not aimed at the player and those already turned back.
        if (!Lists(shot->targetTag, Constant::TagPlayer) || (reversible && reversible->revered)) return {};
        sighting.kind = Sighting::Kind::Shot;
        if (const auto* directed = root.Get<DirectionBullet>()) sighting.stroke = directed->direction;
    } else if (!collider.GetNode().Get<MeshTarget>()) {
        return {};
    } else if (health) {
        sighting.kind = Sighting::Kind::Enemy;
    } else if (const auto* chest = root.Get<Chest>()) {
        sighting.stroke = chest->actionCode;
    }

    const Bounds bounds = collider.WorldBounds();
    sighting.center = bounds.Center();
    // A thing 2 high has its centre at 1 and is aimed at 0.6 above its foot; one that is 1 high
    // keeps its centre at 0.5.
    sighting.center.y = std::min(sighting.center.y, bounds.min.y + kHighestAim);
    sighting.radius = std::min(bounds.Size().x, bounds.Size().z) / 2;
    sighting.fromGrip = Player().slashBehaviour->GetNode().InverseTransformPoint(sighting.center);
    return sighting;
}

}  // namespace

Vec2 ScreenPointOf(const Vec3& point) {
    return Vec2(Player().camera->WorldToScreenPoint(point));
}

Vec2 DirectionOf(ActionCode stroke) {
    const float clockwise = ArrowAngle(stroke) * kDegToRad;
    // Turns a clockwise angle into a direction with y pointing up: 90 degrees give (0, -1).
    return {std::cos(clockwise), -std::sin(clockwise)};
}

std::vector<Sighting> Lookout::Scan(const std::function<float()>& reactionTime) {
    std::vector<Sighting> now;
    for (Collider* collider : LevelManager::Inst->currentMap->GetNode().GetAllInChildren<Collider>()) {
        if (glm::distance(collider->GetNode().Position(), Player().GetNode().Position()) > kSightRange)
            continue;
        std::optional<Sighting> sighting = Recognise(*collider);
        if (!sighting || sighting->fromGrip.z < 0) continue;

        const auto before =
            std::ranges::find(seen, collider, [](const Sighting& old) { return old.collider.Get(); });
        if (before != seen.end()) {
            // Something already noticed keeps its moment, even if it has left the screen since.
            sighting->knownFrom = before->knownFrom;
            // Positive when it comes nearer: a gap that shrinks from 5 to 4.9 in 0.02 seconds
            // gives 5 a second.
            sighting->closingSpeed = (before->GapAfter(0) - sighting->GapAfter(0)) / Time::RealDelta();
        } else if (IsOnScreen(sighting->center)) {
            sighting->knownFrom = Time::RealNow() + reactionTime();
        } else {
            continue;
        }
        now.push_back(*sighting);
    }
    // Stored before the unknown ones are removed. Otherwise these would be new in each scan, and
    // their reaction time would start again and never run out.
    seen = now;

    std::erase_if(now, [](const Sighting& sighting) { return sighting.knownFrom > Time::RealNow(); });
    // Sorts by the gap as it will be in 0.2 seconds, so a fast thing can come before a nearer slow
    // one.
    std::ranges::stable_sort(now, {}, [](const Sighting& sighting) { return sighting.GapAfter(0.2f); });
    return now;
}

}  // namespace Playtest
