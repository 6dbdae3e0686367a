/*
 * Turns a route of ground runs, jumps and swings into stretches of track cut into sections, and
 * into two sets of columns that tell where scenery may stand. The constructor fixes the order:
 * track and gaps come first, then platforms, which may still widen the track, and then the columns
 * over the finished widths. Bridges and verges follow, because bridges depend on widths, and
 * verges on bridges and on both sets of columns. From then on the plan stays fixed, and the public
 * queries just search its lists.
 */
#include "game/level/scenery/Course.h"

#include <algorithm>
#include <cmath>

namespace Game::Landscape {

using namespace Engine;

namespace {

// Resampling rounds to whole steps, so the true spacing differs a little and is kept in each
// stretch.
constexpr float kSectionSpacing = 0.5f;
// Sections turn gradually over twice this many on either side of a corner.
constexpr int kMitreSections = 4;
// Limits the length of a mitre in a hairpin.
constexpr float kLeastMitreCosine = 0.6f;

constexpr float kPlazaRadius = 3;
// Both setbacks run outwards from an end of the route to the centre of its plaza. With a radius of
// 3, the route starts inside the first plaza and stops 0.4 short of the last.
constexpr float kStartPlazaSetback = 2.2f;
constexpr float kEndPlazaSetback = 3.4f;
constexpr float kPadRadius = 0.9f;
// The track runs on a little past a take-off or a landing, but never eats much of a short gap.
constexpr float kLedgeLength = 0.7f;
// A gap of 2 gets a ledge of 0.3, and the full 0.7 is reached at a gap of about 4.7.
constexpr float kLedgeShareOfGap = 0.15f;
// A run shorter than this between two gaps is only a place to land.
constexpr float kShortestRun = 0.3f;

constexpr float kHeadroom = 2.8f;
constexpr float kGapRadius = 2;
constexpr float kSwingRadius = 2.6f;
constexpr float kSwingHeadroom = 8;
constexpr float kJumpHeightPerLength = 0.3f;
// Deeper than any sea, for columns that have no bottom.
constexpr float kAbyss = 1000;
// The player sees a platform from this far along the route.
constexpr float kSightRange = 11;
constexpr float kSightRadius = 0.6f;
// How far above or below the track a platform may be and still count as lying on it.
constexpr float kSameLevel = 0.3f;

// Bridges and the ends of a stretch keep this width, and the land flares out from it.
constexpr float kNarrowestVerge = 0.12f;
// How quickly the land may widen along the track.
constexpr float kVergeFlare = 0.9f;
// Sections of solid land kept between a bridge and a gap or a plaza.
constexpr int kBridgeSetback = 7;

float FlatDistanceSquared(const Vec3& a, const Vec3& b) {
    return LengthSquared(Vec2(a.x - b.x, a.z - b.z));
}

float LengthOf(std::span<const Vec3> line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

// Evenly spaced points from one end of the line to the other, about `spacing` apart.
std::vector<Vec3> Resample(std::span<const Vec3> line, float spacing) {
    const float length = LengthOf(line);
    // A length of 2.6 at a spacing of 0.5 gives 5 steps of 0.52. At least one step means at least
    // two points, even from a single one, and Stretch::At needs two sections.
    const int steps = std::max(1, static_cast<int>(std::round(length / spacing)));
    std::vector<Vec3> points{line.front()};
    float walked = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const float end = walked + glm::distance(line[i - 1], line[i]);
        // The last step is left out here and added below as the line's own end, so rounding can't
        // shift it.
        for (int step = static_cast<int>(points.size()); step < steps && length * step / steps <= end;
             ++step) {
            points.push_back(Lerp(line[i - 1], line[i], InverseLerp(walked, end, length * step / steps)));
        }
        walked = end;
    }
    points.push_back(line.back());
    return points;
}

// The level direction in which a line leaves its first point; `fallback` when it goes nowhere.
template <class Iterator>
Vec3 Departure(Iterator first, Iterator end, const Vec3& fallback) {
    for (Iterator point = first; point != end; ++point) {
        // Points within 0.1 of the first are passed over, as their direction would be mostly
        // noise. A purely vertical line therefore yields the fallback.
        if (FlatDistanceSquared(*point, *first) > 0.01f) return Normalized(Horizontal(*point - *first));
    }
    return fallback;
}

std::vector<Vec3> Blurred(const std::vector<Vec3>& values, int reach) {
    const int last = static_cast<int>(values.size()) - 1;
    std::vector<Vec3> blurred(values.size(), Vec3(0));
    for (int i = 0; i <= last; ++i) {
        // Clamping repeats the end values, so the divisor stays the same right up to the ends.
        for (int j = i - reach; j <= i + reach; ++j) blurred[i] += values[std::clamp(j, 0, last)];
        blurred[i] /= static_cast<float>(2 * reach + 1);
    }
    return blurred;
}

std::vector<Section> SectionsAlong(const std::vector<Vec3>& centres) {
    const int last = static_cast<int>(centres.size()) - 1;
    std::vector<Vec3> square;
    for (int i = 0; i <= last; ++i) {
        // The neighbours on both sides give the direction, so a section at a corner faces halfway
        // between the two legs.
        const Vec3 right =
            Normalized(glm::cross(kUp, centres[std::min(i + 1, last)] - centres[std::max(i - 1, 0)]));
        // Where the neighbours coincide or lie straight above each other, there is no sideways
        // direction, and the previous one carries on.
        square.push_back(!IsZero(right) ? right : square.empty() ? kRight : square.back());
    }
    // Two passes of reach 4 spread a turn over 8 sections each way, with most weight near the
    // corner.
    const std::vector<Vec3> eased = Blurred(Blurred(square, kMitreSections), kMitreSections);
    const std::vector<Vec3> rounded = Blurred(square, 1);
    std::vector<Section> sections;
    for (int i = 0; i <= last; ++i) {
        // Dividing by the cosine lengthens the cut so that the track keeps its width round a bend.
        // On a straight the cosine is 1 and so is the length; the limit of 0.6 stops it at about
        // 1.67.
        const Vec3 right = Normalized(eased[i]);
        sections.push_back({centres[i], right / std::max(glm::dot(right, rounded[i]), kLeastMitreCosine)});
    }
    return sections;
}

bool AnyOverlap(const std::vector<Column>& columns, const Column& column) {
    return std::ranges::any_of(columns, [&](const Column& other) { return column.Overlaps(other); });
}

}  // namespace

Section Stretch::At(float distance) const {
    // The index stops one short of the last section because a pair is needed: the exact end gives
    // the last pair with t = 1. Only the index is clamped, so a distance past the end gives a t
    // above 1.
    const int index = std::clamp(static_cast<int>(distance / spacing), 0, Last() - 1);
    const Section& from = sections[index];
    const Section& to = sections[index + 1];
    const float t = distance / spacing - index;
    return {Lerp(from.centre, to.centre, t),
            Lerp(from.across, to.across, t),
            Lerp(from.halfWidth, to.halfWidth, t),
            {Lerp(from.verge[0], to.verge[0], t), Lerp(from.verge[1], to.verge[1], t)},
            from.bridge};
}

bool Column::Overlaps(const Column& other) const {
    const float reach = radius + other.radius;
    // The comparisons are strict, so columns that merely touch don't overlap. A column of height 0
    // works as a flat disc.
    return FlatDistanceSquared(foot, other.foot) < reach * reach && foot.y < other.foot.y + other.height &&
           other.foot.y < foot.y + height;
}

Course::Course(std::span<const Passage> route, std::span<const Disc> platforms, const Style& style,
               Random& random) {
    for (const Passage& passage : route) {
        for (const Vec3& point : Resample(passage.points, 1)) routePoints.push_back(point);
    }
    LayTrack(route);
    for (const Disc& platform : platforms) AddPlatform(platform);

    for (const Stretch& stretch : stretches) {
        for (const Section& section : stretch.sections) {
            // Each column runs from 0.3 below the track to 2.8 above it. This must wait for the
            // platforms, which can still change halfWidth.
            overTrack.push_back({section.Point(0, -kSameLevel), section.halfWidth, kHeadroom + kSameLevel});
            extent.Add(section.centre);
        }
    }
    for (const Disc& pad : pads) {
        // Pads count as open air rather than as track, so IsQuiet turns things away from them too.
        openAir.push_back({pad.centre - kUp, pad.radius + kSightRadius, kHeadroom + 1});
        extent.Add(pad.centre);
    }
    // Measured from the lowest track or pad, so both loops above must have filled the extent.
    seaLevel = extent.min.y - style.land.depth;

    // Bridges come first because SpreadVerge keeps the land narrow beside them.
    for (Stretch& stretch : stretches) {
        PlaceBridges(stretch, style.track, random);
        for (int side : {0, 1}) SpreadVerge(stretch, side, style.track.verge, random);
    }
}

// Collects ground into `line` until a gap comes, then closes it off as a stretch or a pad and
// starts again at the landing point. The route's first passage must hold a point.
void Course::LayTrack(std::span<const Passage> route) {
    std::vector<Vec3> line{route.front().points.front()};
    Vec3 heading = Departure(routePoints.begin(), routePoints.end(), kForward);
    float gapBefore = 0;
    for (const Passage& passage : route) {
        const float length = LengthOf(passage.points);
        if (passage.kind == Passage::Kind::Ground || length < kShortestRun) {
            line.insert(line.end(), passage.points.begin(), passage.points.end());
            continue;
        }
        // Between two gaps, a run of 0.2 becomes a pad. The very first run has no gap before it
        // and becomes a stretch however short it is, since it carries the start plaza.
        if (gapBefore > 0 && LengthOf(line) < kShortestRun) {
            pads.push_back({line.back(), kPadRadius});
        } else {
            AddStretch(line, gapBefore, length, heading);
        }
        ReserveGap(passage);
        line = {passage.points.back()};
        // The gap's own direction serves as the heading if the next run turns out to have no
        // length.
        heading = Departure(passage.points.begin(), passage.points.end(), heading);
        gapBefore = length;
    }
    // This runs even when the route ends in a gap, so there is at least one stretch.
    AddStretch(line, gapBefore, 0, heading);
}

// A gap of length 0 is an end of the route, which gets a plaza.
void Course::AddStretch(std::vector<Vec3> line, float gapBefore, float gapAfter, const Vec3& heading) {
    const Vec3 back = -Departure(line.begin(), line.end(), heading);
    // Walking the line in reverse gives the direction from its end back into it, and the minus
    // turns that outwards. The fallback is negated twice and comes out as the heading.
    const Vec3 ahead = -Departure(line.rbegin(), line.rend(), -heading);
    // Both plazas are measured from the route's own ends, so they must be set before the line is
    // lengthened below.
    const Disc startPlaza{line.front() + back * kStartPlazaSetback, kPlazaRadius};
    const Disc endPlaza{line.back() + ahead * kEndPlazaSetback, kPlazaRadius};
    auto ledge = [](float gap) { return std::min(kLedgeLength, gap * kLedgeShareOfGap); };
    // A plaza ends where it has narrowed to the width of the track.
    const float rim = std::sqrt(kPlazaRadius * kPlazaRadius - kTrackHalfWidth * kTrackHalfWidth);
    line.insert(line.begin(),
                line.front() + back * (gapBefore > 0 ? ledge(gapBefore) : kStartPlazaSetback + rim));
    line.push_back(line.back() + ahead * (gapAfter > 0 ? ledge(gapAfter) : kEndPlazaSetback + rim));

    Stretch& stretch = stretches.emplace_back();
    stretch.sections = SectionsAlong(Resample(line, kSectionSpacing));
    // Measured along the line before its corners are cut, so two sections at a bend may lie
    // slightly closer than this.
    stretch.spacing = LengthOf(line) / stretch.Last();
    stretch.startsAtGap = gapBefore > 0;
    stretch.endsAtGap = gapAfter > 0;
    if (!stretch.startsAtGap) Widen(startPlaza);
    if (!stretch.endsAtGap) Widen(endPlaza);
}

void Course::ReserveGap(const Passage& gap) {
    const bool swing = gap.kind == Passage::Kind::Swing;
    // A jump of 5 reserves 1.5 + 2.8 = 4.3 above its path, and a swing a fixed 8.
    const float rise = swing ? kSwingHeadroom : LengthOf(gap.points) * kJumpHeightPerLength + kHeadroom;
    for (const Vec3& point : Resample(gap.points, 1)) {
        // The foot lies far below any ground and the top at `rise` above the path, which keeps
        // land out of the gap as well.
        openAir.push_back({point - kUp * kAbyss, swing ? kSwingRadius : kGapRadius, kAbyss + rise});
    }
}

void Course::AddPlatform(const Disc& platform) {
    for (const Stretch& stretch : stretches) {
        // Nearest in space rather than from above, so a platform under or over a crossing picks
        // the track at its own level.
        const Section& nearest = *std::ranges::min_element(stretch.sections, {}, [&](const Section& section) {
            return LengthSquared(section.centre - platform.centre);
        });
        const float offset = std::sqrt(FlatDistanceSquared(nearest.centre, platform.centre));
        if (offset < kTrackHalfWidth && std::abs(nearest.centre.y - platform.centre.y) < kSameLevel) {
            // The disc is centred on the track and grows by the offset, so it still covers a
            // platform that lies to one side.
            Widen({nearest.centre, platform.radius + offset});
            return;
        }
    }
    pads.push_back(platform);
    for (size_t i = 0; i < routePoints.size(); i += 2) {
        if (glm::distance(routePoints[i], platform.centre) > kSightRange) continue;
        // Points at most about two radii apart make a nearly unbroken row of columns from the
        // route to the platform, which keeps the view of it open.
        for (const Vec3& point : Resample(std::array{routePoints[i], platform.centre}, 2 * kSightRadius)) {
            openAir.push_back({point + kUp * kSameLevel, kSightRadius, 1});
        }
    }
}

void Course::Widen(const Disc& disc) {
    for (Stretch& stretch : stretches) {
        for (Section& section : stretch.sections) {
            // Half the chord that the disc cuts at this distance from its centre: radius 3 at
            // distance 2 gives about 2.24. Height counts in the distance, so track far above or
            // below stays as it is, and a section is never narrowed.
            const float halfChordSquared =
                disc.radius * disc.radius - LengthSquared(section.centre - disc.centre);
            if (halfChordSquared > 0)
                section.halfWidth = std::max(section.halfWidth, std::sqrt(halfChordSquared));
        }
    }
}

void Course::PlaceBridges(Stretch& stretch, const TrackStyle& style, Random& random) const {
    auto sectionsIn = [&](const Interval& length) {
        return static_cast<int>(length.Pick(random) / stretch.spacing);
    };
    auto isWide = [](const Section& section) { return section.halfWidth > kTrackHalfWidth; };
    const auto sections = stretch.sections.begin();
    // After a gap the first piece of land is half as long. The setback also keeps the range tested
    // below from starting before section 0.
    int first = kBridgeSetback + sectionsIn(style.landLength) / (stretch.startsAtGap ? 2 : 1);
    while (true) {
        const int end = first + sectionsIn(style.bridgeLength);
        if (end + kBridgeSetback > stretch.Last()) break;
        // The test reaches a setback beyond both ends, so a bridge too near a plaza or an arena is
        // dropped, while the walk goes on past it.
        if (std::none_of(sections + first - kBridgeSetback, sections + end + kBridgeSetback, isWide)) {
            for (int i = first; i < end; ++i) sections[i].bridge = true;
        }
        // The extra 1 moves the walk forward even when both lengths come to less than one section.
        first = end + 1 + sectionsIn(style.landLength);
    }
    // Track above another part of the route must be a bridge whatever the setbacks say, or its
    // land would fill the passage below.
    for (Section& section : stretch.sections)
        section.bridge = section.bridge || PassesOverRoute(section.centre);
}

void Course::SpreadVerge(Stretch& stretch, int side, const Interval& reach, Random& random) const {
    constexpr float kProbeStep = 0.45f;
    constexpr float kProbeRadius = 0.35f;
    std::vector<Section>& sections = stretch.sections;
    const float slowPhase = random.Range(0.0f, 2 * kPi);
    const float quickPhase = random.Range(0.0f, 2 * kPi);
    for (int i = 0; i <= stretch.Last(); ++i) {
        Section& section = sections[i];
        section.verge[side] = kNarrowestVerge;
        // Looking at the previous section too keeps the far end of a bridge narrow. Leaving out
        // the first and last sections also keeps i - 1 and i + 1 in range.
        if (i == 0 || i == stretch.Last() || section.bridge || sections[i - 1].bridge) continue;

        const float distance = i * stretch.spacing;
        // Swell runs from 0.05 to 1.05, in long waves with a ripple on top. The random phases make
        // the two sides differ.
        const float swell = 0.55f + 0.35f * std::sin(distance * 0.33f + slowPhase) +
                            0.15f * std::sin(distance * 1.1f + quickPhase);
        const float wanted = Lerp(reach.min, reach.max, swell);
        // Starting from the remainder makes the last probe land on the wanted width: 2.0 is tried
        // as 0.65, 1.1, 1.55 and 2.0. A width below 0.45 gets no probe and stays at the narrowest.
        for (float verge = std::fmod(wanted, kProbeStep) + kProbeStep; verge < wanted + kProbeStep / 2;
             verge += kProbeStep) {
            const Vec3 edge = section.Beside(side, kKerbWidth + verge);
            // On the inside of a bend the sections converge, and land beyond where they meet would fold.
            const float sideways = kSides[side] * (section.halfWidth + kKerbWidth + verge);
            const float advance = glm::dot(sections[i + 1].Point(sideways) - edge, section.Forward());
            // Stopping at the first obstacle keeps the land in one piece, since anything clear
            // beyond it would be cut off.
            if (advance < stretch.spacing / 5 || !IsClearBelow(edge, kProbeRadius)) break;
            section.verge[side] = verge;
        }
    }
    // At a spacing of 0.5 the land may gain 0.45 per section, so from 0.12 it goes to 0.57 and
    // then 1.02. One pass in each direction is needed, as each limits the slope on one side only.
    auto limitBy = [&](int i, int neighbour) {
        float& verge = sections[i].verge[side];
        verge = std::min(verge, sections[neighbour].verge[side] + kVergeFlare * stretch.spacing);
    };
    for (int i = 1; i <= stretch.Last(); ++i) limitBy(i, i - 1);
    for (int i = stretch.Last() - 1; i >= 0; --i) limitBy(i, i + 1);
}

bool Course::IsClear(const Column& column) const {
    return !AnyOverlap(overTrack, column) && IsQuiet(column);
}

bool Course::IsClearBelow(const Vec3& top, float radius) const {
    return IsClear({top - kUp * kAbyss, radius, kAbyss});
}

bool Course::IsQuiet(const Column& column) const {
    return !AnyOverlap(openAir, column);
}

bool Course::PassesOverRoute(const Vec3& point) const {
    // Two half widths and a margin of 0.8 make 3.4, so the tracks are kept apart even where they
    // only pass close by.
    constexpr float kReach = 2 * kTrackHalfWidth + 0.8f;
    return std::ranges::any_of(routePoints, [&](const Vec3& other) {
        return other.y < point.y - kHeadroom && FlatDistanceSquared(point, other) < kReach * kReach;
    });
}

Vec3 Course::NearestOnRoute(const Vec3& point, float before) const {
    const auto nearest = std::ranges::min_element(
        routePoints, {}, [&](const Vec3& other) { return FlatDistanceSquared(point, other); });
    // Route points lie about a unit apart, so `before` serves as a count of points. Going back
    // stops at the first one.
    return *(nearest - std::min(nearest - routePoints.begin(), static_cast<std::ptrdiff_t>(before)));
}

}  // namespace Game::Landscape
