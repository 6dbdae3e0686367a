/*
 * Draws small canvases described in YAML, then checks single pixels and draw statistics. Show
 * replaces the one element on a black background canvas, steps the world and draws, and At reads
 * the picture at an offset from the middle of the screen, with positive y upwards. The overlay
 * hook that draws the canvases also stores their statistics, so stats describes the latest drawing
 * and is read after it.
 */
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/DrawingWorld.h"
#include "support/Finger.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Vec2 kMiddle{270, 480};

// A unit is a pixel, and the background is black.
class CanvasDrawing : public DrawingWorld {
protected:
    // The assignment inside the hook keeps the statistics for the test and also hands them on to
    // graphics. The flag is written here so that it exists before a test names it as a sprite.
    CanvasDrawing() {
        graphics.overlay = [this] { return stats = canvases.Draw(world); };
        // Blue, with a red band along the top.
        extraContent.Write("flag.svg", R"(<svg width="16" height="16" data-border="4">
            <rect width="16" height="16" fill="#0000ff"/><rect width="16" height="4" fill="#ff0000"/></svg>)");
    }

    // The earlier element is destroyed first, so that it neither shows in the next picture nor
    // adds to its statistics. The returned reference is therefore good until the next Show.
    Node& Show(const std::string& yaml) {
        if (shown) shown->DestroyNow();
        shown = &Build(yaml, &canvas);
        Step();
        Draw();
        return *shown;
    }
    Color At(float x, float y) const { return Pixel(kMiddle + Vec2(x, y)); }

    CanvasRenderer canvases;
    DrawStats stats;
    Node& canvas = Build("components: {Canvas: , Image: {color: black}}");
    Ref<Node> shown;
};

TEST_F(CanvasDrawing, ASpriteStaysSharpWhenLargeAndItsBorderKeepsItsSize) {
    // With a border of 0, the flag's 16 units stretch to 400, or 25 pixels each. The red band, 4
    // units high, then covers offsets 100 to 200, and blue begins just below it.
    Show("components: {RectTransform: {size: 400}, Image: {sprite: flag, border: 0}}");
    EXPECT_TRUE(Near(At(0, 100), kRed));
    EXPECT_TRUE(Near(At(0, 99), kBlue));

    // Now the file's own border of 4 applies. The band keeps its 4 pixels, from 196 to 200, and
    // offset 200 is already outside the square.
    Show("components: {RectTransform: {size: 400}, Image: {sprite: flag}}");
    EXPECT_TRUE(Near(At(0, 200), kBlack));
    EXPECT_TRUE(Near(At(0, 196), kRed));
    EXPECT_TRUE(Near(At(0, 150), kBlue));

    // Without a size in the YAML, the element takes the sprite's own size.
    EXPECT_EQ(Show("components: {RectTransform: , Image: {sprite: flag}}").Require<RectTransform>().Size(),
              Vec2(16));
}

TEST_F(CanvasDrawing, FillsShowTheirPart) {
    // Which quarters show: top-left, top-right, bottom-left, bottom-right.
    const std::pair<std::string, std::string> cases[] = {
        {"FromLeft, fillAmount: 0.5", "x.x."},   {"FromRight, fillAmount: 0.5", ".x.x"},
        {"FromTop, fillAmount: 0.5", "xx.."},    {"FromBottom, fillAmount: 0.5", "..xx"},
        {"Clockwise, fillAmount: 0.75", ".xxx"}, {"Anticlockwise, fillAmount: 0.25", "x..."},
        {"Clockwise, fillAmount: 0", "...."},
    };
    // Each entry supplies both the fill and its amount. An image without a sprite is white, so red
    // above 0.5 means that the corner is drawn. Round fills start at the top: Clockwise at 0.75
    // goes down the right side and up the left, and leaves out the top-left quarter.
    for (const auto& [fill, expected] : cases) {
        Show("components: {RectTransform: {size: 100}, Image: {fill: " + fill + "}}");
        std::string seen;
        // The probes lie 2 pixels inside the corners of the square, in the order of the expected
        // letters.
        for (const Color& corner : {At(-48, 48), At(48, 48), At(-48, -48), At(48, -48)})
            seen += corner.r > 0.5f ? 'x' : '.';
        EXPECT_EQ(seen, expected) << fill;
    }
}

TEST_F(CanvasDrawing, GroupsFadeMasksClipAndTheInvisibleCostsNothing) {
    Show(R"(
components: {RectTransform: {size: 100}, ClipMask: , AlphaGroup: {alpha: 0.5}}
children: [components: {RectTransform: {size: 300}, AlphaGroup: {alpha: 0.5}, Image: }])");
    // Nested alphas multiply: white at 0.5 times 0.5 over black gives 0.25. The child alone would
    // reach 150, but its parent's mask cuts it off at 50.
    EXPECT_TRUE(Near(At(49, 0), {0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(Near(At(50, 0), kBlack));

    Show(R"(
children:
  - components: {Image: {color: '#0000'}}
  - components: {AlphaGroup: {alpha: 0}, Text: {text: faded}}
  - components: {RectTransform: {position: 5000, size: 100}, Image: })");
    // The two triangles are the background's rectangle. The transparent image, the fully faded
    // text and the image far off the screen add none.
    EXPECT_EQ(stats.triangles, 2);
}

TEST_F(CanvasDrawing, TextIsCentredAndHasItsOutlineAndShadow) {
    Show(
        "components: {Text: {text: I, size: 200, outline: 10, outlineColor: red, shadow: [0, -20], "
        "shadowColor: blue}}");
    // A capital of this size reaches 66 above and below its middle.
    EXPECT_TRUE(Near(At(0, 62), kWhite));
    EXPECT_TRUE(Near(At(0, -62), kWhite));
    // The outline adds 10 around the letter, so red lies between 66 and 76.
    EXPECT_TRUE(Near(At(0, 71), kRed));
    EXPECT_TRUE(Near(At(0, -71), kRed));
    // This is past the outline, and the shadow falls the other way, so the background shows.
    EXPECT_TRUE(Near(At(0, 82), kBlack));
    // Moved down by 20, the letter's shadow reaches at least 86 below the middle, past the
    // outline's end at 76.
    EXPECT_TRUE(Near(At(0, -85), kBlue));
}

TEST_F(CanvasDrawing, SpritesSurviveTheAtlasOverflowing) {
    const std::string svg = extraContent.Read("flag.svg");
    Node& node = Show("components: {RectTransform: {size: 1500}, Image: {border: 0}}");
    // Each pass draws a new Sprite object, though its text is the same. The band is a quarter of
    // 1500, so red starts 375 above the middle. Asserting inside the loop stops at the first pass
    // whose picture is wrong.
    for (int i = 0; i < 7; ++i) {
        node.Require<Image>().sprite = std::make_shared<Sprite>(svg);
        Draw();
        ASSERT_TRUE(Near(At(0, 400), kRed)) << i;
        ASSERT_TRUE(Near(At(0, 0), kBlue)) << i;
    }
}

TEST_F(CanvasDrawing, BrokenSpritesAreRefusedByName) {
    const std::string whole = extraContent.Read("flag.svg");
    // Without its last 20 characters the file ends inside the second rectangle's fill attribute.
    extraContent.Write("cut.svg", whole.substr(0, whole.size() - 20));
    // Two opposite borders of 9 need 18, more than the picture's 16.
    extraContent.Write("rim.svg", R"(<svg width="16" height="16" data-border="9"></svg>)");
    for (const std::string name : {"cut", "rim"}) {
        EXPECT_THAT(Refusal("components: {Image: {sprite: " + name + "}}"),
                    testing::HasSubstr(name + ".svg"));
    }
}

TEST_F(CanvasDrawing, APanelOfEveryWidgetIsOneDrawCall) {
    // Two borders of 52 leave 24 of the 128 to stretch. The white shape is 12 shorter than the one
    // behind it, which leaves a darker rim below.
    extraContent.Write("round.svg", R"(<svg width="128" height="128" data-border="52">
        <rect width="128" height="128" rx="44" fill="#9a9ab8"/><rect width="128" height="116" rx="44" fill="#ffffff"/></svg>)");
    extraContent.Write(
        "disc.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="31" fill="#ffffff"/></svg>)");
    Node& panel = Show(R"(
components: {Canvas: , CanvasScaler: , Image: {color: "#58b7f5"}}
children:
  Panel:
    components:
      RectTransform: {anchor: stretch, margin: [70, 120]}
      Image: {sprite: round, color: "#fff4dc"}
      LayoutGroup: {flow: Column, spacing: 46}
    children:
      Title:
        components:
          RectTransform: {size: [800, 130]}
          Text: {text: LEVEL 12 AWAY!, size: 130, shrink: true, outline: 9, outlineColor: "#35286b", shadow: [0, -9]}
      Story:
        components:
          RectTransform: {size: [800, 130]}
          Text: {text: "Drag to swing your blade, and tap quickly to throw. Catch the rope before you fall:\nĐổi màu, 70%",
                 size: 30, weight: Medium, wrap: true, align: top-left, color: "#35286b"}
      Play:
        components: {RectTransform: {size: [520, 170]}, Image: {sprite: round, color: "#5fd34a"}, Button: }
        children: [components: {RectTransform: {position: [0, 8]}, Text: {text: Play, size: 90, outline: 6, outlineColor: "#1c6b2a"}}]
      Volume:
        components:
          RectTransform: {size: [700, 56]}
          Image: {sprite: round, color: "#35286b"}
          Slider: {value: 0.6, fill: ./Fill, handle: ./Knob}
        children:
          Fill: {components: {RectTransform: {margin: 8}, Image: {sprite: round, color: "#ffc933"}}}
          Knob: {components: {RectTransform: {size: 90}, Image: {sprite: disc, color: "#ff7a3d"}}}
      Name:
        components: {RectTransform: {size: [700, 120]}, Image: {sprite: round}, TextField: {label: ./Label, text: "#40c0ff"}}
        children: {Label: {components: {RectTransform: {anchor: stretch, margin: [40, 0]}, Text: {align: left, size: 60, color: "#35286b"}}}}
      Fills:
        components: {RectTransform: {size: [800, 180]}, LayoutGroup: {spacing: 30}}
        children:
          - components: {RectTransform: {size: 170}, Image: {sprite: disc, color: "#ff4f7b", fill: Clockwise, fillAmount: 0.7}}
          - components: {RectTransform: {size: 170}, Image: {sprite: disc, color: "#8a5cff", fill: FromBottom, fillAmount: 0.6}}
          - components: {RectTransform: {size: [120, 170]}, Image: {sprite: disc, color: "#22c7b8", keepAspect: true}}
          - {rotation: [0, 0, 15], components: {RectTransform: {size: 170}, Image: {sprite: round, color: "#ffc933"}, Text: {text: x5, size: 90, outline: 6}}}
      Line:
        components:
          RectTransform: {size: [760, 220]}
          Polyline: {relative: true, thickness: 14, color: "#ff4f7b", points: [[0, 0], [0.2, 0.9], [0.45, 0.2], [0.7, 0.5], [1, 0.6]]}
)");
    // The tap gives the field the focus, so the panel is drawn with a field being edited.
    Finger::Tap(*panel.Find("Panel/Name"));
    Screenshot("widgets");
    // The statistics cover the whole world, so this one call includes the fixture's black
    // background as well as the panel.
    EXPECT_EQ(stats.drawCalls, 1);
}

}  // namespace
}  // namespace Testing
