/*
 * Sets islands and models around a finished course by rule. Each kind of place has its own way of
 * proposing positions; most proposals are then tested against the course and against what already
 * stands, and Put hands the accepted ones to the batches. Pieces above detail size, and islands,
 * are recorded in `taken`, so whatever is placed earlier has first claim on the space. Islands
 * must therefore exist before the rules that fill them are applied.
 */
#include "game/level/scenery/Scatter.h"

#include "game/level/scenery/KitModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game::Landscape {

using namespace Engine;

namespace {

// Pieces are sorted into tiers by these heights.
constexpr float kDetailHeight = 0.45f;
constexpr float kDressingHeight = 3.5f;
// Decides both the drawing tier at sea and whether a piece may overlap others.
constexpr float kLandmarkHeight = 9;
// Crowns and boulders may touch: only this share of a piece's radius keeps others away.
constexpr float kCrowding = 0.6f;
// An island's rough edge reaches this far beyond its flat top.
constexpr float kIslandRim = 1.25f;
// Being above the 0.5 taken off in TryIsland, this keeps an island's column at a positive height.
constexpr float kLowestIsland = 0.8f;
constexpr float kGoalRadius = 6;
// The goal's rim reaches 6 × 1.25 = 7.5, which leaves 9.5 between it and the end of the track.
constexpr float kGoalDistance = 17;
// The air round something astride the track is free of gaps and platforms this far, so it hides no hook.
constexpr float kSpanQuiet = 3.5f;

// What stands on land is never drawn farther away than the land is.
Tier TierFor(Place place, float height) {
    if (place == Place::Sky) return Tier::Horizon;
    if (place == Place::Sea) return height > kLandmarkHeight ? Tier::Horizon : Tier::Land;
    if (height <= kDetailHeight) return Tier::Detail;
    const bool offTrack = place == Place::Island || place == Place::Goal;
    // A piece 5 high is Land on an island but Dressing on a verge.
    return offTrack && height > kDressingHeight ? Tier::Land : Tier::Dressing;
}

// Every piece is tested against all before it, so a rule that is far too dense would never be done.
void RequireFew(float places) {
    constexpr float kMostPlaces = 20'000;
    if (places > kMostPlaces)
        throw std::runtime_error("the setting has a rule too dense for this route; raise its 'every'");
}

Quat Yaw(const Vec3& forward, float degrees = 0) {
    // Levelling the direction keeps pieces upright beside sloping track.
    return AngleAxis(degrees, kUp) * LookRotation(Horizontal(forward));
}

}  // namespace

float Scatter::Piece::Radius() const {
    return model.radius * scale;
}

float Scatter::Piece::FootRadius() const {
    return model.footRadius * scale;
}

Column Scatter::Piece::Room(const Vec3& position) const {
    // The model's bottom is at or below 0, so the room includes its roots: bottom -0.5 and top 2
    // at scale 2 give a column that starts 1 below the position and is 5 high.
    return {position + kUp * model.bottom * scale, Radius(), (model.top - model.bottom) * scale};
}

Scatter::Scatter(const Course& course, Terrain& terrain, Batches& batches, Random& random)
    : course(course), terrain(terrain), batches(batches), random(random) {}

void Scatter::AddGoalIsland() {
    const Section& end = course.Stretches().back().sections.back();
    const Disc top{end.centre + end.Forward() * kGoalDistance + kUp * 0.6f, kGoalRadius};
    // If there is no room, `goal` stays unset and rules for the goal place nothing.
    if (TryIsland(top)) goal = top;
}

void Scatter::AddIslands(const IslandRule& rule) {
    for (Vec3 point : PointsAround(rule.every, rule.distance)) {
        // The point comes with the height of the nearest route, so islands follow the track up and
        // down.
        point.y = std::max(point.y + rule.height.Pick(random), course.SeaLevel() + kLowestIsland);
        TryIsland({point, rule.radius.Pick(random)});
    }
}

bool Scatter::TryIsland(const Disc& top) {
    const float radius = top.radius * kIslandRim;
    // Tested down through the whole column, because an island's body must not block a gap or a
    // track below it.
    if (!course.IsClearBelow(top.centre, radius + kKerbWidth)) return false;
    // Islands may lean on each other as terraces, but two at one height would flicker where they overlap.
    for (const Disc& other : islands) {
        const float apart = glm::length(Horizontal(other.centre - top.centre));
        const bool terrace = std::abs(other.centre.y - top.centre.y) > 0.5f;
        // Two islands of radius 4 have rims of 5 each: at one height they must be 10 apart, as
        // terraces 7.5.
        if (apart < (radius + other.radius * kIslandRim) * (terrace ? 0.75f : 1)) return false;
    }
    terrain.AddIsland(top);
    islands.push_back(top);
    // Its column ends below the roots of what will stand on it.
    const float height = top.centre.y - course.SeaLevel() - 0.5f;
    taken.push_back({{top.centre.x, course.SeaLevel(), top.centre.z}, radius, height});
    return true;
}

void Scatter::Apply(const ScatterRule& rule) {
    switch (rule.place) {
        case Place::Verge:
            for (const Stretch& stretch : course.Stretches()) OnVerges(rule, stretch);
            break;
        case Place::Kerb:
            for (const Stretch& stretch : course.Stretches()) AlongKerbs(rule, stretch);
            break;
        case Place::Brink:
            for (const Stretch& stretch : course.Stretches()) AtBrinks(rule, stretch);
            break;
        case Place::Span:
            for (const Stretch& stretch : course.Stretches()) OverTrack(rule, stretch);
            break;
        case Place::Island:
            for (const Disc& island : islands) OnIsland(rule, island);
            break;
        case Place::Goal:
            // Put makes no test of its own, so this piece stands whatever is around it. The goal
            // is one of the islands too, and rules applied later keep their larger pieces out of
            // its space.
            if (goal)
                Put(Choose(rule), goal->centre,
                    Yaw(-course.Stretches().back().sections.back().Forward(), 15));
            break;
        case Place::Sea:
        case Place::Sky: InTheOpen(rule); break;
    }
}

void Scatter::OnVerges(const ScatterRule& rule, const Stretch& stretch) {
    for (int side : {0, 1}) {
        // One try per slot at a random place within it, so pieces look irregular without bunching
        // up or leaving long gaps.
        for (float slot = 0; slot < stretch.Length(); slot += rule.every) {
            const Section section = stretch.At(slot + random.Range(0.0f, rule.every));
            const Piece piece = Choose(rule);
            // The crown may hang over the outer half of the kerb but not farther, and the foot
            // must stay on the land. With a verge of 2, a radius of 1 and a foot of 0.4, the range
            // is 0.92 to 1.45.
            const float nearest =
                std::max({rule.distance.min, piece.Radius() - kKerbWidth / 2, piece.FootRadius()});
            const float farthest =
                std::min(rule.distance.max, section.verge[side] - piece.FootRadius() - 0.15f);
            if (nearest > farthest) continue;
            const Vec3 position =
                section.Beside(side, kKerbWidth + random.Range(nearest, farthest), -kGroundDrop);
            const Column room = piece.Room(position);
            if (course.IsClear(room) && IsVacant(room)) Put(piece, position, Heading(rule, position));
        }
    }
}

void Scatter::AlongKerbs(const ScatterRule& rule, const Stretch& stretch) {
    for (float distance = rule.every / 2; distance < stretch.Length() - 2; distance += rule.every) {
        const Section section = stretch.At(distance);
        // Chosen once for both sides, so that the pair matches.
        const Piece piece = Choose(rule);
        for (int side : {0, 1}) {
            const Vec3 position = section.Beside(side, kKerbWidth + piece.FootRadius(), -kGroundDrop);
            Column room = piece.Room(position);
            const bool hasLand = section.verge[side] > 2 * piece.FootRadius();
            if (!hasLand || !course.IsQuiet(room) || !IsVacant(room)) continue;
            // The full width must stay out of gaps and off other pieces, but a wide top may hang
            // over the track. Only the foot is therefore tested against the track itself.
            room.radius = piece.FootRadius();
            // The sign turns the left piece half a circle, so the two mirror each other across the
            // track.
            if (course.IsClear(room)) Put(piece, position, Yaw(section.Forward() * kSides[side]));
        }
    }
}

void Scatter::AtBrinks(const ScatterRule& rule, const Stretch& stretch) {
    auto mark = [&](const Section& section) {
        // A pair marks each edge of a gap. The spots are not tested, so they appear at every gap
        // whatever stands nearby.
        const Piece piece = Choose(rule);
        for (int side : {0, 1}) {
            Put(piece, section.Beside(side, std::max(kKerbWidth / 2, piece.FootRadius())),
                Yaw(section.Forward() * kSides[side]));
        }
    };
    constexpr float kSetback = 0.2f;
    if (stretch.startsAtGap) mark(stretch.At(kSetback));
    if (stretch.endsAtGap) mark(stretch.At(stretch.Length() - kSetback));
}

void Scatter::OverTrack(const ScatterRule& rule, const Stretch& stretch) {
    // Leaves the opening view and the finish gate alone.
    constexpr float kEndMargin = 11;
    const float end = stretch.Length() - (stretch.endsAtGap ? 0 : kEndMargin);
    // Moves on a unit at a time until a spot fits, then skips ahead by the rule's spacing. Between
    // two plazas, a stretch of 22 or less gets nothing.
    for (float distance = stretch.startsAtGap ? 0 : kEndMargin; distance < end; distance += 1) {
        const Section section = stretch.At(distance);
        const Piece piece = Choose(rule);
        Column room = piece.Room(section.centre);
        // The feet stand at the piece's foot radius from the centre line and may pass the land's
        // edge by less than a kerb. A foot radius of 2.2 on plain track needs a verge above 0.58.
        const bool hasLand =
            std::ranges::min(section.verge) > piece.FootRadius() - section.halfWidth - 2 * kKerbWidth;
        // A wider or bent section would not fit between the feet.
        const bool plain = section.halfWidth <= kTrackHalfWidth && glm::length(section.across) < 1.02f;
        // A flat disc at the top of the piece stands in for its whole room, which would always
        // collide with the track it spans.
        const bool roofed = !course.IsClear(
            {section.Point(0, room.foot.y + room.height - section.centre.y), piece.Radius(), 0});
        if (!hasLand || !plain || roofed || !IsVacant(room)) continue;
        room.radius = std::max(room.radius, kSpanQuiet);
        if (!course.IsQuiet(room)) continue;
        Put(piece, section.centre, Yaw(-section.Forward()));
        distance += rule.every;
    }
}

void Scatter::OnIsland(const ScatterRule& rule, const Disc& island) {
    const float expected = kPi * island.radius * island.radius / (rule.every * rule.every);
    RequireFew(expected * static_cast<float>(islands.size()));
    // The fraction becomes a chance: 2.3 pieces means two, and a third about three times in ten.
    for (int count = static_cast<int>(expected + random.Value()); count > 0; --count) {
        const Piece piece = Choose(rule);
        const float reach = island.radius - piece.FootRadius();
        if (reach < 0) continue;
        const float angle = random.Range(0.0f, 2 * kPi);
        // The square root evens out the density, since without it pieces would crowd towards the
        // middle.
        const Vec3 position =
            island.centre + Vec3(std::sin(angle), 0, std::cos(angle)) * reach * std::sqrt(random.Value());
        const Column room = piece.Room(position);
        if (course.IsClear(room) && IsVacant(room)) Put(piece, position, Heading(rule, position));
    }
}

void Scatter::InTheOpen(const ScatterRule& rule) {
    for (Vec3 position : PointsAround(rule.every, rule.distance)) {
        position.y = rule.place == Place::Sea ? course.SeaLevel() : position.y + rule.height.Pick(random);
        const Piece piece = Choose(rule);
        const Column room = piece.Room(position);
        // Landmarks are to overlap, as a range of hills does.
        const bool landmark = room.height > kLandmarkHeight;
        // A landmark skips the test but is still recorded, so smaller pieces placed later keep
        // away from it.
        if (course.IsClear(room) && (landmark || IsVacant(room)))
            Put(piece, position, Heading(rule, position));
    }
}

// Lays a grid over the course's extent, widened by the largest distance, and keeps the points
// whose distance from the route suits the rule. Their height is that of the nearest route point.
std::vector<Vec3> Scatter::PointsAround(float spacing, const Interval& distance) {
    const Vec3 min = course.Extent().min - distance.max;
    const Vec3 max = course.Extent().max + distance.max;
    RequireFew((max.x - min.x) * (max.z - min.z) / (spacing * spacing));
    std::vector<Vec3> points;
    for (float z = min.z; z < max.z; z += spacing) {
        for (float x = min.x; x < max.x; x += spacing) {
            // Staying within the middle 80% of a cell keeps neighbours at least a fifth of the
            // spacing apart.
            const Vec3 point{x + random.Range(0.1f, 0.9f) * spacing, 0,
                             z + random.Range(0.1f, 0.9f) * spacing};
            const Vec3 nearest = course.NearestOnRoute(point);
            if (distance.Contains(glm::length(Horizontal(nearest - point))))
                points.push_back({point.x, nearest.y, point.z});
        }
    }
    return points;
}

Scatter::Piece Scatter::Choose(const ScatterRule& rule) {
    // Braces evaluate from left to right, so the random draws keep a fixed order: model, scale,
    // tint.
    return {*PickOne(rule.models, random), rule.place, rule.scale.Pick(random), PickOne(rule.tints, random)};
}

Quat Scatter::Heading(const ScatterRule& rule, const Vec3& position) {
    if (!rule.facing) return AngleAxis(random.Range(0.0f, 360.0f), kUp);
    // The view is narrow, so the runner sees a thing from well before coming level with it.
    const float lead = 3 * glm::distance(course.NearestOnRoute(position), position);
    // A piece 4 away from the route faces a point about 12 units before the nearest one, give or
    // take 20 degrees.
    return Yaw(course.NearestOnRoute(position, lead) - position, random.Range(-20.0f, 20.0f));
}

bool Scatter::IsVacant(const Column& room) const {
    // Recorded pieces are shrunk by the same share, so two of radius 1 may stand 1.2 apart.
    // Islands are recorded at full size.
    const Column core{room.foot, room.radius * kCrowding, room.height};
    return std::ranges::none_of(taken, [&](const Column& other) { return core.Overlaps(other); });
}

void Scatter::Put(const Piece& piece, const Vec3& position, const Quat& rotation) {
    const float height = piece.model.top * piece.scale;
    const Tier tier = TierFor(piece.place, height);
    batches.At(tier, position).AddModel(piece.model, position, rotation, piece.scale, piece.tint);
    // Small pieces take up no room, so they neither block others nor slow down later tests.
    if (tier == Tier::Detail) return;
    Column room = piece.Room(position);
    room.radius *= kCrowding;
    taken.push_back(room);
}

}  // namespace Game::Landscape
