// The records in which a setting describes its landscape. Lengths are world units.
//
// A colour's alpha says how much light affects it: "#ff701a00" glows.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"

#include <vector>

namespace Game::Landscape {

using Engine::Color;
using Engine::Random;
using Engine::Vec3;

struct KitModel;

// Written as [min, max], or as one number for both.
struct Interval {
    float min = 0;
    float max = 0;

    float Pick(Random& random) const { return random.Range(min, max); }
    bool Contains(float value) const { return value >= min && value <= max; }
};

// Darkens or brightens a colour without changing how much it glows.
constexpr Color Shaded(const Color& color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

template <class T>
const T& PickOne(const std::vector<T>& choices, Random& random) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

struct PavingStyle {
    std::vector<Color> colors;
    // The colour at the bottom of the joints.
    Color joints;
    float width = 0.44f;
    float length = 0.5f;
    // How much of each stone's corners is cut off.
    float corners = 0.06f;
    // From 0 for machine-made tiles to 1 for rough stones of many sizes.
    float roughness = 0;
    // Stones in line and colours in turn, instead of staggered rows and colours at random.
    bool chequered = false;

    static void Describe(Engine::Schema<PavingStyle>& schema);
};

struct TrackStyle {
    PavingStyle paving;
    PavingStyle bridge;
    // The kerb stones take these in turn.
    std::vector<Color> kerb;
    // The stripes that warn of a gap and ring a platform.
    std::vector<Color> stripes;
    std::shared_ptr<KitModel> post;
    Color rail;
    // How far the land reaches beyond the kerb.
    Interval verge{1, 4};
    // Land and bridges take turns along the track.
    Interval landLength{16, 28};
    Interval bridgeLength{5, 8};

    static void Describe(Engine::Schema<TrackStyle>& schema);
};

struct LandStyle {
    // The ground drifts between two colours.
    Color ground;
    Color patches;
    // Where the ground hangs over the top of a cliff.
    Color lip;
    // The bands of a cliff, from the top down.
    std::vector<Color> cliff;
    // The foam or glow round its foot.
    Color shore;
    // How far below the lowest point of the route the sea lies.
    float depth = 6;

    static void Describe(Engine::Schema<LandStyle>& schema);
};

struct IslandRule {
    float every = 12;
    Interval distance;
    Interval radius;
    // Above the nearest part of the route.
    Interval height;

    static void Describe(Engine::Schema<IslandRule>& schema);
};

enum class Place {
    // Anywhere on the land beside the track.
    Verge,
    // In pairs along the kerbs, +X away from the track.
    Kerb,
    // In pairs where the track ends at a gap.
    Brink,
    // Astride the track. The model must leave room for the runner and the enemies beneath it.
    Span,
    Island,
    // On an island of its own, straight ahead of the finish.
    Goal,
    Sea,
    Sky,
};
constexpr const char* EnumNames(Place) {
    return "Verge Kerb Brink Span Island Goal Sea Sky";
}

struct ScatterRule {
    Place place = Place::Verge;
    std::vector<std::shared_ptr<KitModel>> models;
    // The usual distance from one to the next.
    float every = 5;
    Interval scale{1, 1};
    // From the kerb for `Verge`, from the route for `Sea` and `Sky`.
    Interval distance{0, Engine::kInfinity};
    // For `Sky`: above the nearest part of the route.
    Interval height;
    // Each copy is multiplied by one of these.
    std::vector<Color> tints{Engine::kWhite};
    // Turns its front to the approaching runner instead of any way.
    bool facing = false;

    static void Describe(Engine::Schema<ScatterRule>& schema);
};

struct Style {
    TrackStyle track;
    LandStyle land;
    std::vector<IslandRule> islands;
    // Earlier rules get the first choice of room.
    std::vector<ScatterRule> scatter;
};

}  // namespace Game::Landscape
