/*
 * Runs the camera's shake, look and cut-scene components in a small test world, building nodes
 * from text and stepping time by hand. Each test breaks into a movement or lets it finish, then
 * checks that the camera ends where it belongs.
 */
#include "game/Register.h"
#include "game/camera/CameraShake.h"
#include "game/camera/CutScene.h"
#include "game/camera/SmoothLookAt.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

using Testing::Near;

class CameraMoves : public Testing::TestWorld {
protected:
    // Build can make game components from text only once their types are in the registry.
    CameraMoves() { RegisterGame(world.GetRegistry()); }
};

TEST_F(CameraMoves, OverlappingShakesLeaveTheCameraWhereItWas) {
    Node& camera = Build("{position: [0, 1, 0], components: {CameraShake: {}}}");
    auto& shake = camera.Require<CameraShake>();
    shake.ShakeCamera();
    Step(3);
    EXPECT_FALSE(Near(camera.Position(), kUp));
    // Starts while the camera is off its place, so that displaced spot must not be taken as the
    // new one to return to.
    shake.ShakeCamera();
    Step(3);
    shake.ShakeCameraCustom(0.5f, 10, 4);
    Step(6);
    EXPECT_TRUE(Near(camera.Position(), kUp));
    EXPECT_NEAR(Angle(camera.Rotation(), kNoRotation), 10, 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(SameRotation(camera.Rotation(), kNoRotation));
}

TEST_F(CameraMoves, ALookTurnsSteadilyAndANewOneStopsTheTurnBack) {
    Node& camera = Build("components: {SmoothLookAt: {}}");
    Node& target = Build("position: [5, 0, 0]");
    auto& look = camera.Require<SmoothLookAt>();
    look.LookAt(&target, 60);
    StepSeconds(1);
    // The target lies 90 degrees to the side, so at 60 degrees a second the turn is still under
    // way.
    EXPECT_NEAR(camera.Euler().y, 60, 0.1f);

    look.StopLookTarget();
    StepSeconds(0.5f);
    EXPECT_NEAR(camera.Euler().y, 29, 0.1f);
    look.LookAt(&target, 60);
    // With its target gone the new look turns nothing, but it has already ended the turn back, so
    // the camera stays at 29.
    target.DestroyNow();
    StepSeconds(1);
    EXPECT_NEAR(camera.Euler().y, 29, 0.1f);
}

TEST_F(CameraMoves, ACutSceneFliesInWatchingTheCharacterAndEndsAsItWasMade) {
    auto& zone = Node::Create("Zone").Add<PlayZone>();
    zone.character = &Build("active: false").Add<Character>();
    Node& rig = Build(R"(
children:
  Head: {position: [0, 1, 0]}
  Eye:
    position: [0, 0, 1]
    components: {SmoothLookAt: {}, CutScene: {characterHead: ../Head, TPSPos: [0, 0, -3], duration: 2}})");
    Node& eye = *rig.Find("Eye");
    int done = 0;
    eye.Require<CutScene>().SmoothTPStoFPS([&] { ++done; });
    StepSeconds(0.5f);
    // Both ends are measured from the head: (0, 1, -3) to (0, 1, 1). A quarter of the 2 seconds
    // covers 1 of the 4 units.
    EXPECT_TRUE(Near(eye.Position(), {0, 1, -2}));
    EXPECT_NEAR(eye.Euler().x, 15, 0.1f);
    StepSeconds(1.4f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Near(eye.Position(), {0, 1, 1}));
    EXPECT_TRUE(SameRotation(eye.Rotation(), kNoRotation));

    eye.Require<CutScene>().SmoothFPStoTPS();
    EXPECT_EQ(eye.Parent(), &zone.GetNode());
}

}  // namespace
}  // namespace Game
