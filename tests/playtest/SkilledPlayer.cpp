#include "playtest/SkilledPlayer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/blade/SwordController.h"
#include "game/character/Character.h"
#include "game/character/HandAttack.h"
#include "game/character/ThrowBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitTargetFX.h"

namespace Playtest {

using namespace Game;

namespace {

// Distances from the grip, as a player learns them.
constexpr float kWindUpGap = 4;
constexpr float kPunchGap = 2.2f;
constexpr float kThrowGap = 8.5f;
// Further to the side than this, a thing is not in the way.
constexpr float kLaneHalfWidth = 1;

// A stroke runs this far to either side of its target, in the aim rectangle's units.
constexpr float kStrokeHalfLength = 0.42f;
// At the end of a stroke the finger waits for the blade to catch up.
constexpr float kFollowThrough = 0.08f;
// A tap is not risked when a stroke will be due sooner than this.
constexpr float kTimeForATap = 0.5f;

const SwordController& Controller() {
    return *GameManager::Inst->gameLayer->swordController;
}

bool CanBeTapped(const Sighting& sighting) {
    const auto hit = Physics::Raycast(Player().camera->ScreenPointToRay(ScreenPointOf(sighting.center)));
    return hit && hit->collider == sighting.collider;
}

// The place of the aim rectangle behind which the target will be when it is in reach.
Vec2 AimAt(const Sighting& target) {
    const float depth = std::min(target.fromGrip.z, SkilledPlayer::kStrikeGap + target.radius);
    // Shots and walkers close in on the player, while what stands still keeps its distance to the side.
    const Vec2 across = Vec2(target.fromGrip) * (target.fromGrip.z > kWindUpGap / 2 ? 0.7f : 1.0f);
    const Vec2 range = Vec2(Controller().rangeMoveX, Controller().rangeMoveY) * 0.8f;
    return glm::clamp(across * Controller().targetVelocity.z / std::max(depth, 0.3f), -range, range);
}

// As far from `aim` along `direction` as a stroke goes, or as the rectangle allows.
Vec2 StrokeTip(const Vec2& aim, const Vec2& direction) {
    const Vec2 range{Controller().rangeMoveX, Controller().rangeMoveY};
    float length = kStrokeHalfLength;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < 0.01f) continue;
        length =
            std::min(length, (std::copysign(range[axis], direction[axis]) - aim[axis]) / direction[axis]);
    }
    return aim + direction * length;
}

float PixelsPerAimUnit() {
    return World::Current().GetScreen().dpi / Controller().speed;
}

}  // namespace

void SkilledPlayer::Rest() {
    strokeEnd.reset();
    promptKnownFrom.reset();
    tapTarget = nullptr;
}

void SkilledPlayer::Play() {
    const std::vector<Sighting> sightings = lookout.Scan([this] { return ReactionTime(); });
    if (AnswerPrompt() || ContinueStroke()) return;
    if (Player().handAttack->IsActiveAndEnabled()) return Punch(sightings);

    const auto nearest = std::ranges::find_if(sightings, [](const Sighting& sighting) {
        return sighting.kind != Sighting::Kind::ThrowTarget && sighting.GapAfter(0) < kWindUpGap &&
               std::abs(sighting.fromGrip.x) < kLaneHalfWidth;
    });
    const Sighting* target = nearest == sightings.end() ? nullptr : &*nearest;
    if (!Throw(sightings, target) && target) Slash(*target);
}

bool SkilledPlayer::AnswerPrompt() {
    const Node* marked = GameManager::Inst->gameLayer->hitTargetFX->Target();
    if (!promptKnownFrom) {
        if (!marked) return false;
        promptKnownFrom = Time::RealNow() + ReactionTime();
    }
    if (Time::RealNow() < *promptKnownFrom) return false;
    strokeEnd.reset();
    // The press hides the prompt, and the tap then ends where it is.
    if (!marked && !finger.IsDown()) promptKnownFrom.reset();
    if (!promptKnownFrom || finger.Tap(marked ? ScreenPointOf(marked->Position()) : finger.Position()))
        promptKnownFrom.reset();
    return true;
}

bool SkilledPlayer::Throw(const std::vector<Sighting>& sightings, const Sighting* nearest) {
    const auto target = std::ranges::find_if(sightings, [&](const Sighting& sighting) {
        if (tapTarget) return sighting.collider == tapTarget;
        return sighting.kind == Sighting::Kind::ThrowTarget && sighting.GapAfter(0) < kThrowGap &&
               Player().ThrowBehaviour->coolDown <= 0 &&
               (!nearest || nearest->GapAfter(kTimeForATap) > kStrikeGap) && CanBeTapped(sighting);
    });
    if (target == sightings.end() || Time::RealNow() < nextTapAt) {
        if (std::exchange(tapTarget, nullptr)) finger.Lift();
        return false;
    }
    tapTarget = target->collider;
    if (finger.Tap(ScreenPointOf(target->center))) {
        tapTarget = nullptr;
        nextTapAt = Time::RealNow() + ReactionTime();
    }
    return true;
}

void SkilledPlayer::Punch(const std::vector<Sighting>& sightings) {
    const auto target = std::ranges::find_if(sightings, [](const Sighting& sighting) {
        const bool isDangerous =
            sighting.kind == Sighting::Kind::Enemy || sighting.kind == Sighting::Kind::Shot;
        return isDangerous && std::abs(sighting.fromGrip.x) < kLaneHalfWidth;
    });
    if (finger.IsDown()) {
        finger.Tap(finger.Position());
    } else if (target != sightings.end()) {
        const Vec2 point = ScreenPointOf(target->center);
        const bool isDue = target->GapAfter(kStrokeLead) < kPunchGap && Player().handAttack->canAttack;
        isDue ? finger.Tap(point) : finger.MoveTowards(point);
    }
}

Vec2 SkilledPlayer::FingerPointFor(const Vec2& aim) const {
    return finger.Position() + (aim - Vec2(Controller().targetVelocity)) * PixelsPerAimUnit();
}

void SkilledPlayer::ChooseStroke(const Sighting& target) {
    strokeTarget = target.collider;
    ChooseTiming();
    if (target.stroke != ActionCode::Empty) {
        strokeDirection = DirectionOf(target.stroke);
        return;
    }
    // From whichever side the blade is on, level or slanting down.
    const float side = Controller().targetVelocity.x > AimAt(target).x ? -1 : 1;
    const bool isHigh = Controller().targetVelocity.y > AimAt(target).y;
    strokeDirection = Normalized(Vec2(side, isHigh ? -random.Range(0.2f, 1.0f) : random.Range(0.0f, 0.5f)));
}

void SkilledPlayer::Slash(const Sighting& target) {
    if (!finger.IsDown()) {
        // Down where the whole rectangle is within the screen's reach.
        if (finger.MoveTowards(Home() + Vec2(Controller().targetVelocity) * PixelsPerAimUnit()))
            finger.Press();
        return;
    }
    if (strokeTarget != target.collider) ChooseStroke(target);

    const Vec2 aim = AimAt(target);
    const bool isWoundUp = finger.MoveTowards(FingerPointFor(StrokeTip(aim, -strokeDirection)));
    if (!isWoundUp || !IsDue(target)) return;
    const float length = glm::distance(StrokeTip(aim, -strokeDirection), StrokeTip(aim, strokeDirection));
    strokeEnd = finger.Position() + strokeDirection * length * PixelsPerAimUnit();
}

bool SkilledPlayer::ContinueStroke() {
    if (!strokeEnd) return Time::RealNow() < nextStrokeAt;
    if (finger.MoveTowards(*strokeEnd, strokeInchesPerSecond)) {
        strokeEnd.reset();
        strokeTarget = nullptr;
        nextStrokeAt = Time::RealNow() + kFollowThrough;
        EndStroke();
    }
    return true;
}

}  // namespace Playtest
