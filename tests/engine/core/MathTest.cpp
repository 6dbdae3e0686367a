/*
 * Checks the engine's rotation, smoothing, curve, colour and random number helpers against results
 * that can be worked out by hand. The tests share no state, so their order does not matter. Random
 * input comes from fixed seeds, so a failing draw comes back on the next run.
 */
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

#include <set>

namespace {

using namespace Engine;
using Testing::Near;

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kRight, kUp));
    // Z takes right to up, X takes up to forward and Y takes forward to right, which brings the
    // vector back to where it began.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(Near(ToEuler(FromEuler({-30, -100, -170})), {330, 260, 190}, 1e-3f));
}

TEST(Rotation, EulerAnglesReadBackAsTheSameRotationEvenLookingStraightDown) {
    Random random(5);
    for (int i = 0; i < 300; ++i) {
        // Every third rotation looks straight down, where yaw and roll turn about one axis and
        // many angles give the same rotation. So rotations are compared, not angles.
        const float pitch = i % 3 == 0 ? 90 : random.Range(-180.0f, 180.0f);
        const Quat rotation =
            FromEuler({pitch, random.Range(-180.0f, 180.0f), random.Range(-180.0f, 180.0f)});
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.2f);
    }
}

TEST(Rotation, LookingHandlesZeroAndVerticalDirections) {
    EXPECT_EQ(LookRotation({0, 0, 1e-6f}), kNoRotation);
    for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
    }
    EXPECT_NEAR((LookRotation({1, 2, 3}) * kRight).y, 0, 1e-6f);
}

TEST(Maths, SmoothDampSettlesWithoutOvershootAndSurvivesAStillFrame) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The still frame passes a time of zero. Dividing by it would give NaN, which fails the
        // bound below.
        value = SmoothDamp(value, 1.0f, velocity, 0.1f, frame == 3 ? 0 : Testing::kFrame);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST(Curve, PassesThroughItsPointsWithoutOvershootAndIsLevelOutside) {
    const Curve curve = Curve::Through({{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
}

TEST(Color, ParsesHtmlFormsAndNothingElse) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#0F00"), (Color{0, 1, 0, 0}));
    // Hex 33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(Color::Parse("#0000ff33"), (Color{0, 0, 1, 0.2f}));
    EXPECT_EQ(Color::Parse("Yellow"), (Color{1, 1, 0, 1}));
    // The last two have a valid length, so they catch a parser that lets a sign or a space
    // through.
    for (const char* bad : {"", "#", "#12345", "#gg0000", "ff0000", "#-10000", "#ff 000"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange) {
    Random a(7), b(7), other(8);
    EXPECT_NE(Random(7).Next(), other.Next());
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int value = a.Range(-1, 3);
        EXPECT_EQ(value, b.Range(-1, 3));
        seen.insert(value);
    }
    // The upper bound is left out, so -1 to 3 yields four values.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
