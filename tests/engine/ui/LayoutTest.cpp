/*
 * Builds elements on a scaled canvas and compares the screen rectangles they end up with, in
 * pixels from the lower left corner, with rectangles worked out by hand. Element puts a
 * RectTransform on the fixture's canvas, and IsAt does the comparing. Changes to the screen or to
 * a group's children are followed by a Step before the result is read.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

// Compares the lower left corner first and then the upper right one, and returns the first
// mismatch with its own message.
testing::AssertionResult IsAt(const Node& node, const Rect& expected) {
    const Rect rect = ScreenRectOf(node);
    const auto result = Near(Vec3(rect.min, 0), Vec3(expected.min, 0), 0.01f);
    return result ? Near(Vec3(rect.max, 0), Vec3(expected.max, 0), 0.01f) : result;
}

// The screen is 540 by 960, so a unit is half a pixel.
class Layout : public TestWorld {
protected:
    Node& Element(const std::string& fields) {
        return Build("components: {RectTransform: " + fields + "}", &canvas);
    }

    Node& canvas = Build("components: {Canvas: , CanvasScaler: }");
};

TEST_F(Layout, AnchorsPlaceRectangles) {
    // A named anchor also sets the pivot. In the second case the element's top left corner lies 10
    // pixels right of and 20 below the screen's, so it fills 10 to 60 across and 890 to 940 up. A
    // pivot given separately wins, which puts half of the fourth element above the screen. Four
    // margins run left, bottom, right, top.
    const std::pair<const char*, Rect> cases[] = {
        {"{size: [200, 100]}", {{220, 455}, {320, 505}}},
        {"{anchor: top-left, position: [20, -40], size: 100}", {{10, 890}, {60, 940}}},
        {"{anchor: bottom-right, size: 100}", {{490, 0}, {540, 50}}},
        {"{anchor: top, pivot: center, size: 100}", {{245, 935}, {295, 985}}},
        {"{anchor: stretch, margin: [2, 4, 6, 8]}", {{1, 2}, {537, 956}}},
        {"{anchor: stretch-top, size: [0, 200], margin: [40, 0]}", {{20, 860}, {520, 960}}},
        {"{anchor: [0.25, 0.25], size: 100}", {{110, 215}, {160, 265}}},
        {"{anchor: [0, 0.5, 0.5, 1], pivot: [0.1, 0.9]}", {{0, 480}, {270, 960}}},
    };
    for (const auto& [fields, rect] : cases) EXPECT_TRUE(IsAt(Element(fields), rect)) << fields;
    EXPECT_THAT(Refusal("components: {RectTransform: {anchor: middle}}"), testing::HasSubstr("top-left"));
}

TEST_F(Layout, ResizingMovesHiddenElementsToo) {
    Node& corner = Element("{anchor: top-right, size: 100}");
    Node& cover = corner.AddChild("NoRectTransform");
    corner.SetActive(false);

    // The height stays 960 and so does the scale of 0.5: the corner is still 50 pixels wide. The
    // child has no RectTransform and reports its parent's rectangle.
    world.GetScreen().width = 1920;
    Step();
    EXPECT_TRUE(IsAt(cover, {{1870, 910}, {1920, 960}}));

    // With 0 the width alone decides. The canvas is 1080 units wide, so 2160 pixels give a scale
    // of 2, and 100 units become 200 pixels.
    canvas.Require<CanvasScaler>().matchWidthOrHeight = 0;
    world.GetScreen().width = 2160;
    Step();
    EXPECT_TRUE(IsAt(cover, {{1960, 760}, {2160, 960}}));
}

TEST_F(Layout, ANodePutAtAScreenPointStaysThereAndSoDoesItsCopy) {
    Node& marker = Element("{anchor: top-left, size: 100}");
    marker.SetPosition({100, 200, 7});
    // SetPosition places the middle of the element, while the anchored position belongs to its
    // pivot, here the top left corner. That corner is at 75, 225 in pixels: 150 units from the
    // left and 1470 below the top.
    EXPECT_EQ(marker.Require<RectTransform>().AnchoredPosition(), Vec2(150, -1470));
    const Node& copy = Instantiate(marker, &canvas);
    Step(3);
    EXPECT_TRUE(IsAt(marker, {{75, 175}, {125, 225}}));
    EXPECT_TRUE(IsAt(copy, {{75, 175}, {125, 225}}));
}

TEST_F(Layout, AGridClosesRanksOverInactiveChildren) {
    Node& grid = Build(
        "components: {LayoutGroup: {flow: Grid, columns: 2, spacing: 20, padding: 40, align: top-left}}",
        &canvas);
    for (int i = 0; i < 3; ++i) Build("components: {RectTransform: {size: [200, 100]}}", &grid);
    Step();
    // The padding is 20 pixels, the gap 10 and a cell 100 by 50. The second column thus starts at
    // 130, and the second row ends at 880.
    EXPECT_TRUE(IsAt(grid.Child(0), {{20, 890}, {120, 940}}));
    EXPECT_TRUE(IsAt(grid.Child(1), {{130, 890}, {230, 940}}));
    EXPECT_TRUE(IsAt(grid.Child(2), {{20, 830}, {120, 880}}));

    grid.Child(1).SetActive(false);
    Step();
    EXPECT_TRUE(IsAt(grid.Child(2), {{130, 890}, {230, 940}}));
}

TEST_F(Layout, TextWrapsBetweenWordsAndShrinksNoFurtherThanAllowed) {
    Text& label = Element("{size: [300, 400]}").Add<Text>();
    label.text = "slash every single thing";
    const Vec2 oneLine = label.Extent();
    // The rest of the test means something only if the text is too wide for its element.
    ASSERT_GT(oneLine.x, 300);

    label.wrap = true;
    EXPECT_LE(label.Extent().x, 300);
    // Exactly one line more than before.
    EXPECT_NEAR(label.Extent().y, oneLine.y + label.size * label.lineSpacing, 0.01f);

    // Wrapping goes off again so that the shrinking is measured on a single line.
    label.wrap = false;
    label.shrink = true;
    label.minSize = 10;
    EXPECT_THAT(label.Extent().x, testing::AllOf(testing::Gt(280), testing::Le(300)));
    label.minSize = 40;
    EXPECT_EQ(label.FittedSize(), 40);
}

}  // namespace
}  // namespace Testing
