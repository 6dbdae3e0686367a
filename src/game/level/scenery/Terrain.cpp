/*
 * Shapes banks and islands by one scheme: a closed outline at ground level gets a flat top, a lip
 * hanging over its edge, and bands of rock down to a ring of shore at the sea. Outlines must run
 * clockwise, since the outward direction is worked out from their order. The irregularities come
 * from the shared `random`, so the order of the loops is part of the layout.
 */
#include "game/level/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

namespace Game::Landscape {

using namespace Engine;

namespace {

constexpr Interval kLipDepth{0.18f, 0.4f};
constexpr float kLipOverhang = 0.1f;
constexpr float kShoreWidth = 0.55f;
// Keeps the shore from flickering through the sea in the distance.
constexpr float kShoreLift = 0.06f;
// The ground darkens towards the kerb, which seats the track in it.
constexpr float kKerbShade = 0.84f;

size_t Next(size_t index, const std::vector<Vec3>& loop) {
    return (index + 1) % loop.size();
}

// Uses the neighbours on both sides, so a corner points midway between its edges. Adding the size
// before subtracting 1 keeps index 0 from wrapping below zero: in a loop of 8 it looks at 7 and 1.
Vec3 Outward(const std::vector<Vec3>& loop, size_t index) {
    const Vec3 along = loop[Next(index, loop)] - loop[(index + loop.size() - 1) % loop.size()];
    return Normalized(glm::cross(along, kUp));
}

}  // namespace

// The colour depends on the position alone, so faces that share a point match there without a
// seam.
Corner Terrain::Ground(const Vec3& point, float brightness) const {
    const float patch =
        0.5f + 0.7f * std::sin(point.x * 0.9f + point.z * 0.4f) * std::sin(point.z * 0.8f - point.x * 0.3f);
    return {point, Shaded(Lerp(style.ground, style.patches, patch), brightness)};
}

void Terrain::AddBank(std::span<const Section> sections) {
    auto kerb = [&](const Section& section, int side) {
        return Ground(section.Beside(side, 0, -kGroundDrop), kKerbShade);
    };
    auto edge = [&](const Section& section, int side) {
        return Ground(section.Beside(side, kKerbWidth + section.verge[side], -kGroundDrop));
    };
    for (size_t i = 1; i < sections.size(); ++i) {
        const Section& from = sections[i - 1];
        const Section& to = sections[i];
        Batch& batch = batches.At(Tier::Land, from.centre);
        // The sides list their corners in opposite order, edge first and kerb first, so that both
        // faces wind the same way.
        batch.AddFace({edge(from, 0), edge(to, 0), kerb(to, 0), kerb(from, 0)});
        batch.AddFace({kerb(from, 1), kerb(to, 1), edge(to, 1), edge(from, 1)});
    }

    Outline outline;
    // Walks one side and then across the end it arrives at. The second call takes the sections
    // backwards, which closes the loop clockwise. There must be at least one section.
    auto addSideAndEnd = [&](auto&& run, int side) {
        const size_t count = sections.size();
        for (size_t i = 0; i < count; ++i) {
            // Every other section will do, but the last is always kept: 6 sections give 0, 2, 4
            // and 5.
            if (i % 2 == 0 || i == count - 1) outline.push_back(edge(run[i], side).position);
        }
        for (float share : {0.5f, 0.0f, -0.5f}) {
            outline.push_back(run[count - 1].Point(kSides[side] * share * kTrackHalfWidth, -kGroundDrop));
        }
    };
    addSideAndEnd(sections, 0);
    addSideAndEnd(std::views::reverse(sections), 1);
    AddLip(outline);
    AddCliff(outline, 0.25f);
}

void Terrain::AddIsland(const Disc& top) {
    // A radius of 2.5 gives 8 corners; below 2 there are 7, and from 5 up 11.
    const int corners = std::clamp(static_cast<int>(6 + top.radius), 7, 11);
    // The middle of an edge lies nearer the centre than its corners, so these are pushed out until
    // the edges clear the disc: 8 corners round a radius of 2.5 reach 2.71. The random factor only
    // ever adds to that.
    const float leastReach = top.radius / std::cos(kPi / corners);
    const float firstAngle = random.Range(0.0f, 2 * kPi);
    Outline outline;
    std::vector<Corner> face;
    for (int i = 0; i < corners; ++i) {
        const float angle = firstAngle + 2 * kPi * i / corners;
        outline.push_back(top.centre +
                          Vec3(std::sin(angle), 0, std::cos(angle)) * leastReach * random.Range(1.0f, 1.12f));
        face.push_back(Ground(outline.back()));
    }
    batches.At(Tier::Land, top.centre).AddFace(face);
    AddLip(outline);
    AddCliff(outline, top.radius * 0.2f);
}

void Terrain::AddLip(const Outline& outline) {
    Outline hem;
    // The hem is finished before any face is made, because two neighbouring faces share each of
    // its points.
    for (size_t i = 0; i < outline.size(); ++i) {
        hem.push_back(outline[i] + Outward(outline, i) * kLipOverhang - kUp * kLipDepth.Pick(random));
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = Next(i, outline);
        batches.At(Tier::Land, outline[i]).AddFace(style.lip, outline[i], hem[i], hem[next], outline[next]);
    }
}

void Terrain::AddCliff(const Outline& outline, float flare) {
    const size_t bands = style.cliff.size();
    Outline upper = outline;
    Outline lower = outline;
    for (size_t band = 0; band < bands; ++band) {
        // The upper bands are thin, because the runner sees them from close by.
        const float depth = std::pow(static_cast<float>(band + 1) / bands, 1.6f);
        const bool foot = band + 1 == bands;
        // Even bands are cut back further than odd ones, which makes ledges; the foot takes the
        // full flare.
        const float bulge = foot ? flare : flare * depth - (band % 2 == 0 ? 0.25f : 0.05f);
        for (size_t i = 0; i < outline.size(); ++i) {
            lower[i] = outline[i] + Outward(outline, i) * (bulge + random.Range(-0.16f, 0.12f));
            // The foot gets no random depth, so it meets the sea exactly.
            lower[i].y = Lerp(outline[i].y, seaLevel, foot ? 1 : depth * random.Range(0.86f, 1.14f));
        }
        for (size_t i = 0; i < outline.size(); ++i) {
            const size_t next = Next(i, outline);
            const Color rock = Shaded(style.cliff[band], random.Range(0.92f, 1.05f));
            const Color above = Shaded(rock, band == 0 ? 0.7f : 1);
            batches.At(Tier::Land, outline[i])
                .AddFace({{upper[i], above}, {lower[i], rock}, {lower[next], rock}, {upper[next], above}});
        }
        // The next band starts from these very points, so the random shifts open no cracks.
        upper = lower;
    }

    // By now `lower` is the foot of the cliff. The inner edge starts 0.1 inside it, which leaves
    // no gap against the rock.
    auto shore = [&](size_t i, float beyond) {
        return lower[i] + Outward(outline, i) * beyond + kUp * kShoreLift;
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = Next(i, outline);
        batches.At(Tier::Land, outline[i])
            .AddFace(style.shore, shore(i, -0.1f), shore(i, kShoreWidth), shore(next, kShoreWidth),
                     shore(next, -0.1f));
    }
}

}  // namespace Game::Landscape
