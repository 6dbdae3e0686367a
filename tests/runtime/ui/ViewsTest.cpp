/*
 * Shows and hides views through the manager and checks when the end of each is announced. The
 * scene holds a manager and two views of the same name, the first with fades and a delayed move.
 * Listeners write each announcement into one of two texts, so a test steps through the animations
 * and compares what has been noted so far. Timing follows the longest enabled animation of the
 * state.
 */
#include "KitWorld.h"
#include "runtime/ui/UIManager.h"
#include "runtime/ui/animation/UIAnimationFade.h"
#include "runtime/ui/animation/UIAnimationMove.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zamtor::Runtime;

class Views : public KitWorld {
protected:
    Views() {
        manager.eventViewVisible->AddListener(visible, &Heard::Note);
        manager.eventViewHidden->AddListener(hidden, &Heard::Note);
        // Writes into the same text as the manager's event, which lets the tests see that onHide
        // comes before it.
        shop.Require<UIView>().onHide.Add(shop, [this] { hidden.Note("onHide"); });
    }

    Node& scene = Build(R"(
children:
  Manager:
    components: {UIManager: {views: [/Shop, /Twin], eventViewVisible: {}, eventViewHidden: {}}}
  Shop:
    active: false
    components:
      RectTransform:
      AlphaGroup: {alpha: 0}
      UIView: {viewName: shop}
      UIAnimationFade: {controller: ., stateType: Show, duration: 0.3}
      UIAnimationMove: {controller: ., stateType: Show, beginValueType: CustomValue, beginValue: [0, -100, 0],
                        delay: 0.25, duration: 0.25}
      UIAnimationFade 2: {controller: ., stateType: Hide, endValue: 0}
  Twin: {active: false, components: {UIView: {viewName: shop}}}
)",
                        &canvas);
    // Must be declared after scene, as members are initialised in order of declaration. Without
    // the built manager, Instance() would make one that has no views or events.
    UIManager& manager = UIManager::Instance();
    Node& shop = *scene.Find("Shop");
    const float& alpha = shop.Require<AlphaGroup>().alpha;
    Heard visible, hidden;
};

TEST_F(Views, AShowIsAnnouncedWhenItsLongestAnimationHasEnded) {
    manager.ShowView("Shop");
    // Names are matched with their case, so "Shop", the node's name, shows nothing. Of the two
    // views called "shop", only the first in the list is shown.
    EXPECT_FALSE(shop.IsActive());
    manager.ShowView("shop");
    EXPECT_FALSE(scene.Find("Twin")->IsActive());
    StepSeconds(0.15f);
    EXPECT_NEAR(alpha, 0.5f, 0.01f);
    // The move is still in its 0.25 second delay but already holds its begin value. It ends at
    // 0.25 + 0.25 = 0.5 seconds, so nothing is announced at 0.45 and the view is at 0.55.
    EXPECT_EQ(shop.LocalPosition().y, -100);
    StepSeconds(0.3f);
    EXPECT_EQ(visible.Take(), "");
    StepSeconds(0.1f);
    EXPECT_EQ(visible.Take(), "shop ");
    EXPECT_EQ(shop.LocalPosition().y, 0);
}

TEST_F(Views, ADisabledAnimationIsLeftOut) {
    shop.Require<UIAnimationMove>().SetEnabled(false);
    manager.ShowView("shop");
    EXPECT_EQ(shop.LocalPosition().y, 0);
    StepSeconds(0.35f);
    EXPECT_EQ(visible.Take(), "shop ");
}

TEST_F(Views, AHideStopsTheShowWhereItIsAndThenDeactivates) {
    manager.ShowView("shop");
    StepSeconds(0.1f);
    manager.HideView("shop");
    Step();
    // The interrupted show is still announced, and before the hide has ended. The move never left
    // its delay, so y stays at -100 to the end.
    EXPECT_EQ(visible.Take(), "shop ");
    EXPECT_TRUE(shop.IsActive());
    StepSeconds(0.35f);
    EXPECT_EQ(hidden.Take(), "onHide shop ");
    EXPECT_FALSE(shop.IsActive());
    EXPECT_EQ(shop.LocalPosition().y, -100);

    // Hiding a view that is already hidden announces nothing.
    manager.HideView("shop");
    Step(2);
    EXPECT_EQ(hidden.Take(), "onHide shop ");
}

TEST_F(Views, ShowingAViewWhileItHidesLeavesItShown) {
    shop.SetActive(true);
    manager.HideView("shop");
    StepSeconds(0.1f);
    manager.ShowView("shop");
    StepSeconds(1);
    EXPECT_TRUE(shop.IsActive());
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(visible.Take(), "shop ");
    // The new show cancels the hide, which must neither deactivate the view later nor announce its
    // end.
    EXPECT_EQ(hidden.Take(), "");
}

TEST_F(Views, AViewDestroyedOnItsWayOutIsForgotten) {
    shop.SetActive(true);
    manager.HideView("shop");
    scene.Destroy();
    StepSeconds(1);
    manager.ShowView("shop");
    StepSeconds(1);
    EXPECT_EQ(visible.Take() + hidden.Take(), "");
}

TEST_F(Views, AManagerThatMadeItselfHasNobodyToTellButStillWorks) {
    manager.GetNode().DestroyNow();
    // The view is passed itself, since the new manager has no list in which to look up a name.
    UIManager::Instance().ShowView(shop.Require<UIView>());
    StepSeconds(1);
    EXPECT_EQ(alpha, 1);
    UIManager::Instance().HideView(shop.Require<UIView>());
    StepSeconds(1);
    EXPECT_FALSE(shop.IsActive());
}

}  // namespace
}  // namespace Testing
