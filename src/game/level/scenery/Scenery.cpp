/*
 * Builds a level's surroundings once, when the component is created, and afterwards only switches
 * their drawing on and off. The map's legs and platforms become a `Course`, from which the meshes,
 * the sea, the box colliders, the light and the fog are all derived. A single `Random` passes from
 * the course through the track to the scattering, so one extra draw, or two steps swapped,
 * rearranges whatever is drawn after it. The meshes are kept as chunks, which the late update
 * compares with the camera's position.
 */
#include "game/level/scenery/Scenery.h"

#include "engine/content/Content.h"
#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/effects/FogGlobalModifier.h"
#include "game/level/Map.h"
#include "game/level/scenery/Platform.h"
#include "game/level/scenery/Scatter.h"
#include "game/level/scenery/Setting.h"
#include "game/level/scenery/TrackBuilder.h"

#include <algorithm>

namespace Game {

using namespace Engine;
using namespace Landscape;

namespace {

// The mist round the foot of the horizon hides the end of the sea.
constexpr float kHorizonMistHeight = 20;
// Trees shade much of the track, and it is to stay bright under them.
constexpr float kShadowStrength = 0.75f;
// A longer slab means fewer colliders but cuts bends more coarsely.
constexpr int kSectionsPerSlab = 3;
constexpr float kSlabThickness = 0.5f;

// Jumps and swings keep their kind; a leg of any other type counts as ground.
std::vector<Passage> RouteOf(const Map& map) {
    std::vector<Passage> route;
    for (auto& leg : map.Legs()) {
        const auto kind = leg.type == CheckPointType::Jump    ? Passage::Kind::Jump
                          : leg.type == CheckPointType::Swing ? Passage::Kind::Swing
                                                              : Passage::Kind::Ground;
        route.push_back({kind, std::move(leg.points)});
    }
    return route;
}

std::vector<Disc> PlatformsIn(Node& map) {
    std::vector<Disc> discs;
    for (const Platform* platform : map.GetAllInChildren<Platform>(Search::All)) {
        discs.push_back({platform->GetNode().Position(), platform->radius});
    }
    return discs;
}

// The track, the terrain and the scattering write to the same batches and draw from the same
// `random`, so these calls must keep their order. Islands come before the scatter rules because
// rules for `Place::Island` need islands to stand on.
Batches BuildLandscape(const Course& course, const Style& style, Random& random) {
    Batches batches;
    Terrain terrain(style.land, course.SeaLevel(), batches, random);
    TrackBuilder track(style.track, course, terrain, batches, random);
    for (const Stretch& stretch : course.Stretches()) track.AddStretch(stretch);
    for (const Disc& pad : course.Pads()) track.AddPad(pad);

    Scatter scatter(course, terrain, batches, random);
    scatter.AddGoalIsland();
    for (const IslandRule& rule : style.islands) scatter.AddIslands(rule);
    for (const ScatterRule& rule : style.scatter) scatter.Apply(rule);
    return batches;
}

// A box whose top face has its middle at `top`.
void AddSlab(Node& root, const Vec3& top, const Quat& rotation, float width, float length) {
    Node& slab = root.AddChild("Ground");
    slab.tag = "Ground";
    slab.SetPosition(top);
    slab.SetRotation(rotation);
    slab.Add<BoxCollider>([&](BoxCollider& box) {
        // Half the thickness down, 0.25 here, brings the top face level with the node's origin.
        box.center = {0, -kSlabThickness / 2, 0};
        box.size = {width, kSlabThickness, length};
    });
}

// Lays the colliders, which are simple boxes independent of the drawn meshes.
void AddGround(Node& root, const Course& course) {
    for (const Stretch& stretch : course.Stretches()) {
        // Neighbouring slabs share a section: with a last index of 7 they run 0 to 3, 3 to 6 and 6
        // to 7. A stretch whose last index is 0 gets none.
        for (int first = 0; first < stretch.Last(); first += kSectionsPerSlab) {
            const int last = std::min(first + kSectionsPerSlab, stretch.Last());
            // Multiplying before halving keeps the fraction: sections 0 and 3 give 1.5 spacings,
            // not 1.
            const Section middle = stretch.At(stretch.spacing * (first + last) / 2);
            const Vec3 along = stretch.sections[last].centre - stretch.sections[first].centre;
            const Quat rotation = LookRotation(along);
            // Slabs overlap, or they would fan apart on the outside of a bend.
            const float overlap =
                2 * kTrackHalfWidth *
                glm::distance(stretch.sections[first].across, stretch.sections[last].across);
            // The two verges may differ, so the box is shifted towards the wider one. With 1 on
            // side 0 and 4 on side 1 it is 5 wider than the track and its kerbs, and its middle
            // moves 1.5 to the right.
            AddSlab(root, middle.centre + rotation * kRight * (middle.verge[1] - middle.verge[0]) / 2.0f,
                    rotation, 2 * (middle.halfWidth + kKerbWidth) + middle.verge[0] + middle.verge[1],
                    glm::length(along) + overlap);
        }
    }
    // A square stands in for each disc: a radius of 5 gives a slab 9 across.
    for (const Disc& pad : course.Pads())
        AddSlab(root, pad.centre, kNoRotation, 1.8f * pad.radius, 1.8f * pad.radius);
}

// How far away a tier is still drawn.
float RangeOf(const Material& material) {
    return material.properties.GetFloat("_Range");
}

// `AddChunks` indexes this array with the number of a tier, so its order must match that of the
// `Tier` enum.
std::array<std::shared_ptr<Material>, 4> TierMaterials(float seaLevel) {
    auto load = [](const std::string& name) {
        return World::Current().GetContent().Load<Material>("materials/landscape/" + name);
    };
    // The sea level belongs to this course alone, so it is written to a copy and the loaded
    // material stays as it was.
    const auto horizon = load("Horizon")->Copy();
    horizon->properties.SetFloat("_FarDistanceSqr", RangeOf(*horizon) * RangeOf(*horizon));
    horizon->properties.SetFloat("_HeightOffset", seaLevel);
    horizon->properties.SetFloat("_HeightRange", kHorizonMistHeight);
    return {load("Detail"), load("Dressing"), load("Land"), horizon};
}

MeshRenderer& AddMesh(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    return node.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.materials = {std::move(material)};
    });
}

}  // namespace

void Scenery::Describe(Schema<Scenery>& schema) {
    schema.Required("setting", &Scenery::setting).Field("seed", &Scenery::seed);
}

// The course has to be complete first, since everything after it reads its stretches, pads or sea
// level.
void Scenery::OnCreate() {
    Random random(seed);
    const Course course(RouteOf(GetNode().Require<Map>()), PlatformsIn(GetNode()), *setting, random);

    // Everything is built in world space, wherever the map stands.
    Node& root = Node::Create("Scenery");
    Node* background = GetNode().Find("Background");
    root.SetParent(background ? background : &GetNode());
    AddChunks(root, BuildLandscape(course, *setting, random), course.SeaLevel());
    AddSea(root, course);
    AddGround(root, course);
    AddAtmosphere(course);
}

// Without a main camera the chunks stay as they were last switched.
void Scenery::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->GetNode().Position();
    for (const Chunk& chunk : chunks) {
        // Clamping the eye to the box gives the box's nearest point. For a box from x = 10 to 20
        // and an eye at x = 4, level with it otherwise, the distance is 6; inside the box it is 0.
        chunk.renderer->SetEnabled(glm::distance(eye, glm::clamp(eye, chunk.bounds.min, chunk.bounds.max)) <
                                   chunk.range);
    }
}

void Scenery::AddChunks(Node& root, const Batches& batches, float seaLevel) {
    const auto materials = TierMaterials(seaLevel);
    for (const Batch& batch : batches.All()) {
        // An empty mesh has nothing to draw and no extent to measure a distance from.
        if (batch.mesh->positions.empty()) continue;
        const auto& material = materials[static_cast<int>(batch.tier)];
        MeshRenderer& renderer = AddMesh(root, batch.mesh, material);
        renderer.castShadows = batch.tier == Tier::Dressing;
        renderer.receiveShadows = batch.tier != Tier::Horizon;
        // Local bounds can be compared with the camera's world position only because the vertices
        // are already in world space. Moving the root would put the culling out of step with the
        // picture.
        chunks.push_back({&renderer, batch.mesh->LocalBounds(), RangeOf(*material)});
    }
}

// The sheet reaches past the course by the fog's far distance: an extent from -10 to 50 with a fog
// of 90 gives -100 to 140. It is not recorded as a chunk, so `OnLateUpdate` never hides it.
void Scenery::AddSea(Node& root, const Course& course) const {
    const Vec3 min = course.Extent().min - setting->fog.distance.max;
    const Vec3 max = course.Extent().max + setting->fog.distance.max;
    const float y = course.SeaLevel();
    Batch sheet(Tier::Horizon);
    // The corners run clockwise seen from above, like the outlines of the land.
    sheet.AddFace(kWhite, {min.x, y, min.z}, {min.x, y, max.z}, {max.x, y, max.z}, {max.x, y, min.z});
    MeshRenderer& renderer = AddMesh(root, sheet.mesh, setting->sea);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
}

// Needs at least one stretch with a section, because it reads the first and the last centre.
void Scenery::AddAtmosphere(const Course& course) const {
    const Vec3 heading =
        course.Stretches().back().sections.back().centre - course.Stretches().front().sections.front().centre;
    GetNode().Add<Environment>([&](Environment& environment) {
        environment.zenithColor = setting->sky;
        environment.horizonColor = setting->fog.color;
        // Turns the sun with the route, so one setting lights every map from the same side of the
        // run. On a route towards +X, a `toSun` of (0, 1, 1) becomes (1, 1, 0).
        environment.toSun = LookRotation(Horizontal(heading)) * setting->light.toSun;
        environment.sunColor = setting->light.sun;
        environment.ambientAbove = setting->light.above;
        environment.ambientBelow = setting->light.below;
        environment.shadowStrength = kShadowStrength;
    });
    GetNode().Add<FogGlobalModifier>([&](FogGlobalModifier& fog) {
        fog.fogColor = setting->fog.color;
        // The setting measures from the sea, the fog in world height: -4 to 3 over a sea at -10
        // gives an offset of -14 and a range of 7.
        fog.fogHeightOffset = course.SeaLevel() + setting->fog.height.min;
        fog.fogHeightRange = setting->fog.height.max - setting->fog.height.min;
        fog.fogNearDistance = setting->fog.distance.min;
        fog.fogFarDistance = setting->fog.distance.max;
    });
}

}  // namespace Game
