/*
 * Checks the slash patterns in the game's content against drawn strokes. Draw turns a shape given
 * along a heading into points on the screen, and the recogniser answers with its best pattern and
 * a score, or with nothing when there is no length to judge. Good slashes must reach kAccepted and
 * other shapes stay below it. The generator is seeded, so a failure can be repeated.
 */
#include "services/gesture/TemplateRecognizer.h"

#include "engine/content/Registry.h"
#include "support/TestWorld.h"

#include <random>

namespace Services {
namespace {

using namespace Engine;

constexpr float kAccepted = 0.8f;

class SlashPatterns : public Testing::TestWorld {
protected:
    SlashPatterns() {
        // TestWorld registers the engine's own types; this one has to be added before the content
        // that uses it is loaded.
        world.GetRegistry().Add<TemplateRecognizer>();
        recognizer = world.GetContent().Load<GestureRecognizer>("config/slash_patterns");
    }

    // `shape` takes 0 to 1 and gives how far along the heading, and how far to its left, the finger is.
    static Stroke Draw(float heading, float length, int points, const std::function<Vec2(float)>& shape) {
        const Vec2 along{std::cos(heading * kDegToRad), std::sin(heading * kDegToRad)};
        Stroke stroke;
        for (int i = 0; i < points; ++i) {
            // Needs at least two points, as one would divide 0 by 0. The second term below is the
            // heading turned a quarter to the left: for 90 degrees, along is (0, 1) and left is
            // (-1, 0).
            const Vec2 offset = shape(static_cast<float>(i) / static_cast<float>(points - 1)) * length;
            stroke.push_back(Vec2(270, 480) + along * offset.x + Vec2(-along.y, along.x) * offset.y);
        }
        return stroke;
    }

    std::shared_ptr<GestureRecognizer> recognizer;
};

TEST_F(SlashPatterns, WobblyStrokesInEightDirectionsMatchTheirPattern) {
    const char* patterns[] = {"Horizontal", "Diag Right", "Vertical", "Diag Left"};
    std::mt19937 random(7);
    const auto within = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
    for (int i = 0; i < 400; ++i) {
        const float length = 280 + within(200);
        const float bow = within(0.1f);
        const float wobble = within(0.03f);
        const Stroke stroke =
            Draw(static_cast<float>(i % 8) * 45 + within(12), length, 6 + i % 30, [&](float t) {
                // Draw multiplies by the length, so dividing here keeps the tremble within one
                // unit on each axis for short and long strokes alike.
                const Vec2 tremble = Vec2{within(1), within(1)} / length;
                // t * (2 - t) is a finger slowing down: half the points cover the first three
                // quarters of the way.
                return Vec2(t * (2 - t), bow * std::sin(t * kPi) + wobble * std::sin(t * 4 * kPi)) + tremble;
            });
        const auto result = recognizer->Recognize({stroke}, true);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->pattern, patterns[i % 4]) << i;
        ASSERT_GE(result->score, kAccepted) << i;
        ASSERT_LE(result->score, 1) << i;
    }
}

TEST_F(SlashPatterns, CirclesAndZigzagsMatchNothing) {
    for (float heading = 0; heading < 180; heading += 15) {
        const Stroke circle = Draw(
            heading, 100, 40, [](float t) { return Vec2(std::cos(2 * kPi * t), std::sin(2 * kPi * t)); });
        EXPECT_LT(recognizer->Recognize({circle}, true)->score, kAccepted);
        for (int legs = 2; legs <= 8; ++legs) {
            const auto tooth = [legs](float t) {
                // With legs + 1 points each point is a corner. For four legs they are (0, 0),
                // (0.25, 0.25), (0.5, 0) and so on; lround absorbs the rounding in t * legs.
                return Vec2(t, static_cast<float>(std::lround(t * legs) % 2) / legs);
            };
            EXPECT_LT(recognizer->Recognize({Draw(heading, 300, legs + 1, tooth)}, true)->score, kAccepted)
                << legs;
        }
    }
}

TEST_F(SlashPatterns, SizeCountsOnlyWithoutNormalising) {
    const StrokeSet small{{{0, 0}, {20, 0}}};
    EXPECT_NEAR(recognizer->Recognize(small, true)->score, 1, 1e-4f);
    EXPECT_LT(recognizer->Recognize(small, false)->score, kAccepted);
}

TEST_F(SlashPatterns, DrawingOfNoLengthIsNotRecognised) {
    const Vec2 dot{3, 4};
    // No strokes, one empty stroke, one point, and five points in one place.
    for (const StrokeSet& strokes :
         {StrokeSet(), StrokeSet(1), StrokeSet(1, Stroke(1, dot)), StrokeSet(1, Stroke(5, dot))}) {
        EXPECT_FALSE(recognizer->Recognize(strokes, true));
    }
}

}  // namespace
}  // namespace Services
