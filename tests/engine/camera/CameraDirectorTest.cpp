/*
 * Switches virtual cameras on and off and checks where the real camera ends up, frame by frame
 * where a jump would matter. The fixture builds a rig with one real camera, whose director holds
 * the blend rules, and three virtual ones. Tests activate a virtual camera, step the world and
 * compare the real camera's pose with a point on the way between two of them.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using Testing::Near;

class VirtualCameras : public Testing::TestWorld {
protected:
    // Leaves one virtual camera active, so the director has a single candidate at the next step.
    void Only(Node& wanted) {
        for (Node* node : {&first, &third, &follow}) node->SetActive(node == &wanted);
    }

    // Declared before the references below, which are looked up in it as the members are
    // initialised in order. The 4 second blend is the general one; Third to First takes 1 second
    // although the general entry stands before it, and going to Third is a cut.
    Node& rig = Build(R"(
children:
  Real:
    components:
      Camera: {}
      CameraDirector:
        blends:
          - {seconds: 4, ease: Linear}
          - {from: ../Third, to: ../First, seconds: 1, ease: Linear}
          - {to: ../Third, seconds: 0}
  Third: {position: [0, 0, -4], components: {VirtualCamera: {fieldOfView: 55}}}
  Follow: {position: [8, 0, 0], active: false, components: {VirtualCamera: {lookAt: ../First}}}
  First: {components: {VirtualCamera: {}}}
)");
    Node& real = *rig.Find("Real");
    Node& first = *rig.Find("First");
    Node& third = *rig.Find("Third");
    Node& follow = *rig.Find("Follow");
};

TEST_F(VirtualCameras, TheLatestActivatedWinsAndTheOneBeforeTakesOverAgain) {
    Step();
    EXPECT_TRUE(Near(real.Position(), Vec3(0)));
    follow.SetActive(true);
    StepSeconds(4.1f);
    EXPECT_TRUE(Near(real.Position(), {8, 0, 0}));
    EXPECT_TRUE(Near(real.Forward(), -kRight));

    // Back to First over 4 s: after one second a quarter of the 8 units is done, which leaves x =
    // 6.
    follow.Destroy();
    Step(2);
    StepSeconds(1);
    EXPECT_TRUE(Near(real.Position(), {6, 0, 0}));
}

// The first frame after the switch lasts 0.3 s, like one after a slow load, and must not use up
// any of the 1 second blend. Third must also be cut to when it was activated and replaced with no
// frame in between.
TEST_F(VirtualCameras, AnIntroductionCutsInAndBlendsOutHoweverLateTheLoad) {
    for (const bool shownBetween : {true, false}) {
        Step();
        Only(third);
        if (shownBetween) Step();
        Only(first);
        world.Step(0.3f);
        EXPECT_TRUE(Near(real.Position(), third.Position()));

        // The rig moves in mid-blend and the blend must follow it. Half of the second takes z from
        // -4 to -2, and the field of view to the middle, 65.
        rig.Translate(kUp);
        StepSeconds(0.5f);
        EXPECT_TRUE(Near(real.Position(), rig.Position() + Vec3(0, 0, -2)));
        EXPECT_NEAR(real.Require<Camera>().fieldOfView, 65, 0.01f);
        StepSeconds(0.6f);
        EXPECT_FALSE(real.Require<CameraDirector>().IsBlending());
    }
}

TEST_F(VirtualCameras, ABlendInterruptedByAnotherDoesNotJump) {
    Step();
    Only(follow);
    StepSeconds(2);
    // The view is about 4 units along at this point. A new blend that began at Follow's own place
    // would jump by the other 4, against the 0.05 allowed per frame.
    Only(first);
    for (int frame = 0; frame < 250; ++frame) {
        const Vec3 before = real.Position();
        Step();
        ASSERT_TRUE(Near(real.Position(), before, 0.05f));
    }
    EXPECT_TRUE(Near(real.Position(), Vec3(0)));
}

// Shakes of different lengths follow each other, and each must start with a dip, wherever the one
// before was stopped. With the gain back at 0 the position must be exactly the old one, so no
// offset may pile up.
TEST_F(VirtualCameras, EveryLandingShakeDipsTheViewAndSettles) {
    CameraNoise& noise = first.Require<VirtualCamera>().noise;
    for (const float seconds : {0.3f, 0.2f, 0.3f}) {
        noise.amplitudeGain = 1;
        noise.frequencyGain = 0.1f;
        StepSeconds(0.07f);
        EXPECT_LT(real.Position().y, -0.015f);
        EXPECT_GT(DeltaAngle(0, real.Euler().x), 1);
        StepSeconds(seconds - 0.07f);
        noise.amplitudeGain = 0;
        StepSeconds(0.1f);
        EXPECT_EQ(real.Position(), Vec3(0));
    }
}

}  // namespace
}  // namespace Engine
