/*
 * Checks the data that rendering works on: content that fails to load, mesh winding, materials per
 * renderer, camera projection and particle effects. Nodes are built from short YAML texts, and the
 * component under test is fetched from them with Require. The particle tests then move the world
 * forward in steps, so their results depend on how lifetimes, bursts and stops line up with the
 * time stepped so far. Both fixture names stand for the same TestWorld, and they only group the
 * tests.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using RenderData = TestWorld;

TEST_F(RenderData, BadImagesAndShadersAreRefusedByName) {
    // Half of a real PNG keeps a valid beginning, so it gets further into decoding than plain
    // noise does.
    const std::string png = world.GetContent().ReadFile("sprites/palette.png");
    const std::pair<std::string, std::string> files[] = {
        {"empty.png", ""},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"noise.png", "no picture at all"},
        {"cut.svg", "<svg"},
        {"vast.svg", "<svg width='5000' height='2'></svg>"},
        {"lonely.glsl", "#include \"shaders/missing.glsl\""},
    };
    for (const auto& [name, bytes] : files) {
        extraContent.Write(name, bytes);
        // The file name has to be in the message, so that whoever reads the error knows which
        // asset to mend.
        EXPECT_THAT([&] { world.GetContent().LoadAny(name); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(name)));
    }
}

TEST_F(RenderData, PrimitivesFaceOutwards) {
    for (const auto& mesh : world.GetContent().LoadAll<Mesh>("meshes")) {
        const std::vector<uint32_t> indices = mesh->Triangles();
        // With no indices the loop below would check nothing and the mesh would pass.
        ASSERT_FALSE(indices.empty());
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh->positions[indices[i + n]]; };
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. It must agree with the normal stored for the first corner. A
            // triangle without area gives zero and fails as well, since the comparison is strict.
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            ASSERT_GT(glm::dot(front, mesh->normals[indices[i]]), 0) << mesh->AssetName();
        }
    }
}

TEST_F(RenderData, OwnMaterialsAreCopiedOnceAndLeaveExtraPassesAlone) {
    auto& renderer =
        Build(
            "components: {MeshRenderer: {mesh: meshes/cube, materials: [materials/Shiny, materials/Unlit]}}")
            .Require<MeshRenderer>();
    // A copy of the list, taken before the first OwnMaterial call puts a private material into
    // slot 0. It still refers to the shared ones afterwards.
    const auto shared = renderer.materials;
    renderer.OwnMaterial()->properties.SetColor("_Color", kBlack);

    // Two materials are assigned but just the first is owned. The second is an extra pass, and it
    // must remain the very same shared object, as the last check confirms.
    EXPECT_EQ(renderer.OwnMaterials(), std::vector{renderer.materials[0]});
    EXPECT_EQ(renderer.OwnMaterial()->properties.GetColor("_Color"), kBlack);
    EXPECT_EQ(shared[0]->properties.GetColor("_Color"), kWhite);
    EXPECT_EQ(renderer.materials[1], shared[1]);
}

TEST_F(RenderData, TheCameraGoesBetweenScreenAndWorld) {
    const auto& camera =
        Build(
            "{position: [1, 2, 3], rotation: [0, 90, 0], scale: 5, components: {Camera: {fieldOfView: 90}}}")
            .Require<Camera>();
    // Looking along +X, right is -Z; two units away, one unit is a quarter of the screen's height.
    const Vec3 point(3, 3, 2.5f);
    // The screen's centre is (270, 480), so its height is 960 and a quarter of that is 240. The
    // point lies one unit up, giving 240, and half a unit to the right, giving 120. Its depth is 2
    // in spite of the node's scale of 5, so scale must stay out of the view.
    const Vec3 screen(270 + 120, 480 + 240, 2);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(point), screen, 1e-2f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point));
    EXPECT_TRUE(Near(camera.ScreenPointToRay(screen).direction, Normalized(point - Vec3(1, 2, 3))));
    // A point behind the camera is told by its negative depth. The camera's own position has depth
    // 0, where a plain perspective division would give infinity or NaN.
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 3}).z, 0);
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 2, 3})));
}

// Puts its node away when the particles stop, as a pool does.
struct Recycler : Component, ParticleStopListener {
    // Deactivates the node from inside the notice itself, so the effect must cope with being
    // switched off while it is still reporting its stop.
    void OnParticlesStopped() override {
        ++stops;
        GetNode().SetActive(false);
    }
    int stops = 0;
};

using Particles = TestWorld;

TEST_F(Particles, TheStopNoticeWaitsForChildrenAndComesOnceForEachUse) {
    Node& node = Build(R"(
components: {ParticleEffect: {burst: 5, lifetime: 0.2, stopAction: Notify}}
children: {Smoke: {components: {ParticleEffect: {burst: 1, lifetime: 1}}}})");
    const auto& recycler = node.Add<Recycler>();
    for (int use = 1; use <= 2; ++use) {
        node.SetActive(true);
        // A new place for each use shows that the bounds are those of the new particles and not
        // left over from the last round.
        node.SetPosition({use * 10, 0, 0});
        node.Require<ParticleEffect>().Play();
        Step();
        EXPECT_EQ(node.Require<ParticleEffect>().ParticleCount(), 5);
        EXPECT_TRUE(Near(node.Require<ParticleEffect>().WorldBounds().Center(), node.Position()));

        // The parent's particles are gone after 0.2 seconds, but the child's live for 1. At about
        // 0.9 seconds no notice may have come; at about 1.4 exactly one more has.
        StepSeconds(0.9f);
        EXPECT_EQ(recycler.stops, use - 1);
        StepSeconds(0.5f);
        EXPECT_EQ(recycler.stops, use);
    }
}

TEST_F(Particles, EmitOnlyWhenToldAndDestroyTheirNodeWhenSpent) {
    // A Ref and not a plain reference, because the node is destroyed during the test and the last
    // line asks whether the handle has emptied.
    const Ref<Node> node = &Build(R"(
components:
  ParticleEffect: {playOnEnable: false, loop: true, duration: 0.4, rate: 20, laterBursts: [{time: 0.1, count: 7}],
                   lifetime: 2, stopAction: Destroy})");
    auto& effect = node->Require<ParticleEffect>();
    StepSeconds(1);
    EXPECT_EQ(effect.ParticleCount(), 0);

    effect.Play();
    StepSeconds(0.75f);
    effect.Stop();
    StepSeconds(0.5f);
    // In 0.75 seconds a rate of 20 gives 15 particles. The loop of 0.4 seconds reaches its burst
    // at 0.1 and again at 0.5, which adds 2 * 7. None has died yet, as each lives for 2 seconds;
    // the tolerance of 1 allows for rounding to frames.
    EXPECT_NEAR(effect.ParticleCount(), 15 + 2 * 7, 1);
    // This makes 2.1 seconds since Stop, longer than the youngest particle can live.
    StepSeconds(1.6f);
    EXPECT_FALSE(node);
}

TEST_F(Particles, FallInGameTimeStayOrFollowAndLeaveTheGamesDiceAlone) {
    Node& node = Build(R"(
children:
  Left: {components: {ParticleEffect: {burst: 1, lifetime: 9, gravity: 1}}}
  Carried: {components: {ParticleEffect: {burst: 1, lifetime: 9, worldSpace: false}}})");
    // A copy of the generator in its present state. If the particles drew even one number from the
    // world's own generator, the two would differ in the last check.
    Random dice = world.GetRandom();
    Time::SetScale(0.5f);
    StepSeconds(2);
    node.SetPosition({5, 0, 0});

    // Two seconds at half speed are one second of game time, so the fall is 9.81 / 2 * 1². The
    // particle stays at x = 0 although its node has been carried to 5; the one with worldSpace off
    // goes along.
    EXPECT_TRUE(Near(node.Child(0).Require<Renderer>().WorldBounds().Center(), {0, -9.81f / 2, 0}, 0.1f));
    EXPECT_TRUE(Near(node.Child(1).Require<Renderer>().WorldBounds().Center(), {5, 0, 0}));
    EXPECT_EQ(world.GetRandom().Next(), dice.Next());
}

}  // namespace
}  // namespace Testing
