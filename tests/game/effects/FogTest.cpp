/*
 * Measures fog by moving a wall through it and reading one pixel. Distance and height fog are
 * tested apart, then the cut-off behind the far distance, and last the depth texture switch.
 */
#include "engine/render/Camera.h"
#include "game/effects/CameraDepth.h"
#include "game/effects/FogGlobalModifier.h"
#include "support/DrawingWorld.h"

namespace Testing {
namespace {

using namespace Engine;

// A black wall in white fog, so a pixel's brightness is the amount of fog.
class Fog : public DrawingWorld {
protected:
    Fog() : DrawingWorld({100, 100}, Smoothing::Off) {
        // Puts the height band far below the points read, so that distance alone makes the fog
        // until a test raises it.
        fog.fogHeightOffset = -50;
        fog.fogNearDistance = 5;
        fog.fogFarDistance = -30;
    }

    float FogAt(const Vec3& point) {
        wall.SetPosition({0, 0, point.z});
        Step();
        Draw();
        return PixelAt(point).g;
    }

    Camera& camera = Build("components: {Camera: {fieldOfView: 90, backgroundColor: red}}").Require<Camera>();
    Node& wall = Build(R"(
scale: 100
components: {MeshRenderer: {mesh: meshes/quad, materials: [{base: materials/Unlit, properties: {_Color: '#000'}}]}})");
    Game::FogGlobalModifier& fog = Node::Create("Fog").Add<Game::FogGlobalModifier>();
};

TEST_F(Fog, ThickensFromTheNearDistanceToTheFarWhateverTheirSign) {
    EXPECT_EQ(FogAt({0, 0, 4.9f}), 0);
    // A straight ramp from 5 to 30 would give 0.28 here and 0.6 at 20; the loose bounds leave the
    // curve open.
    EXPECT_GT(FogAt({0, 0, 12}), 0.1f);
    EXPECT_GT(FogAt({0, 0, 20}), FogAt({0, 0, 12}) + 0.1f);
    EXPECT_LT(FogAt({0, 0, 20}), 0.9f);
    EXPECT_EQ(FogAt({0, 0, 30}), 1);
}

TEST_F(Fog, FillsTheBottomOfTheHeightBandAndFollowsItsSettings) {
    ASSERT_EQ(FogAt({0, -1.2f, 2}), 0);
    // The band now runs from -1 to 1. Halfway up, at 0, a quarter of the fog is left, and a depth
    // of 2 is too near for distance fog.
    fog.fogHeightOffset = -1;
    fog.fogHeightRange = 2;
    EXPECT_EQ(FogAt({0, -1.2f, 2}), 1);
    EXPECT_NEAR(FogAt({0, 0, 2}), 0.25f, 0.03f);
    EXPECT_EQ(FogAt({0, 1.2f, 2}), 0);
}

TEST_F(Fog, MeltsThingsIntoTheSkySoThatLeavingThemOutShowsNoSeam) {
    Build("components: {Environment: {shadowStrength: 0}}");
    FogAt({0, 0, 29.9f});
    const Color faded = PixelAt({0, 0.4f, 1});
    const int drawCalls = graphics.Stats().drawCalls;

    FogAt({0, 0, 30.1f});
    EXPECT_TRUE(Near(PixelAt({0, 0.4f, 1}), faded));
    // One draw call fewer proves that the wall was skipped, not just drawn in full fog.
    EXPECT_EQ(graphics.Stats().drawCalls, drawCalls - 1);
}

TEST_F(Fog, CameraDepthTurnsTheDepthTextureOn) {
    camera.GetNode().Add<Game::CameraDepth>();
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::Depth);
}

}  // namespace
}  // namespace Testing
