/*
 * Tests widgets that derive their state or layout from other values: a progress group averaging
 * its members, a vertical group placing rows, and a panel fitted to the screen's safe area. Each
 * test builds its nodes from YAML on the canvas, changes an input and compares the outcome with
 * figures worked out by hand. Pixel results rest on a screen of 540 by 960 and a canvas where a
 * unit is a pixel.
 */
#include "KitWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "runtime/ui/ProgressGroup.h"
#include "runtime/ui/UISafeArea.h"
#include "runtime/ui/alignment/UIVerticalGroup.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zamtor::Runtime;
using testing::ElementsAre;

using ProgressWidgets = KitWorld;

TEST_F(ProgressWidgets, ARowFollowsTheAverageOfTheAcceptedValues) {
    ProgressGroup& group = Place<ProgressGroup>(R"(
components:
  ProgressGroup: {progresses: [./A, ./B]}
  UIProgressStaticElements: {progressGroup: ., elements: [./Row/1, ./Row/2, ./Row/3, ./Row/4, ./Row/5]}
children:
  A: {components: {Progress: }}
  B: {components: {Progress: }}
  Row: {children: {1: , 2: , 3: , 4: , 5: }})");
    const auto lit = [&] {
        return std::ranges::count_if(group.GetNode().Find("Row")->Children(), &Node::IsActive);
    };
    std::vector<float> reported;
    group.onValueChanged.Add(group, [&](float value) { reported.push_back(value); });
    EXPECT_EQ(lit(), 1);

    Progress& first = *group.progresses[0];
    // Setting 0.4 reports (0.4 + 0) / 2 = 0.2, and setting it again reports once more although
    // nothing changed. 1.5 and -0.1 lie outside 0 to 1 and are dropped without a report, so the
    // member stays at 0.4.
    for (const float value : {0.4f, 0.4f, 1.5f, -0.1f}) first.SetValue(value);
    EXPECT_THAT(reported, ElementsAre(0.2f, 0.2f));
    EXPECT_EQ(lit(), 2);
    // The average is now (0.4 + 1) / 2 = 0.7, which lights four of the five elements.
    group.progresses[1]->SetValue(1);
    EXPECT_EQ(lit(), 4);

    // A disabled group no longer updates its row, but Value() still gives the current average, (1
    // + 1) / 2 = 1.
    group.SetEnabled(false);
    first.SetValue(1);
    EXPECT_EQ(lit(), 4);
    EXPECT_EQ(group.Value(), 1);
}

TEST_F(ProgressWidgets, AnEmptyGroupIsAtZero) {
    EXPECT_EQ(Place<ProgressGroup>("components: {ProgressGroup: }").Value(), 0);
}

using VerticalAlignment = KitWorld;

TEST_F(VerticalAlignment, EachStrategySharesOutTheFreeHeight) {
    // Centres of rows 20 high in a panel from 50 to -50. Three rows leave 40 free: AlignAround
    // makes four gaps of 10, so the first centre is 50 - 10 - 10 = 30, while AlignEvenly gives
    // each row a third of the height. With paddings 10 and 4, AlignSpaceBetween has 26 left for
    // two gaps of 13, so centres lie 33 apart. A single row goes to the top, and an empty group
    // must not fail.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"type: AlignAround", {30, 0, -30}},
        {"type: AlignEvenly", {100 / 3.0f, 0, -100 / 3.0f}},
        {"type: AlignCenter, spacing: 5", {12.5f, -12.5f}},
        {"type: AlignSpaceBetween, paddingTop: 10, paddingBottom: 4", {30, -3, -36}},
        {"type: AlignSpaceBetween, paddingTop: 10", {30}},
        {"type: AlignEvenly", {}},
    };
    for (const auto& [strategy, expected] : cases) {
        auto& group = Place<UIVerticalGroup>(
            "components: {RectTransform: {size: 100}, UIVerticalGroup: {alignCmd: {" + strategy + "}}}");
        Node& panel = group.GetNode();
        // Inactive, so it must neither take a share of the height nor be moved.
        const Node& skipped = Build("{active: false, components: {RectTransform: {size: 20}}}", &panel);
        std::vector<Node*> rows;
        for (size_t i = 0; i < expected.size(); ++i) {
            // The x of 7 must survive, since the group sets only the height.
            rows.push_back(&Build("components: {RectTransform: {size: 20, position: [7, 0]}}", &panel));
        }
        group.Align();
        Step();
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(Near(rows[i]->LocalPosition(), {7, expected[i], 0})) << strategy;
        }
        EXPECT_EQ(skipped.LocalPosition(), Vec3(0));
    }
}

class SafeArea : public KitWorld {
protected:
    UISafeArea& Panel(const std::string& fields) {
        return Place<UISafeArea>("components: {RectTransform: {anchor: stretch}, UISafeArea: {" + fields +
                                 "}}");
    }
    // Left, bottom, right and top, in pixels.
    Vec4 Edges(const UISafeArea& panel) {
        // The panel refits during a frame, so changes to the screen or the banner show only after
        // a step.
        Step();
        const Rect rect = ScreenRectOf(panel.GetNode());
        return glm::round(Vec4(rect.min, rect.max));
    }

    Screen& screen = world.GetScreen();
};

TEST_F(SafeArea, ClearsNotchesAndBannersWithoutAddingThemUp) {
    screen.insetLeft = 10;
    screen.insetBottom = 100;
    screen.insetTop = 60;
    // On each side the larger of inset and banner counts, not their sum: at the bottom 100 and 150
    // give 150, while 100 and 50 give 100. A banner of 150 at the top alone ends the panel at 960
    // - 150 = 810.
    const std::pair<const char*, Vec4> cases[] = {
        {"", {10, 100, 540, 900}},
        {"bannerSize: [0, 150]", {10, 150, 540, 900}},
        {"bannerSize: [0, 50], bannerTop: true", {10, 100, 540, 900}},
        {"bannerSize: [0, 150], bannerTop: true, bannerBottom: false", {10, 100, 540, 810}},
        {"conformX: false", {0, 100, 540, 900}},
        {"conformY: false", {10, 0, 540, 960}},
    };
    for (const auto& [fields, edges] : cases) EXPECT_EQ(Edges(Panel(fields)), edges) << fields;
}

TEST_F(SafeArea, FitsAgainOnlyWhenSomethingHasChanged) {
    UISafeArea& panel = Panel("logging: true");
    log.TakeInfos();
    // A change of 0.005 is too small to cause a new fit even when announced. The change to 80 is
    // large enough but stays unnoticed until OnBannerSizeChanged() is called.
    panel.bannerSize.Assign({0, 0.005f});
    panel.OnBannerSizeChanged();
    panel.bannerSize.Assign({0, 80});
    Step();
    EXPECT_THAT(log.TakeInfos(), testing::IsEmpty());

    panel.OnBannerSizeChanged();
    // The banner and the turned screen both call for a new fit, yet a single line is logged. It
    // gives the safe area without the banner, hence y=0 although the panel starts at 80.
    std::swap(screen.width, screen.height);
    EXPECT_EQ(Edges(panel), Vec4(0, 80, 960, 540));
    EXPECT_THAT(
        log.TakeInfos(),
        ElementsAre("New safe area applied to Test: x=0, y=0, w=960, h=540 on full extents w=960, h=540"));
}

TEST_F(SafeArea, KeepsBetweenPointsOfTheWorldUnlessTheTopIsOffTheScreen) {
    Build("components: {Camera: {fieldOfView: 90}}");
    UISafeArea& panel = Panel("");
    // At a depth of 2, a 90 degree camera sees 2 units up and down. A height of 1 is thus half of
    // the 480 pixels above the middle, 480 + 240 = 720, and -1 gives 240.
    panel.AlignToWorldSpaceTopTrans(&Build("position: [0, 1, 2]"));
    panel.AlignToWorldSpaceBottomTrans(&Build("position: [0, -1, 2]"));
    EXPECT_EQ(Edges(panel), Vec4(0, 240, 540, 720));
    // This point projects far below the screen, so the previous top of 720 is kept.
    panel.AlignToWorldSpaceTopTrans(&Build("position: [0, -9, 2]"));
    EXPECT_EQ(Edges(panel), Vec4(0, 240, 540, 720));
}

TEST_F(SafeArea, WithoutARectangleItDestroysItsNode) {
    const Ref<Node> node = &Build("{name: Bare, components: {UISafeArea: }}", &canvas);
    Step();
    EXPECT_FALSE(node);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot apply safe area - no RectTransform found on Bare"));
}

}  // namespace
}  // namespace Testing
