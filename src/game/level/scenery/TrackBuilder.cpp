/*
 * Turns stretches of cross-sections and round pads into coloured mesh. AddStretch lays bed and
 * kerbs slab by slab, paves each run of land or bridge as a whole, then adds fences and end
 * barriers. Pave cuts a distance into rows, PaveRow cuts a row into plots, and AddStone shapes one
 * plot, a step that pads share. Geometry goes into the batch for its tier and place, while banks,
 * pads and piers are also reported to the terrain. One random source serves all the steps, so an
 * added or reordered draw shifts the later ones.
 */
#include "game/level/scenery/TrackBuilder.h"

#include "game/level/scenery/KitModel.h"

#include <algorithm>
#include <cmath>

namespace Game::Landscape {

using namespace Engine;

namespace {

constexpr float kJointDepth = 0.022f;
constexpr float kJointWidth = 0.022f;
// A sliver below this width is merged into a neighbouring stone.
constexpr float kNarrowestStone = 0.04f;
constexpr float kStripeLength = 0.3f;
constexpr float kKerbHeight = 0.07f;
constexpr float kDeckThickness = 0.3f;
constexpr int kSectionsPerPost = 3;
constexpr float kRailHeights[] = {0.2f, 0.35f};
constexpr float kRailRadius = 0.024f;
// Land narrower than this is fenced off.
constexpr float kFencedVerge = 1.5f;
constexpr int kSectionsPerPier = 9;
constexpr float kPierRadius = 0.6f;
// A pad that touches the track slips under it.
constexpr float kPadDrop = 0.008f;

// Needs at least one colour, since it divides by their number.
Color Average(const std::vector<Color>& colors) {
    Color sum = kClear;
    for (const Color& color : colors) sum = sum + color;
    return sum * (1.0f / colors.size());
}

}  // namespace

void TrackBuilder::AddStretch(const Stretch& stretch) {
    const std::vector<Section>& sections = stretch.sections;
    // Two stripes still leave a third of a short stretch between them: at length 0.6 each is 0.2
    // long, not 0.3.
    const float stripeLength = std::min(kStripeLength, stretch.Length() / 3);
    const float start = stretch.startsAtGap ? stripeLength : 0;
    const float end = stretch.Length() - (stretch.endsAtGap ? stripeLength : 0);
    const PavingStyle stripes{style.stripes, style.paving.joints, kTrackHalfWidth / 4, stripeLength, 0.03f, 0,
                              true};
    // At an end without a gap the range is empty, and Pave returns at once.
    Pave(stretch, 0, start, stripes);
    Pave(stretch, end, stretch.Length(), stripes);

    // The slab between sections i and i + 1 takes its kind from section i. Bridge flags 0, 0, 1,
    // 1, 0 give a land run over sections 0 to 2 and a bridge run over 2 to 4, which share section
    // 2.
    for (int first = 0, last = 1; last <= stretch.Last(); ++last) {
        AddBed(stretch, last - 1);
        AddKerbs(stretch, last - 1);
        const bool bridge = sections[first].bridge;
        if (last < stretch.Last() && sections[last].bridge == bridge) continue;

        // Clamped so that the paving stops where the stripes begin; a run wholly inside a stripe
        // comes out empty.
        Pave(stretch, std::max(start, first * stretch.spacing), std::min(end, last * stretch.spacing),
             bridge ? style.bridge : style.paving);
        const auto run = std::span(sections).subspan(first, last - first + 1);
        if (bridge) {
            AddPiers(run);
        } else {
            terrain.AddBank(run);
        }
        first = last;
    }
    for (int side : {0, 1}) AddFence(stretch, side);
    if (!stretch.startsAtGap) AddBarrier(sections.front());
    if (!stretch.endsAtGap) AddBarrier(sections.back());
}

// Twelve wedges, each with a hub ray, paving stones and a striped rim stone. For radius 2 and a
// paving length of 0.5 there are 4 rings, which begin at 0.425, 0.85, 1.275 and 1.7; the last is
// the rim.
void TrackBuilder::AddPad(const Disc& pad) {
    constexpr int kWedges = 12;
    const int rings = std::max(2, static_cast<int>(pad.radius / style.paving.length));
    const Vec3 centre = pad.centre - kUp * kPadDrop;
    auto point = [&](int wedge, float radius) {
        const float angle = 2 * kPi * wedge / kWedges;
        return centre + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
    };
    // The rim takes at most half the radius: on a pad of radius 0.4 it starts at 0.2, not 0.1.
    const float inside = std::max(pad.radius - kStripeLength, pad.radius / 2);
    const float hub = inside / rings;
    Batch& batch = batches.At(Tier::Detail, centre);
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        for (int ring = 1; ring <= rings; ++ring) {
            const bool rim = ring == rings;
            const float inner = hub * ring;
            const float outer = rim ? pad.radius : inner + hub;
            const Color& color =
                rim ? style.stripes[wedge % style.stripes.size()] : PickOne(style.paving.colors, random);
            AddStone(
                {point(wedge, inner), point(wedge, outer), point(wedge + 1, outer), point(wedge + 1, inner)},
                color, style.paving);
        }
        const Color& ray = style.stripes[(wedge + 1) % style.stripes.size()];
        // The hub's edge sinks to the foot of the first ring's bevels, while its centre stays
        // level with the stones.
        const Vec3 sunk = kUp * kJointDepth;
        batch.AddFace({{centre, ray}, {point(wedge, hub) - sunk, ray}, {point(wedge + 1, hub) - sunk, ray}});
    }

    // Lies a further kPadDrop below the joints, so that the two surfaces do not coincide.
    std::vector<Corner> bed;
    for (int wedge = 0; wedge < kWedges; ++wedge)
        bed.push_back(
            {point(wedge, pad.radius) - kUp * (kJointDepth + kPadDrop), Average(style.paving.colors)});
    batches.At(Tier::Land, centre).AddFace(bed);
    terrain.AddIsland({centre - kUp * 2.0f * kGroundDrop, pad.radius});
}

// Fits a whole number of rows to the range: 2.2 at a paving length of 0.5 gives 4 rows of 0.55. A
// very short range still gets one row.
void TrackBuilder::Pave(const Stretch& stretch, float from, float to, const PavingStyle& paving) {
    if (to <= from) return;
    const int rows = std::max(1, static_cast<int>(std::round((to - from) / paving.length)));
    Section near = stretch.At(from);
    for (int row = 1; row <= rows; ++row) {
        // Only borders between rows wander. The last one stays exactly at the end of the range,
        // where other paving may join on.
        const float jitter = row < rows ? random.Range(-0.2f, 0.2f) * paving.roughness : 0;
        const Section far = stretch.At(from + (to - from) * (row + jitter) / rows);
        PaveRow(near, far, row, paving);
        // Sharing the jittered border keeps gaps from opening between rows.
        near = far;
    }
}

// The joints keep to one lattice, whatever the width, and the stones at the kerbs are cut to fit.
void TrackBuilder::PaveRow(const Section& near, const Section& far, int row, const PavingStyle& paving) {
    // Adjusted so that whole stones fill kTrackHalfWidth: if that were 1.5, a paving width of 0.4
    // would give 4 stones of 0.375.
    const float width = kTrackHalfWidth / std::max(1.0f, std::round(kTrackHalfWidth / paving.width));
    const float halfWidth = std::max(near.halfWidth, far.halfWidth);
    const int reach = static_cast<int>(std::ceil(halfWidth / width));
    // Even rows shift by half a stone, except in a chequered pattern, whose colours depend on
    // aligned columns.
    const float stagger = !paving.chequered && row % 2 == 0 ? 0.5f : 0;
    auto point = [](const Section& section, float sideways) {
        // Where the track changes width, corners beyond the narrower section are pulled in to its
        // edge.
        return section.Point(std::clamp(sideways, -section.halfWidth, section.halfWidth));
    };
    float left = -halfWidth;
    for (int column = -reach; column <= reach; ++column) {
        float right = (column + stagger + random.Range(-0.3f, 0.3f) * paving.roughness) * width;
        // The stone that comes this close to the kerb runs on to it, and the columns after it have
        // no width left and are skipped.
        if (right > halfWidth - kNarrowestStone || column == reach) right = halfWidth;
        // Here left stays where it is, so the next stone covers the skipped sliver.
        if (right - left < kNarrowestStone) continue;
        // The row and column can add up to less than zero; the multiple of the colour count lifts
        // the index without changing the remainder. With 2 colours, reach 4, row 1 and column -4
        // it is (-3 + 8) % 2 = 1.
        const Color& color =
            paving.chequered
                ? paving.colors[(row + column + reach * paving.colors.size()) % paving.colors.size()]
                : PickOne(paving.colors, random);
        AddStone({point(near, left), point(far, left), point(far, right), point(near, right)}, color, paving);
        left = right;
    }
}

// A top with its corners cut off, and a bevel from there down to the joints at the edge of the plot.
void TrackBuilder::AddStone(const Plot& plot, const Color& color, const PavingStyle& paving) {
    const Vec3 centre = (plot[0] + plot[1] + plot[2] + plot[3]) / 4.0f;
    // The diagonals give an upward normal only while the corners run clockwise from above.
    const Vec3 up = Normalized(glm::cross(plot[2] - plot[0], plot[3] - plot[1]));
    const Color face = Shaded(color, 1 + random.Range(-0.03f, 0.03f) * paving.roughness);
    const Color rim = Shaded(face, 0.93f);
    Batch& batch = batches.At(Tier::Detail, centre);

    // Top and bevel vertices share positions but not normals or colours, which keeps the edge
    // between them sharp.
    std::array<uint32_t, 8> top, bevel;
    std::array<uint32_t, 4> joint;
    for (size_t i = 0; i < 4; ++i) {
        // The first edge leads back to the previous corner and the second on to the next, so
        // entries 2i and 2i + 1 follow the outline in order, as the fan of triangles needs.
        const std::array<Vec3, 2> edges{plot[(i + 3) % 4] - plot[i], plot[(i + 1) % 4] - plot[i]};
        // At a right-angled corner, this vector times kJointWidth moves the point in by
        // kJointWidth from both edges.
        const Vec3 inward = Normalized(edges[0]) + Normalized(edges[1]);
        const Vec3 slope = Normalized(up - inward * 0.3f);
        joint[i] = batch.AddVertex(plot[i] - kUp * kJointDepth, slope, paving.joints);
        for (size_t k = 0; k < 2; ++k) {
            // Capped below at a third of the edge, so that the cuts from its two ends cannot meet.
            const float cut = paving.corners * (1 + random.Range(-0.6f, 0.9f) * paving.roughness);
            const Vec3 point = plot[i] + inward * kJointWidth +
                               Normalized(edges[k]) * std::min(cut, glm::length(edges[k]) / 3);
            // A sheen across each stone keeps the large ones underfoot from looking flat.
            top[2 * i + k] = batch.AddVertex(point, up, Shaded(face, i == 1 || i == 2 ? 1.03f : 0.965f));
            bevel[2 * i + k] = batch.AddVertex(point, slope, rim);
        }
    }
    for (size_t i = 2; i < top.size(); ++i) batch.AddTriangle(top[0], top[i - 1], top[i]);
    // For each corner, one triangle under its cut and two along the side to the next corner.
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        batch.AddTriangle(joint[i], bevel[2 * i + 1], bevel[2 * i]);
        batch.AddTriangle(joint[i], joint[next], bevel[2 * i + 1]);
        batch.AddTriangle(joint[next], bevel[2 * next], bevel[2 * i + 1]);
    }
}

// The bed lies under the stones, and stands in for them in the distance.
void TrackBuilder::AddBed(const Stretch& stretch, int index) {
    const Section& from = stretch.sections[index];
    const Section& to = stretch.sections[index + 1];
    const PavingStyle& paving = from.bridge ? style.bridge : style.paving;
    const Color color = Shaded(Average(paving.colors), index % 2 == 0 ? 0.98f : 0.93f);
    Batch& batch = batches.At(Tier::Land, from.centre);
    batch.AddFace(color, from.Beside(0, 0, -kGroundDrop), to.Beside(0, 0, -kGroundDrop),
                  to.Beside(1, 0, -kGroundDrop), from.Beside(1, 0, -kGroundDrop));
    if (!from.bridge) return;
    auto under = [](const Section& section, int side) {
        return section.Beside(side, kKerbWidth, -kDeckThickness);
    };
    // Side 1 comes first, the reverse of the upper face, so this one faces down. Its edges meet
    // the feet of the bridge kerbs.
    batch.AddFace(Shaded(color, 0.8f), under(from, 1), under(to, 1), under(to, 0), under(from, 0));
}

void TrackBuilder::AddKerbs(const Stretch& stretch, int index) {
    const bool bridge = stretch.sections[index].bridge;
    const Color color =
        bridge ? Shaded(style.rail, index % 2 == 0 ? 1 : 0.92f) : style.kerb[index % style.kerb.size()];
    // From the paving over the top and down the outside: how far out, and how high.
    const Vec2 profile[] = {{-0.01f, -kGroundDrop},
                            {0.025f, kKerbHeight},
                            {kKerbWidth, kKerbHeight},
                            {kKerbWidth, bridge ? -kDeckThickness : -kGroundDrop}};
    Batch& batch = batches.At(Tier::Dressing, stretch.sections[index].centre);
    for (int side : {0, 1}) {
        // Walking the left kerb backwards makes it a turned copy of the right one.
        const int near = index + 1 - side;
        const int far = index + side;
        auto point = [&](int section, int i) {
            return stretch.sections[section].Beside(side, profile[i].x, profile[i].y);
        };
        for (int i = 0; i < 3; ++i)
            batch.AddFace(color, point(near, i), point(far, i), point(far, i + 1), point(near, i + 1));
        // Only the ends of the whole stretch are capped. The far cap lists the profile backwards
        // to face the other way.
        auto isEnd = [&](int section) { return section == 0 || section == stretch.Last(); };
        if (isEnd(near)) batch.AddFace(color, point(near, 0), point(near, 1), point(near, 2), point(near, 3));
        if (isEnd(far)) batch.AddFace(color, point(far, 3), point(far, 2), point(far, 1), point(far, 0));
    }
}

void TrackBuilder::AddFence(const Stretch& stretch, int side) {
    bool joined = false;
    for (int i = 1; i < stretch.Last(); i += kSectionsPerPost) {
        const Section& section = stretch.sections[i];
        const Vec3 foot = section.Beside(side, kKerbWidth / 2);
        // The margin is half the distance between posts: with sections 0.5 apart, posts stop 0.75
        // outside the pad's rim.
        const bool onPad = std::ranges::any_of(course.Pads(), [&](const Disc& pad) {
            return glm::distance(pad.centre, foot) < pad.radius + kSectionsPerPost * stretch.spacing / 2;
        });
        if (section.verge[side] > kFencedVerge || onPad) {
            // The next post then gets no rail back to an earlier one, which leaves the opening
            // clear.
            joined = false;
            continue;
        }
        batches.At(Tier::Dressing, foot).AddModel(*style.post, foot, LookRotation(section.Forward()), 1);
        if (joined) {
            const Vec3 previous = stretch.sections[i - kSectionsPerPost].Beside(side, kKerbWidth / 2);
            for (float height : kRailHeights) AddRail(previous + kUp * height, foot + kUp * height);
        }
        joined = true;
    }
}

void TrackBuilder::AddBarrier(const Section& end) {
    for (float share : {-1.0f, 0.0f, 1.0f}) {
        batches.At(Tier::Dressing, end.centre)
            .AddModel(*style.post, end.Point(share * end.halfWidth), LookRotation(end.Forward()), 1);
    }
    for (float height : kRailHeights) AddRail(end.Beside(0, 0, height), end.Beside(1, 0, height));
}

// A three-sided prism with open ends; the first offset is repeated to close the loop. The rail
// must not run straight up, or its cross product with kUp vanishes.
void TrackBuilder::AddRail(const Vec3& from, const Vec3& to) {
    const Vec3 right = Normalized(glm::cross(kUp, to - from)) * kRailRadius;
    const Vec3 offsets[] = {kUp * kRailRadius, right - kUp * kRailRadius, -right - kUp * kRailRadius,
                            kUp * kRailRadius};
    Batch& batch = batches.At(Tier::Dressing, from);
    for (int i = 0; i < 3; ++i) {
        batch.AddFace(style.rail, from + offsets[i], to + offsets[i], to + offsets[i + 1],
                      from + offsets[i + 1]);
    }
}

// Spaces the piers evenly: 20 sections get 2, at indices 6 and 13, and fewer than 9 get none.
void TrackBuilder::AddPiers(std::span<const Section> bridge) {
    const size_t piers = bridge.size() / kSectionsPerPier;
    for (size_t pier = 1; pier <= piers; ++pier) {
        const Vec3 top = bridge[bridge.size() * pier / (piers + 1)].Point(0, -kDeckThickness);
        // The course is asked about the deck's surface, not its underside. A pier refused here
        // leaves the others in place.
        if (!course.PassesOverRoute(top + kUp * kDeckThickness)) terrain.AddIsland({top, kPierRadius});
    }
}

}  // namespace Game::Landscape
