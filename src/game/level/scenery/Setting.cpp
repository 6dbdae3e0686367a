/*
 * Tells the content schema how to read a setting and turns away values that the builders could not
 * work with. Each record lists its fields, and its checks then judge the record as a whole.
 * Intervals and models have codecs of their own, which enforce order, size and the presence of a
 * mesh, so the records' checks add only what depends on a field's meaning. Fields that are not
 * required keep the defaults in their structs, and no codec sees those defaults.
 */
#include "game/level/scenery/Setting.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"
#include "game/level/scenery/KitModel.h"

namespace Game::Landscape {

// Farther than anyone sees. It bounds the work that a mistyped size can cause.
constexpr float kLargestMeasure = 200;

}  // namespace Game::Landscape

namespace Engine {

// A specialisation must be declared before anything uses it, so both codecs stand above the
// `Describe` functions.
template <>
struct Codec<Game::Landscape::Interval> {
    static void Read(Game::Landscape::Interval& value, const Data& data, ReadContext&) {
        Vec2 ends{};
        ReadPlain(ends, data);
        if (ends.x > ends.y) data.Expected("the smaller number first");
        // With the ends in order, the two outer limits are enough: [-250, 10] gives 250 and is
        // refused, [3, 5] gives 5 and passes.
        if (std::max(-ends.x, ends.y) > Game::Landscape::kLargestMeasure)
            data.Expected("numbers from -200 to 200");
        value = {ends.x, ends.y};
    }
};

// Reads a prefab and builds a fresh model from its root, so two rules naming the same prefab hold
// separate models.
template <>
struct Codec<std::shared_ptr<Game::Landscape::KitModel>> {
    static void Read(std::shared_ptr<Game::Landscape::KitModel>& value, const Data& data,
                     ReadContext& context) {
        std::shared_ptr<Prefab> prefab;
        ReadValue(prefab, data, context);
        value = prefab ? std::make_shared<Game::Landscape::KitModel>(prefab->Root()) : nullptr;
        // The null test has to come first, as the second half looks inside the model.
        if (!value || value->indices.empty()) data.Expected("a model with a mesh");
    }
};

}  // namespace Engine

namespace Game {

using namespace Engine;

namespace Landscape {

namespace {

// Anything closer together than this would take for ever to lay out.
constexpr float kLeastSpacing = 0.1f;

// `sound` is the condition that must hold, so each check below spells out what is allowed.
std::string Unless(bool sound, const char* problem) {
    return sound ? "" : problem;
}

}  // namespace

void PavingStyle::Describe(Schema<PavingStyle>& schema) {
    schema.Required("colors", &PavingStyle::colors)
        .Required("joints", &PavingStyle::joints)
        .Field("width", &PavingStyle::width)
        .Field("length", &PavingStyle::length)
        .Field("corners", &PavingStyle::corners)
        .Field("roughness", &PavingStyle::roughness)
        .Field("chequered", &PavingStyle::chequered)
        .Check([](const PavingStyle& paving) {
            // Taking the smaller side tests both at once: a stone of 0.05 by 0.5 is refused.
            return Unless(!paving.colors.empty() && std::min(paving.width, paving.length) >= kLeastSpacing,
                          "paving needs a colour, and stones at least 0.1 across");
        });
}

void TrackStyle::Describe(Schema<TrackStyle>& schema) {
    schema.Required("paving", &TrackStyle::paving)
        .Required("bridge", &TrackStyle::bridge)
        .Required("kerb", &TrackStyle::kerb)
        .Required("stripes", &TrackStyle::stripes)
        .Required("post", &TrackStyle::post)
        .Required("rail", &TrackStyle::rail)
        .Field("verge", &TrackStyle::verge)
        .Field("landLength", &TrackStyle::landLength)
        .Field("bridgeLength", &TrackStyle::bridgeLength)
        .Check([](const TrackStyle& track) {
            // The stones take these colours in turn, and an empty list has no turn to give.
            return Unless(!track.kerb.empty() && !track.stripes.empty(),
                          "the kerb and the stripes each need a colour");
        })
        .Check([](const TrackStyle& track) {
            // The interval codec lets negative numbers through, so lengths need this test. The
            // lower end is enough, because the upper one is never below it; 0 itself passes.
            return Unless(track.landLength.min >= 0 && track.bridgeLength.min >= 0,
                          "a length cannot be negative");
        });
}

void LandStyle::Describe(Schema<LandStyle>& schema) {
    schema.Required("ground", &LandStyle::ground)
        .Required("patches", &LandStyle::patches)
        .Required("lip", &LandStyle::lip)
        .Required("cliff", &LandStyle::cliff)
        .Required("shore", &LandStyle::shore)
        .Field("depth", &LandStyle::depth)
        .Check([](const LandStyle& land) {
            // The depth is a plain number that never meets the interval codec, so the same limit
            // is applied here. It must be above 0 to put the sea below the route's lowest point.
            return Unless(land.depth > 0 && land.depth <= kLargestMeasure,
                          "the depth must be above 0 and at most 200");
        });
}

void IslandRule::Describe(Schema<IslandRule>& schema) {
    schema.Required("every", &IslandRule::every)
        .Required("distance", &IslandRule::distance)
        .Required("radius", &IslandRule::radius)
        .Required("height", &IslandRule::height)
        .Check([](const IslandRule& rule) {
            return Unless(rule.every >= kLeastSpacing && rule.distance.max < kInfinity,
                          "islands need a spacing of at least 0.1 and a finite distance");
        });
}

void ScatterRule::Describe(Schema<ScatterRule>& schema) {
    schema.Required("place", &ScatterRule::place)
        .Required("models", &ScatterRule::models)
        .Field("every", &ScatterRule::every)
        .Field("scale", &ScatterRule::scale)
        .Field("distance", &ScatterRule::distance)
        .Field("height", &ScatterRule::height)
        .Field("tints", &ScatterRule::tints)
        .Field("facing", &ScatterRule::facing)
        .Check([](const ScatterRule& rule) {
            // The tints start out as white alone, so only a list that is written out empty fails
            // here. Models have no such default.
            return Unless(!rule.models.empty() && !rule.tints.empty() && rule.every >= kLeastSpacing,
                          "a rule needs a model, a tint and a spacing of at least 0.1");
        })
        .Check([](const ScatterRule& rule) {
            // A rule that leaves out `distance` keeps the default, which has no upper end. That
            // suits places bounded by the track or the land, but the open sea and sky would have
            // no limit to fill up to.
            const bool open = rule.place == Place::Sea || rule.place == Place::Sky;
            return Unless(!open || rule.distance.max < kInfinity,
                          "a rule for the sea or the sky needs a distance");
        });
}

}  // namespace Landscape

void Setting::Light::Describe(Schema<Light>& schema) {
    schema.Required("toSun", &Light::toSun)
        .Required("sun", &Light::sun)
        .Required("above", &Light::above)
        .Required("below", &Light::below);
}

// `distance` also decides how far the sea reaches past the course, so the codec's limit of 200
// bounds that sheet as well.
void Setting::Fog::Describe(Schema<Fog>& schema) {
    schema.Required("color", &Fog::color).Field("distance", &Fog::distance).Field("height", &Fog::height);
}

// The fields from `track` on are inherited from `Style`. Leaving out `islands` or `scatter` gives
// an empty list, and the matching loop in `BuildLandscape` does nothing.
void Setting::Describe(Schema<Setting>& schema) {
    schema.Required("sky", &Setting::sky)
        .Required("light", &Setting::light)
        .Required("fog", &Setting::fog)
        .Required("sea", &Setting::sea)
        .Required("track", &Setting::track)
        .Required("land", &Setting::land)
        .Field("islands", &Setting::islands)
        .Field("scatter", &Setting::scatter);
}

}  // namespace Game
