/*
 * Taps buttons, toggles and a collider with a simulated finger and checks which taps count as
 * clicks and what each one sets off. The fixture counts clicks through a listener on onClick, and
 * most tests ask TapWorks() before and after changing the button's state or letting time pass.
 * Several tests stop game time to tell waits that run in game time from those that run in real
 * time.
 */
#include "KitWorld.h"
#include "engine/ui/AlphaGroup.h"
#include "runtime/ui/ColliderBtn.h"
#include "runtime/ui/UIBtnStringEvent.h"
#include "runtime/ui/UIBtnURL.h"
#include "runtime/ui/UIToggle.h"
#include "services/links/Links.h"
#include "support/Finger.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zamtor::Runtime;

// The centre of the 540 by 960 screen, where a node built on the canvas without a position lies.
constexpr Vec2 kMiddle{270, 480};

class KitButton : public KitWorld {
protected:
    // The button is also passed to Add as the owner of the listener. Clicks of all counted buttons
    // go into the same counter.
    template <class T = UIBtn>
    T& Counted(const std::string& yaml) {
        T& button = Place<T>(yaml);
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }
    // Clears the counter first, so clicks counted earlier in the test are lost. Two clicks from
    // one tap would fail just as none would.
    bool TapWorks() {
        clicks = 0;
        Finger::Tap(kMiddle);
        return clicks == 1;
    }

    int clicks = 0;
};

TEST_F(KitButton, DipsWhileHeldEvenWithTimeStopped) {
    Node& node = Counted("{with: [prefabs/ui/pressable], components: {Image: }}").GetNode();
    Time::SetScale(0);
    Finger::Press(kMiddle);
    StepSeconds(0.3f);
    EXPECT_LT(node.LocalScale().x, 0.95f);
    Finger::Release();
    StepSeconds(0.3f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(clicks, 1);

    // Hidden under the finger, it comes back at rest.
    Finger::Press(kMiddle);
    // By now the button has dipped. Deactivating it cuts the press short and the release reaches
    // no active button, so the scale has to be restored by hiding or showing it.
    StepSeconds(0.3f);
    node.SetActive(false);
    Finger::Release();
    node.SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(KitButton, ShowsWhetherItIsInteractable) {
    UIBtn& button = Counted(R"(
components:
  Image:
  AlphaGroup:
  UIBtn: {m_Interactable: false}
  UIAnimationFade: {controller: ., stateType: Disabled, endValue: 0.5}
  UIAnimationFade 2: {controller: ., stateType: Normal})");
    // A reference, so that each check below reads the current value and not the one from before
    // the fade.
    const float& alpha = button.GetNode().Require<AlphaGroup>().alpha;
    EXPECT_FALSE(TapWorks());
    StepSeconds(0.4f);
    EXPECT_EQ(alpha, 0.5f);
    button.SetInteractable(true);
    StepSeconds(0.4f);
    EXPECT_EQ(alpha, 1);
    EXPECT_TRUE(TapWorks());
}

TEST_F(KitButton, TheSpamBlockLastsItsIntervalOfGameTime) {
    Counted("components: {Image: , UIBtn: {preventSpam: true}}");
    EXPECT_TRUE(TapWorks());
    EXPECT_FALSE(TapWorks());
    // With game time stopped, a whole second of stepping does not end the block. After time
    // resumes, 0.3 seconds are enough.
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_FALSE(TapWorks());
    Time::SetScale(1);
    StepSeconds(0.3f);
    EXPECT_TRUE(TapWorks());
}

TEST_F(KitButton, TheSpamBlockNeitherOutlastsHidingNorUndoesADisable) {
    UIBtn& button = Counted("components: {Image: , UIBtn: {preventSpam: true}}");
    EXPECT_TRUE(TapWorks());
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    EXPECT_TRUE(TapWorks());

    // The tap just above began a new block. When that runs out during the second below, it must
    // not make the button interactable again.
    button.SetInteractable(false);
    StepSeconds(1);
    EXPECT_FALSE(TapWorks());
}

TEST_F(KitButton, TakesNoPressUntilItHasBeenShownAWhileAndItsParentStandsStill) {
    Node& popup = Build(R"(
components: {RectTransform: {size: 400}}
children:
  Button: {components: {Image: , UIBtn: {appearTime: 0.3}}})",
                        &canvas);
    Step();
    UIBtn& button = popup.Find("Button")->Require<UIBtn>();
    button.onClick.Add(button, [this] { ++clicks; });
    // The wait is one of real time, as behind the settings.
    Time::SetScale(0);
    EXPECT_FALSE(TapWorks());
    StepSeconds(0.3f);
    EXPECT_TRUE(TapWorks());

    // Shown again as a popup that grows in for longer than the wait.
    popup.SetActive(false);
    popup.SetActive(true);
    // At 0.45 seconds the 0.3 second wait is over, but the parent is still growing, so the tap is
    // refused. At 0.65 seconds the 0.6 second tween has ended as well and the tap counts.
    popup.SetLocalScale(Vec3(0.75f));
    Tweens::Scale(popup, Vec3(1), 0.6f).SetRealTime();
    StepSeconds(0.45f);
    EXPECT_FALSE(TapWorks());
    EXPECT_FALSE(button.IsHeld());
    StepSeconds(0.2f);
    EXPECT_TRUE(TapWorks());
}

TEST_F(KitButton, StringsAndLinksGoOutEvenWhenTheClickIsIgnored) {
    Heard heard;
    extraContent.Write("said.yaml", "type: StringGameEvent");
    world.GetContent().Load<Quorvane::StringGameEvent>("said")->AddListener(heard, &Heard::Note);
    world.Provide(std::make_shared<Services::Links>([&](const std::string& url) {
        heard.Note(url);
        return true;
    }));

    // The first UIBtnURL is not interactable from the start and still sends its link on both taps.
    // The second has no url and adds nothing to what is heard.
    UIBtn& button = Counted(R"(
components:
  Image:
  UIBtnStringEvent: {_event: said, _value: hi, eventClick: {}}
  UIBtnURL: {url: "https://example.com/", m_Interactable: false}
  UIBtnURL 2:)");
    struct Counter : Object {
        void Count() { ++count; }
        int count = 0;
    } raised;
    button.eventClick->AddListener(raised, &Counter::Count);

    EXPECT_TRUE(TapWorks());
    button.SetInteractable(false);
    EXPECT_FALSE(TapWorks());
    // Two taps but one raise: unlike the string and the link, eventClick follows only an accepted
    // click.
    EXPECT_EQ(raised.count, 1);
    EXPECT_EQ(heard.Take(), "hi https://example.com/ hi https://example.com/ ");
}

TEST_F(KitButton, TogglesShareTheirFlagButOnlyTheClickedOneAnimates) {
    extraContent.Write("flags/sound.yaml", "{type: BoolVariable, value: true}");
    const std::string yaml = R"(
components:
  Image:
  UIToggle: {isOn: flags/sound}
  UIAnimationMove: {controller: ., stateType: On, endValue: [30, 0, 0]}
  UIAnimationMove 2: {controller: ., stateType: Off, endValue: [-30, 0, 0]})";
    // Both toggles lie on the same spot, and the one placed later is on top and takes the tap. The
    // covered one reads the new flag value but stays at 30, its position for On.
    const UIToggle& covered = Place<UIToggle>(yaml);
    const UIToggle& clicked = Place<UIToggle>(yaml);
    EXPECT_EQ(clicked.GetNode().LocalPosition().x, 30);

    Finger::Tap(kMiddle);
    StepSeconds(0.4f);
    EXPECT_FALSE(covered.isOn.Value());
    EXPECT_EQ(clicked.GetNode().LocalPosition().x, -30);
    EXPECT_EQ(covered.GetNode().LocalPosition().x, 30);
}

TEST_F(KitButton, AColliderIsClickedOnlyFromPressToReleaseAndNotThroughAPanel) {
    Build("components: {Camera: }");
    Node& box = Build("{position: [0, 0, 5], components: {BoxCollider: , ColliderBtn: }}");
    box.Require<ColliderBtn>().onClick.Add(box, [this] { ++clicks; });
    // Drags off the box and then onto it. Each drag has only one end on the collider, so neither
    // makes a click.
    for (const auto& [from, to] : {std::pair{kMiddle, Vec2(0)}, std::pair{Vec2(0), kMiddle}}) {
        Finger::Press(from);
        Finger::Move(to);
        Finger::Release();
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(TapWorks());
    // The image covers the middle of the canvas and takes the tap before it can reach the box
    // behind it.
    Build("components: {Image: }", &canvas);
    EXPECT_FALSE(TapWorks());
}

}  // namespace
}  // namespace Testing
