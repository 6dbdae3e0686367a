/*
 * Drags across a pad and checks that its line stays empty until the release, then holds a smooth
 * arch; also tries the spline on too few points.
 */
#include "game/ui/SmoothPath.h"

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Polyline.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

using SmoothLine = Testing::TestWorld;

TEST_F(SmoothLine, DrawsItsArchWhenADragEnds) {
    world.GetRegistry().Add<SmoothPath>();
    const Polyline& line = *Build(R"(
components: {Canvas: {}}
children: {Pad: {components: {Image: {}, SmoothPath: {line: ./Line}}, children: {Line: {components: {Polyline: {}}}}}}
)")
                                .GetInChildren<Polyline>();
    Step();
    Input::Current().Press({100, 100});
    Step();
    Input::Current().Move({200, 200});
    Step();
    EXPECT_TRUE(line.points.empty());

    Input::Current().Release({200, 200});
    Step();
    // Two spans of ten steps, plus the starting point. Point 5 is halfway along the first span,
    // where a Catmull-Rom curve with its end point doubled gives x = (9 * 250 - 500) / 16 =
    // 109.375.
    ASSERT_EQ(line.points.size(), 21u);
    EXPECT_EQ(line.points[0], Vec2(0, 0));
    EXPECT_EQ(line.points[5], Vec2(109.375f, 281.25f));
    EXPECT_EQ(line.points[10], Vec2(250, 500));
    EXPECT_EQ(line.points[20], Vec2(500, 0));
}

TEST_F(SmoothLine, NeedsTwoPointsForASegment) {
    const std::vector<Vec3> one{kUp};
    EXPECT_EQ(SmoothPath::ComputeCatmullRomSpline(one), one);
    EXPECT_TRUE(SmoothPath::ComputeCatmullRomSpline({}).empty());
}

}  // namespace
}  // namespace Game
