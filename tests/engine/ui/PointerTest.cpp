/*
 * Feeds touches and keys to the input and checks which components hear of them, and in what order.
 * The probes write each event as a word into a string, so one comparison covers both the kind and
 * the order of the events. The fixture puts a probe on a square in the middle of the screen, and
 * tests add covers, children or handlers around it. Input given directly takes effect at a later
 * Step.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/Finger.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Vec2 kMiddle{270, 480};

struct PressProbe : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    // Empties the record, so that the next check sees just what came after this one.
    std::string Take() { return std::exchange(heard, ""); }
    std::string heard;
};

struct DragProbe : Component, DragHandler, HoverHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    // Writes the movement since the last drag event, so that a lost or doubled movement shows in
    // the text.
    void OnDrag(const PointerEvent& event) override {
        heard += fmt::format("{},{} ", event.delta.x, event.delta.y);
    }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    std::string heard;
};

// A unit is a pixel. The square reaches 50 from the middle of the screen.
class Pointer : public TestWorld {
protected:
    Node& canvas = Build("components: {Canvas: }");
    Node& square = Build("components: {RectTransform: {size: 100}, Image: }", &canvas);
    PressProbe& probe = square.Add<PressProbe>();
    Input& input = Input::Current();
};

TEST_F(Pointer, QuickTapsAreSpreadOverFramesAndNoneIsLost) {
    input.Tap(kMiddle);
    input.Tap(kMiddle);
    // Both taps arrive before the first frame. Each takes two frames, one for the press and one
    // for the release with its click, and the fifth frame has nothing left.
    for (const char* expected : {"down ", "up click ", "down ", "up click ", ""}) {
        Step();
        EXPECT_EQ(probe.Take(), expected);
    }
}

TEST_F(Pointer, ThereIsNoClickAfterLeavingOrGoingToTheBackground) {
    Finger::Press(kMiddle);
    Finger::Move({0, 0});
    Finger::Release();
    EXPECT_EQ(probe.Take(), "down up ");

    Finger::Press(kMiddle);
    // Pausing stands for going to the background. The release after it must add neither a second
    // up nor a click.
    world.SetPaused(true);
    world.SetPaused(false);
    Finger::Release();
    Step();
    EXPECT_EQ(probe.Take(), "down up ");
}

TEST_F(Pointer, AnElementThatShrinksUnderTheFingerIsStillClicked) {
    // The finger is 48 from the middle on both axes. At a scale of 0.9 the square reaches only 45,
    // so the release lands outside it although the finger has not moved.
    Finger::Press(kMiddle + 48.0f);
    square.SetLocalScale(Vec3(0.9f));
    Finger::Release();
    EXPECT_EQ(probe.Take(), "down up click ");
}

TEST_F(Pointer, WhatLiesOnTopDecidesWhoHears) {
    // The flag tells whether the square still hears a tap in the middle when the cover is there. A
    // transparent image blocks, but a disabled one does not. The image with a touch margin spans
    // 20 to 40 across, and its margin of 25 widens that to -5 to 65, over the middle. The rotated
    // one becomes 20 wide and 200 high, from -20 to 180.
    const std::pair<const char*, bool> cases[] = {
        {"components: {Image: }", false},
        {"components: {Image: {color: '#0000'}}", false},
        {"components: {Image: {raycastTarget: false}}", true},
        {"components: {Image: {enabled: false}}", true},
        {"components: {Text: {text: hello}}", true},
        {"{scale: 0, components: {Image: }}", true},
        {"{components: {AlphaGroup: {blocksRaycasts: false}}, children: [components: {Image: }]}", true},
        {"components: {Canvas: {sortOrder: -1}, Image: }", true},
        {"components: {Canvas: {sortOrder: 1}, Image: }", false},
        {"components: {RectTransform: {size: 20, position: [30, 0]}, Image: {touchMargin: 25}}", false},
        {"{rotation: [0, 0, 90], components: {RectTransform: {size: [200, 20], position: [0, 80]}, Image: }}",
         false},
        {"{components: {RectTransform: {anchor: top, size: 9}, ClipMask: },"
         " children: [components: {RectTransform: {size: 5000}, Image: }]}",
         true},
    };
    for (const auto& [cover, isReached] : cases) {
        Node& node = Build(cover, &canvas);
        // A blocking cover has no press handler, nor has the canvas above it, so the target is
        // null and not the square below.
        EXPECT_EQ(Interface::Current().PressTargetAt(kMiddle), isReached ? &square : nullptr) << cover;
        Finger::Tap(kMiddle);
        EXPECT_EQ(probe.Take(), isReached ? "down up click " : "") << cover;
        // The next cover must meet the square alone.
        node.DestroyNow();
    }
}

// The child lies inside the square's node. While its button is enabled the press ends there, and
// once it is disabled the press goes on to the square's probe.
TEST_F(Pointer, EventsRiseToTheFirstEnabledHandler) {
    Node& child = Build("components: {Image: , Button: }", &square);
    Finger::Tap(child);
    EXPECT_EQ(probe.Take(), "");
    child.Require<Button>().SetEnabled(false);
    Finger::Tap(child);
    EXPECT_EQ(probe.Take(), "down up click ");
}

TEST_F(Pointer, ADragStartsAfterAThresholdLosesNoMovementAndStaysWithItsElement) {
    const DragProbe& drags = square.Add<DragProbe>();
    Finger::Press(kMiddle);
    Finger::Move(kMiddle + Vec2(2, 0));
    // A movement of 2 is below the threshold, so nothing but the hover is heard.
    EXPECT_EQ(drags.heard, "enter ");
    Finger::Move(kMiddle + Vec2(20, 0));
    Step();
    Finger::Move(kMiddle + Vec2(20, 300));
    input.Release(kMiddle + Vec2(21, 300));
    Step();
    // The first drag event carries the whole 20 since the press, including the 2 from before the
    // threshold. The finger then leaves the square, yet the drag goes on, and the release brings
    // its own last movement of 1 before the end.
    EXPECT_EQ(drags.heard, "enter begin 20,0 exit 0,300 1,0 end ");
}

TEST_F(Pointer, ADragForANodeAboveTakesThePressAway) {
    canvas.Add<DragProbe>();
    Finger::Press(kMiddle);
    // The finger is still on the square, so the missing click comes from the canvas's drag and not
    // from leaving.
    Finger::Move(kMiddle + 20.0f);
    Finger::Release();
    EXPECT_EQ(probe.Take(), "down up ");
}

TEST_F(Pointer, AButtonObeysItsGroupAndMayDestroyTheCanvas) {
    int clicks = 0;
    // The listener belongs to the root, which outlives the canvas. The handler destroys the canvas
    // while its own click is being delivered, so canvas, square and probe must not be used after
    // that.
    square.Add<Button>().onClick.Add(world.Root(), [&] {
        ++clicks;
        canvas.DestroyNow();
    });
    canvas.Add<AlphaGroup>().interactable = false;
    Finger::Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    canvas.Require<AlphaGroup>().interactable = true;
    Finger::Tap(kMiddle);
    // Nothing is left to hit, so the count stays at 1.
    Finger::Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ASliderFollowsTheFingerOnlyWhenInteractable) {
    Node& node = Build(R"(
components: {RectTransform: {size: [200, 20]}, Image: , Slider: {maxValue: 8, fill: ./Fill}}
children: {Fill: {components: {RectTransform: }}})",
                       &canvas);
    Slider& slider = node.Require<Slider>();
    // The slider is not yet interactable. Otherwise this tap would set it to 4.
    Finger::Tap(kMiddle);
    EXPECT_EQ(slider.Value(), 0);

    slider.interactable = true;
    Finger::Press(kMiddle + Vec2(50, 0));
    // The bar runs from 170 to 370, and the finger is at 320: three quarters of the way, or 6 of
    // 8. The fill ends at the same place.
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_EQ(ScreenRectOf(node.Child(0)), (Rect{{170, 470}, {320, 490}}));
    // Far past the right end and below the bar, the held finger still sets the value, which stops
    // at the maximum.
    Finger::Move({540, 0});
    EXPECT_EQ(slider.Value(), 8);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Pointer, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    Node& node = Build("components: {Text: , TextField: {label: ., characterLimit: 4}}", &square);
    // Text lets touches through by default, as the cover cases show, and the field could not be
    // tapped.
    node.Require<Text>().raycastTarget = true;
    TextField& field = node.Require<TextField>();
    std::vector<std::string> submitted;
    field.onSubmit.Add(node, [&](const std::string& text) { submitted.push_back(text); });

    // The field has no focus yet, so this text must not reach it.
    input.Type("unheard");
    Step();
    Finger::Tap(node);
    // After Left and Backspace the caret stands between a and the euro sign. The limit of 4 leaves
    // room for two characters, so the rest of the next text is dropped. The limit counts
    // characters and not bytes, of which the emoji alone takes four. Return submits and ends the
    // editing, so the last Backspace changes nothing.
    input.Type("aổ€");
    input.PressKey(Key::Left);
    input.PressKey(Key::Backspace);
    input.Type("é😀too long");
    input.PressKey(Key::Return);
    input.PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(submitted, std::vector<std::string>{"aé😀€"});
    EXPECT_EQ(node.Require<Text>().text, "aé😀€");

    Finger::Tap(node);
    EXPECT_EQ(input.textReaders, 1);
    Finger::Tap({0, 0});
    EXPECT_EQ(input.textReaders, 0);
}

}  // namespace
}  // namespace Testing
