/*
 * Checks a map's route and turns it into legs of points in world space. `FindProblem` names the
 * first thing wrong with the route, the placements or the boss. `OnCreate` builds the legs and has
 * each `OnRoute` under the map place itself on them, using `Leg::Length` and `Leg::At` to find its
 * spot.
 */
#include "game/level/Map.h"

#include "engine/content/Schema.h"
#include "engine/scene/SplinePath.h"
#include "game/character/Health.h"
#include "game/level/OnRoute.h"
#include "game/level/SwingCheckPoint.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kLegPointSpacing = 0.5f;
// Also bounds the work that a mistyped coordinate can cause.
constexpr float kLongestLeg = 1000;

// Returns what was expected of the checkpoint, or an empty string when it will do.
std::string FindCheckPointProblem(const Node& node, bool isFirst, bool isLast) {
    const CheckPoint* point = node.Get<CheckPoint>();
    if (!point) return "a CheckPoint";
    const SplinePath* path = node.Get<SplinePath>();
    const bool isSwingCheckPoint = node.Get<SwingCheckPoint>() != nullptr;
    // The first checkpoint needs a spline even if its type is another, because the character is
    // turned along that spline when the level loads.
    if ((isFirst || point->type == CheckPointType::Spline) && (!path || isSwingCheckPoint))
        return "a plain CheckPoint with a SplinePath";
    if (point->type == CheckPointType::Swing && !isSwingCheckPoint) return "a SwingCheckPoint";
    if (isLast && point->type != CheckPointType::Spline && point->type != CheckPointType::Move) {
        return "a further checkpoint after the jump, swing or dash";
    }
    // Written as negated comparisons so that a NaN length is refused too.
    if (!(glm::length(node.Position()) < kLongestLeg) || (path && !(path->Length() < kLongestLeg)))
        return "a shorter way";
    return {};
}

}  // namespace

float Leg::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

// Needs at least two points. With points at 0, 3 and 7 on a line, a distance of 5 uses up the
// first step of 3 and lands 2 into the second. The loop stops at the last segment, so any excess
// extends that one, and a negative distance extends the first one backwards.
Ray Leg::At(float distance) const {
    size_t i = 1;
    for (; i + 1 < points.size(); ++i) {
        const float step = glm::distance(points[i - 1], points[i]);
        if (distance <= step) break;
        distance -= step;
    }
    const Vec3 direction = Normalized(points[i] - points[i - 1]);
    return {points[i - 1] + direction * distance, direction};
}

void Map::Describe(Schema<Map>& schema) {
    schema.Field("type", &Map::type)
        .Required("checkPoint", &Map::checkPoint)
        .Required("listEnemy", &Map::listEnemy)
        .Field("listProp", &Map::listProp)
        .Check(&Map::FindProblem);
}

std::string Map::FindProblem() const {
    const int count = checkPoint->ChildCount();
    if (count == 0) return "expected at least one checkpoint";
    for (int i = 0; i < count; ++i) {
        const std::string wanted = FindCheckPointProblem(checkPoint->Child(i), i == 0, i == count - 1);
        if (!wanted.empty()) return "expected " + wanted + " at checkpoint " + std::to_string(i);
    }
    // Keeps the index that `OnRoute::Place` looks up within the legs, of which there is one for
    // each checkpoint.
    for (const OnRoute* placement : GetNode().GetAllInChildren<OnRoute>(Search::All)) {
        if (placement->leg >= 0 && placement->leg < count) continue;
        return "expected " + placement->GetNode().name + " to stand on a leg below " + std::to_string(count);
    }
    const int enemies = listEnemy->ChildCount();
    // The count is tested first, so that an empty list is never asked for child -1.
    if (type == MapType::Boss && (enemies == 0 || !listEnemy->Child(enemies - 1).Get<Health>())) {
        return "expected the boss, with its Health, as the last enemy";
    }
    return {};
}

void Map::OnCreate() {
    const std::vector<Leg> legs = Legs();
    for (const OnRoute* placement : GetNode().GetAllInChildren<OnRoute>(Search::All)) placement->Place(legs);
}

std::vector<Leg> Map::Legs() const {
    std::vector<Leg> legs;
    for (const Node* node : checkPoint->Children()) {
        Leg leg{node->Require<CheckPoint>().type};
        if (leg.type == CheckPointType::Spline) {
            const SplinePath& path = node->Require<SplinePath>();
            // A spline 3.2 long gets 7 steps and so 8 points. At least one step is made, since
            // `Leg::At` needs two points.
            const int steps = std::max(1, static_cast<int>(std::ceil(path.Length() / kLegPointSpacing)));
            for (int i = 0; i <= steps; ++i)
                leg.points.push_back(path.PositionAt(static_cast<float>(i) / steps));
        } else {
            // Starts where the leg before ended. A first leg of this kind has both points on its
            // own node, and so no length.
            leg.points = {legs.empty() ? node->Position() : legs.back().points.back(), node->Position()};
        }
        legs.push_back(std::move(leg));
    }
    return legs;
}

}  // namespace Game
